// Layout type names choose the module's controls without regard to case.
#include <gtest/gtest.h>

#include <typeinfo>

#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "controls/ControlTypes.h"
#include "controls/EncryptEdit.h"
#include "controls/ProcessBarEx.h"
#include "controls/RimEdit.h"
#include "core/EventWnd.h"
#include "platform/orlith/XButton.h"
#include "tests/controls/ControlsFixture.h"

// Checks that a layout's type name leads to the right control class, first through the factory and
// then through a window that builds its children. CreateModuleControl returns a control and sets a
// flag, or gives null for a type it does not handle. CreateWithChildren has to combine that
// factory with the library's own types and an optional maker passed by the caller. When a child
// fails, the whole window fails and the log names the window and the child.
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
    // Starts as false so that a true can only come from the call; the check after the loop starts
    // from true for the same reason.
    bool ok = false;
    XWindow* w = CreateModuleControl(Helper(), Desktop(), Layout(std::string(c.type) + " 3 \"C\" { rect = 0, 0, 9, 9 }\n"), 3, &ok);
    // Has to stop the test on null, since typeid on a dereferenced null pointer throws.
    ASSERT_NE(w, nullptr) << c.type;
    EXPECT_TRUE(ok) << c.type;
    // Compares the object's real class, so a control of a base or derived class would not pass.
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

namespace {

// A window made from a layout by the bases, as every window of the module is.
class CLayoutOnlyWnd : public CEventGeneralWnd {
 public:
  // The using lines below make the two base functions callable from the tests.
  int OnEvent(int, int, int) override { return 0; }
  using CEventGeneralWnd::CreateWithChildren;
  using CEventGeneralWnd::Require;
};

}  // namespace

TEST_F(ControlsTest, WindowBasesMakeTheModulesControlsAndTheLibrarysAlike) {
  auto* w = new CLayoutOnlyWnd();
  ClearTrace();
  ASSERT_TRUE(w->CreateWithChildren(Helper(), Desktop(),
                                    Layout("XGeneralMainWnd 500 \"W\" {\n rect = 0, 0, 90, 90\n"
                                           " ButtonEX 0 \"B\" { rect = 0, 0, 9, 9 }\n"
                                           " XButton 1 \"S\" { rect = 0, 10, 9, 9 }\n"
                                           " processbarex 2 \"P\" { rect = 0, 20, 9, 9 }\n}\n"),
                                    500));
  EXPECT_EQ(w->GetChildCount(), 3);
  EXPECT_NE(w->Require<CButtonEx>(0), nullptr);
  // Require alone would leave room for a subclass; the typeid check proves that a plain XButton
  // was made.
  EXPECT_EQ(typeid(*w->Require<XButton>(1)), typeid(XButton));
  EXPECT_NE(w->Require<CProcessBarEx>(2), nullptr);
  EXPECT_EQ(Records("log"), std::vector<std::string>{});
  w->Release();

  // A module control whose own Create fails fails the window like a stock one.
  w = new CLayoutOnlyWnd();
  // The log was empty just before, so the single line expected below comes from this window. Child
  // 0 is valid and is not named in it.
  EXPECT_FALSE(w->CreateWithChildren(Helper(), Desktop(),
                                     Layout("XGeneralMainWnd 501 \"W\" {\n XButton 0 \"S\" { }\n"
                                            " AnimateX 1 \"A\" { file = \"Ani\\none.mfp\" }\n}\n"),
                                     501));
  EXPECT_EQ(Records("log"), std::vector<std::string>{"[Vaskel]: window 501: child 1 could not be made"});
  w->Release();

  // So does a child the window's own maker could not make, instead of a stock control.
  w = new CLayoutOnlyWnd();
  // Drops the line logged for window 501, which would otherwise still be in the records compared
  // below.
  ClearTrace();
  EXPECT_FALSE(w->CreateWithChildren(Helper(), Desktop(),
                                     Layout("XGeneralMainWnd 502 \"W\" {\n XButton 0 \"S\" { }\n"
                                            " XButton 1 \"T\" { }\n}\n"),
                                     502, [](IResObject*, int id, bool* ok) -> XWindow* {
                                       // A null result alone means the maker has nothing for this
                                       // id and the usual types are tried, as for child 0. Null
                                       // with the flag set to false means the child failed.
                                       if (id == 1) *ok = false;
                                       return nullptr;
                                     }));
  EXPECT_EQ(Records("log"), std::vector<std::string>{"[Vaskel]: window 502: child 1 could not be made"});
  // XButton is a type the library could have made, so finding no child 1 shows that nothing was
  // put in its place.
  EXPECT_EQ(w->FindWindowByID(1), nullptr);
  w->Release();
}
