// The rune work-skill windows: each reaches its own work skill, redraws its cell on the
// bag's changes and clears it when closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "tests/support/ModuleFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Work skills 49, 50 and 86 get one cell each before a window is made, and item 8001 has an icon
// the host can draw, so a filled cell shows a picture and an empty one shows none.
class FuWenTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    for (const char* skill : {"49", "50", "86"}) Set("workskill", std::string(skill) + " cells=1");
    Set("item", "8001 符文 3 1 icon=77");
    Set("icon", "77");
  }
  // Finds the window's first child that is a view-box button, whatever its id. A window that was
  // not made, or one without such a child, gives null, so the caller has to check before using the
  // result.
  CViewBoxButtonBase* Cell(int wndId) {
    XWindow* wnd = At(std::to_string(wndId));
    for (int i = 0; wnd && i < wnd->GetChildCount(); ++i)
      if (auto* cell = dynamic_cast<CViewBoxButtonBase*>(wnd->GetChild(i))) return cell;
    return nullptr;
  }
};

TEST_F(FuWenTest, EachWindowSendsToItsOwnWorkSkillAndClosesAsItself) {
  struct Case {
    int wndId;
    const char* skill;
  } cases[] = {{WND_FU_WEN, "49"}, {WND_FU_WEN2, "50"}, {WND_FU_WEN3, "86"}};
  for (const Case& c : cases) {
    // Without the clear, the exact comparison below would also see the requests of the windows
    // tested before this one.
    m_host->m_trace.Clear();
    const std::string path = std::to_string(c.wndId);
    m_vaskel->CreateWnd(c.wndId);
    m_vaskel->ShowWnd(c.wndId, 5);
    EXPECT_TRUE(At(path + "/5")->IsVisible()) << "the help text";
    Click(path + "/1");  // an empty cell: sent all the same
    Click(path + "/1");
    // Two clicks give two requests, so the first one neither disables the button nor closes the
    // window. Nothing follows "request ", as the request carries no data.
    EXPECT_EQ(Records("workskill"), (Texts{std::string(c.skill) + " request ", std::string(c.skill) + " request "}))
        << path;
    EXPECT_TRUE(m_vaskel->IsWndVisible(c.wndId)) << path;
    Click(path + "/2");
    EXPECT_FALSE(m_vaskel->IsWndVisible(c.wndId)) << path;
  }
}

TEST_F(FuWenTest, TheBagsChangesAndEventZeroRedrawTheCellAndClosingClearsIt) {
  m_vaskel->CreateWnd(WND_FU_WEN);
  m_vaskel->ShowWnd(WND_FU_WEN, 5);
  CViewBoxButtonBase* cell = Cell(WND_FU_WEN);
  ASSERT_NE(cell, nullptr);
  Set("workskill.cell", "49 0 8001 1");  // the container tells the window: event 0
  ASSERT_NE(cell->GetBitmapUp(), nullptr);
  cell->ClearBitmaps();  // so that only a redraw brings the picture back

  IItemContainer* container = GetWorkSkill(49)->GetContainer();
  // The same kind of update is delivered twice, with only the object differing: first the work
  // skill's container, then the main bag. The picture was cleared by hand, so its return can come
  // only from the second delivery.
  m_host->m_registry.DeliverUpdate(1, {}, {container, 7});
  EXPECT_EQ(cell->GetBitmapUp(), nullptr) << "the container's own message is not heard";
  m_host->m_registry.DeliverUpdate(1, {}, {GetMainBag(), 7});
  EXPECT_NE(cell->GetBitmapUp(), nullptr) << "the bag's is";

  Click("359/2");
  EXPECT_EQ(cell->GetBitmapUp(), nullptr);
  m_vaskel->ShowWnd(WND_FU_WEN, 5);
  cell->ClearBitmaps();
  int cells[] = {3};  // whatever the list, cell 0 is redrawn
  m_vaskel->SendEvent(WND_FU_WEN, 0, int(reinterpret_cast<intptr_t>(cells)), 1);
  EXPECT_NE(cell->GetBitmapUp(), nullptr);
  m_vaskel->ShowWnd(WND_FU_WEN, 0);
  // The window registers for the bag when shown. A listener left behind by the hide would redraw
  // the cell here, since the container still holds item 8001.
  m_host->m_registry.DeliverUpdate(1, {}, {GetMainBag(), 7});
  EXPECT_EQ(cell->GetBitmapUp(), nullptr) << "hidden: cleared and no longer listening";
}

}  // namespace

TEST_F(FuWenTest, EveryHideUnregistersTheContainerThenTheBagRegisteredOrNot) {
  m_vaskel->CreateWnd(WND_FU_WEN);
  m_vaskel->ShowWnd(WND_FU_WEN, 5);
  m_vaskel->ShowWnd(WND_FU_WEN, 0);
  // The hide before this has already taken the listeners back. Event 99 then runs the same cleanup
  // again, and two more unregister records are expected, one per object, so unregistering must
  // tolerate an object that is no longer registered.
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(WND_FU_WEN, 99, 0, 0);
  EXPECT_EQ(Records("registry"), (Texts{"unregister update 0x0001 7 object", "unregister update 0x0001 7 object"}));
}
