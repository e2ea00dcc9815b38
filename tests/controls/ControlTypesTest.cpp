// Layout type names choose the module's controls without regard to case.
#include <gtest/gtest.h>

#include <typeinfo>

#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "controls/ControlTypes.h"
#include "controls/EncryptEdit.h"
#include "controls/ProcessBarEx.h"
#include "controls/RimEdit.h"
#include "tests/controls/ControlsFixture.h"

TEST_F(ControlsTest, TypeNamesChooseTheControlWithoutCase) {
  struct Case {
    const char* type;
    const std::type_info& made;
  } cases[] = {
      {"ButtonEX", typeid(CButtonEx)},     {"xbuttonex", typeid(CButtonEx)},    {"XButtonEx", typeid(CButtonEx)},
      {"OPTIMIZEBUTTON", typeid(CButtonEx)}, {"encryptedit", typeid(CEncryptEdit)}, {"RimEdit", typeid(CRimEdit)},
      {"processbarex", typeid(CProcessBarEx)}, {"AnimateXS", typeid(WndCAnimateX)},
  };
  for (const Case& c : cases) {
    bool ok = false;
    XWindow* w = CreateModuleControl(Helper(), Desktop(), Layout(std::string(c.type) + " 3 \"C\" { rect = 0, 0, 9, 9 }\n"), 3, &ok);
    ASSERT_NE(w, nullptr) << c.type;
    EXPECT_TRUE(ok) << c.type;
    EXPECT_EQ(typeid(*w), c.made) << c.type;
    EXPECT_EQ(w->GetParent(), Desktop());
    EXPECT_EQ(w->GetID(), 3);
    w->Release();
  }
  bool ok = true;
  EXPECT_EQ(CreateModuleControl(Helper(), Desktop(), Layout("XButton 3 \"C\" { }\n"), 3, &ok), nullptr)
      << "the library's own types are not the module's";
  EXPECT_FALSE(ok);
}
