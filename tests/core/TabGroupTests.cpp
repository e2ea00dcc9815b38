// Tab groups switch an owner's page windows by its buttons; the quit callbacks end the
// game from a message box's answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventWnd.h"
#include "core/Vaskel.h"
#include "core/WndTabGroup.h"
#include "platform/orlith/XButton.h"
#include "tests/support/ModuleFixture.h"

namespace {

std::vector<std::string> g_seen;

class PageWnd : public CTabPageWnd {
 public:
  int OnEvent(int eventId, int p1, int) override {
    g_seen.push_back(std::to_string(GetID()) + ":" + std::to_string(eventId) + " " + std::to_string(p1));
    return 1;
  }
  void OnTabShow() override { g_seen.push_back(std::to_string(GetID()) + " shown"); }
};

template <class W>
W* AddTo(XWindow* parent, int id) {
  W* w = new W();
  w->SetID(id);
  w->SetParent(parent);
  parent->AddWindow(w);
  return w;
}

class TabGroupTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    g_seen.clear();
    desktop = Desktop();
    owner = AddTo<XGeneralMainWnd>(desktop, 320);
    group = std::make_unique<CWndTabGroup>(owner);
    for (int i = 0; i < 3; ++i) {
      buttons[i] = AddTo<XButton>(owner, i);
      pages[i] = AddTo<PageWnd>(desktop, 321 + i);
      group->AddPair(buttons[i], pages[i]);
      pages[i]->SetTabGroup(group.get());
    }
  }
  void TearDown() override {
    for (PageWnd* p : pages)
      if (p) p->SetTabGroup(nullptr);
    group.reset();
    ModuleTest::TearDown();
  }

  XDesktop* desktop = nullptr;
  XWindow* owner = nullptr;
  XButton* buttons[3] = {};
  PageWnd* pages[3] = {};
  std::unique_ptr<CWndTabGroup> group;
};

}  // namespace

TEST_F(TabGroupTest, SelectShowsItsPageAndHidesTheOthers) {
  group->Select(buttons[0]);
  buttons[0]->SetEnabled(0);
  buttons[2]->SetEnabled(0);
  g_seen.clear();

  group->Select(buttons[1]);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"321:99 0", "322 shown"}));
  EXPECT_FALSE(pages[0]->IsVisible());
  EXPECT_TRUE(pages[1]->IsVisible());
  EXPECT_FALSE(pages[2]->IsVisible());
  EXPECT_TRUE(buttons[0]->IsEnabled());
  EXPECT_TRUE(buttons[2]->IsEnabled());
  EXPECT_EQ(group->GetCurrentPage(), pages[1]);
  // The page is raised above its owner.
  EXPECT_EQ(desktop->GetChild(desktop->GetChildCount() - 1), pages[1]);
  EXPECT_EQ(desktop->GetChild(desktop->GetChildCount() - 2), owner);
}

TEST_F(TabGroupTest, HideAllThenSelectCurrentTakesTheFirstPair) {
  group->Select(buttons[2]);
  g_seen.clear();
  group->HideAll();
  EXPECT_EQ(g_seen, std::vector<std::string>{"323:99 0"});
  EXPECT_EQ(group->GetCurrentPage(), nullptr);
  for (PageWnd* p : pages) EXPECT_FALSE(p->IsVisible());
  group->SelectCurrent();
  EXPECT_EQ(group->GetCurrentPage(), pages[0]);
  EXPECT_TRUE(pages[0]->IsVisible());
}

// The client may destroy a page by id while its owner lives: the group passes it by.
TEST_F(TabGroupTest, APageTheClientDestroyedIsSkipped) {
  group->Select(buttons[1]);
  static_cast<CVaskel*>(m_vaskel)->DestroyWnd(322);
  pages[1] = nullptr;
  g_seen.clear();
  EXPECT_EQ(group->GetCurrentPage(), nullptr);
  group->MovePages(5, 5);
  group->SelectCurrent();
  EXPECT_EQ(group->GetCurrentPage(), pages[0]) << "the first page is shown in its place";
  group->Select(buttons[1]);
  EXPECT_EQ(group->GetCurrentPage(), nullptr);
  EXPECT_FALSE(pages[0]->IsVisible());
  group->HideAll();
  EXPECT_EQ(g_seen, (std::vector<std::string>{"321 shown", "321:99 0"}));
}

TEST_F(TabGroupTest, AButtonWithoutPageLeavesNoCurrentPage) {
  XButton* lone = AddTo<XButton>(owner, 9);
  group->Clear();
  group->AddPair(buttons[0], pages[0]);
  group->AddPair(lone, nullptr);
  group->Select(buttons[0]);
  group->Select(lone);
  EXPECT_EQ(group->GetCurrentPage(), nullptr);
  EXPECT_FALSE(pages[0]->IsVisible());
}

TEST_F(TabGroupTest, RaisingAPageWhoseOwnerIsGoneRaisesThePageAlone) {
  owner->Release();
  owner = nullptr;
  pages[0]->BringToTopLevel();
  EXPECT_EQ(desktop->GetChild(desktop->GetChildCount() - 1), pages[0]);
}

TEST_F(TabGroupTest, APageWithoutGroupIsNotRaised) {
  PageWnd* loose = AddTo<PageWnd>(desktop, 330);
  EXPECT_EQ(loose->GetTabGroup(), nullptr);
  XWindow* top = AddTo<XGeneralMainWnd>(desktop, 331);
  loose->BringToTopLevel();
  EXPECT_EQ(desktop->GetChild(desktop->GetChildCount() - 1), top);
}

TEST_F(TabGroupTest, QuitCallbacksPostTheQuitMessage) {
  auto quits = [this] {
    int n = 0;
    for (const std::string& t : Records("posted"))
      if (t.rfind("18 ", 0) == 0) ++n;
    return n;
  };
  CQuitGameMsgBoxCallback always;
  EXPECT_EQ(always.OnMsgBoxResult(10, 0, 0, 0), 1);
  int afterAlways = quits();
  EXPECT_GE(afterAlways, 1);
  CQuitGameConfirmCallback confirm;
  EXPECT_EQ(confirm.OnMsgBoxResult(10, 0, 0, 0), 1);  // button 2: nothing
  EXPECT_EQ(quits(), afterAlways);
  EXPECT_EQ(confirm.OnMsgBoxResult(10, 1, 0, 0), 1);
  EXPECT_GT(quits(), afterAlways);
}

TEST_F(TabGroupTest, ReselectingTheCurrentPageTellsItAndShowsItAgain) {
  group->Select(buttons[0]);
  g_seen.clear();
  group->Select(buttons[0]);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"321:99 0", "321 shown"}));
  EXPECT_TRUE(pages[0]->IsVisible());
}

TEST_F(TabGroupTest, PagesMoveWithTheirOwner) {
  RECT before, after;
  pages[2]->GetWindowRect(&before);
  group->MovePages(5, -3);
  pages[2]->GetWindowRect(&after);
  EXPECT_EQ(after.left, before.left + 5);
  EXPECT_EQ(after.top, before.top - 3);
}

TEST_F(TabGroupTest, ANullButtonChangesNothing) {
  group->Select(buttons[1]);
  buttons[1]->SetEnabled(0);
  g_seen.clear();
  group->Select(nullptr);
  EXPECT_TRUE(g_seen.empty());
  EXPECT_EQ(group->GetCurrentPage(), pages[1]);
  EXPECT_TRUE(pages[1]->IsVisible());
  EXPECT_FALSE(buttons[1]->IsEnabled());
}

TEST_F(TabGroupTest, ShowFirstPageTellsOnlyTheFirstPageAndShowsNothing) {
  for (PageWnd* p : pages) p->SetVisible(0);
  group->ShowFirstPage();
  EXPECT_EQ(g_seen, std::vector<std::string>{"321 shown"});
  for (PageWnd* p : pages) EXPECT_FALSE(p->IsVisible());
}
