// The in-game guide: its article source read into categories, titles and items, the
// three views, and the links of the content pane opening web pages only.
#include "controls/WebLinkItem.h"
#include "core/HostPtr.h"
#include "hud/ArticleTitleListBox.h"
#include "hud/ArticleWnd.h"
#include "platform/easel/Easel.h"
#include "platform/orlith/XChat.h"
#include "tests/hud/HudTestSupport.h"

namespace {

// Good and odd records: exact "true" only, unknown and mis-cased types skipped,
// missing names, colours present or not.
const char kArticles[] = R"(resscript "tnzo"
Category 0 "a" {
  content = "新手"
  Title 0 "t" {
    content = "移动"
    text 0 "" {
      content = "第一行"
      isNewLine = "true"
      color = 255, 0, 0
    }
    text 1 "" {
      content = "接着"
      isNewLine = "True"
    }
    blanktext 2 "" {
      isNewLine = "true"
    }
    Text 3 "" {
      content = "大写的类型"
    }
    image 4 "" {
      content = "不认识的类型"
    }
    linktext 5 "" {
      content = "官网"
      url = "https://www.example.com/move"
      isNewLine = "yes"
      color = 0, 0, 255
    }
  }
  Title 1 "t" {
    content = "坏链接"
    linktext 0 "" {
      content = "打开本地程序"
      url = "file:///C:/Windows/notepad.exe"
      isNewLine = "true"
    }
  }
}
Category 1 "b" {
  Title 0 "t" {
  }
}
)";

class ArticleTest : public HudTest {
 protected:
  // The article file is written before window 224 is created because the guide reads it during
  // creation: the tests look at GetData() straight afterwards, and a window made without the file
  // has no categories.
  void SetUp() override {
    HudTest::SetUp();
    WriteWorkFile("Data/scp/Articles.res", kArticles);
    m_wnd = dynamic_cast<CArticleWnd*>(m_vaskel->CreateWnd(224));
    ASSERT_NE(m_wnd, nullptr);
  }
  // A left click on a row of a list, as the player does.
  void ClickRow(const std::string& list, int row) {
    RECT r{};
    At(list)->GetWindowRect(&r);
    // Adding 10 aims at the middle of a row: row 1 gives top + 30, halfway through its band from
    // 20 to 40. The sum counts rows from the top of the list, so it fits a list that is not
    // scrolled.
    ClickAt(r.left + 10, r.top + 20 * row + 10);  // rows of 20 in the shipped layout
  }
  XChat* Content() { return dynamic_cast<XChat*>(At("224/5")); }
  CArticleWnd* m_wnd = nullptr;
};

TEST_F(ArticleTest, TheSourceIsReadIntoCategoriesTitlesAndItems) {
  const auto& categories = m_wnd->GetData().GetCategories();
  ASSERT_EQ(categories.size(), 2u);
  EXPECT_EQ(categories[0].name, "新手");
  // Category 1 has no content line and neither does its title, so both fall back to fixed
  // placeholder names instead of being dropped or left empty.
  EXPECT_EQ(categories[1].name, "未知分类");
  ASSERT_EQ(categories[1].titles.size(), 1u);
  EXPECT_EQ(categories[1].titles[0].name, "未知标题");
  // The sizes are asserted, not just expected, because the indexing that follows would run past
  // the end of a shorter vector.
  ASSERT_EQ(categories[0].titles.size(), 2u);

  const auto& items = categories[0].titles[0].items;
  const struct {
    const char* text;
    bool newLine;
    SArticleItem::Kind kind;
    uint16_t colour;
  } rows[] = {
      {"第一行", true, SArticleItem::KIND_TEXT, RGB565(255, 0, 0)},
      {"接着", false, SArticleItem::KIND_TEXT, 0xFFFF},  // "True" is not "true"
      {"   ", true, SArticleItem::KIND_TEXT, 0xFFFF},    // a blank is three spaces
      {"官网", false, SArticleItem::KIND_LINKTEXT, RGB565(0, 0, 255)},
  };
  // The first title holds six records, 0 to 5. Records 3 and 4 are skipped, so four items remain
  // and they close up: the link, record 5 in the source, is found at index 3.
  ASSERT_EQ(items.size(), std::size(rows)) << "\"Text\" and \"image\" are not item types";
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_STREQ(items[i].prepared->GetText(), rows[i].text) << "item " << i;
    EXPECT_EQ(items[i].newLine, rows[i].newLine) << "item " << i;
    EXPECT_EQ(items[i].kind, rows[i].kind) << "item " << i;
    EXPECT_EQ(items[i].prepared->GetTextColor(), rows[i].colour) << "item " << i;
  }
  // The kind field alone would not prove that a clickable object was built, so the prepared item
  // is cast too. The pointer is only borrowed; the article data still owns the item.
  auto* link = dynamic_cast<CWebLinkItem*>(items[3].prepared.get());
  ASSERT_NE(link, nullptr);
  EXPECT_STREQ(link->GetLink(), "https://www.example.com/move");
}

TEST_F(ArticleTest, AMissingSourceGivesEmptyListsAndTheWindowStillOpens) {
  // The window made in SetUp has already read the file, so it has to go before the file is removed
  // and a new window made. From here m_wnd refers to a destroyed window and must not be used; the
  // test works with its own pointer.
  m_vaskel->DestroyWnd(224);
  RemoveWorkFile("Data/scp/Articles.res");
  auto* wnd = dynamic_cast<CArticleWnd*>(m_vaskel->CreateWnd(224));
  ASSERT_NE(wnd, nullptr);
  EXPECT_TRUE(wnd->GetData().GetCategories().empty());
  EXPECT_EQ(dynamic_cast<CListBox*>(At("224/1"))->GetItemCount(), 0);
  EXPECT_TRUE(wnd->IsVisible());
}

// The host's resource manager with each script it hands out counted until released.
class CCountingResMgr final : public IResMgr {
 public:
  explicit CCountingResMgr(IResMgr* real) : m_pReal(real) {}
  // Both ways of opening a script go through Wrap, so the totals hold whichever one the guide
  // uses.
  IResScript* Open(const char* path, int flags, const char* key) override { return Wrap(m_pReal->Open(path, flags, key)); }
  IResScript* OpenFromMemory(const char* name, const char* text, uint32_t size, const char* key) override {
    return Wrap(m_pReal->OpenFromMemory(name, text, size, key));
  }
  // Nothing is freed here: the counter lives on the test's stack and the real manager still
  // belongs to the host.
  void Release() override {}
  int m_opened = 0;
  int m_released = 0;

 private:
  class CScript final : public IResScript {
   public:
    // The script keeps a pointer to the manager's counter, so the manager must outlive each script
    // it hands out.
    CScript(IResScript* real, int* released) : m_pReal(real), m_pReleased(released) {}
    IResObject* GetRoot() override { return m_pReal->GetRoot(); }
    IResObject* GetObjectByID(int id) override { return m_pReal->GetObjectByID(id); }
    // The wrapper passes the release on to the real script and then deletes itself, which is why
    // Wrap must create it with new. No member may be touched after the delete, and a second
    // Release would act on freed memory.
    void Release() override {
      ++*m_pReleased;
      m_pReal->Release();
      delete this;
    }

   private:
    IResScript* m_pReal;
    int* m_pReleased;
  };
  // A failed open stays null for the caller and is not counted. Counting it would leave m_opened
  // one ahead of m_released with nothing there to release.
  IResScript* Wrap(IResScript* script) {
    if (!script) return nullptr;
    ++m_opened;
    return new CScript(script, &m_released);
  }
  IResMgr* m_pReal;

 public:
  IResMgr* Real() const { return m_pReal; }
};

TEST_F(ArticleTest, TheArticleSourceIsReleasedOnceRead) {
  m_vaskel->DestroyWnd(224);
  CCountingResMgr counting(g_pGameHost->m_pResMgr);
  // The swap covers just the creation of the window, when the source is read. The real manager is
  // put back before the first assertion, since a failed ASSERT leaves the test at once and the
  // host would be left pointing at a dead stack object.
  g_pGameHost->m_pResMgr = &counting;
  auto* wnd = dynamic_cast<CArticleWnd*>(m_vaskel->CreateWnd(224));
  g_pGameHost->m_pResMgr = counting.Real();
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetData().GetCategories().size(), 2u);
  // Without this check the next one could pass on 0 == 0, with no script opened through the
  // counter at all.
  EXPECT_GE(counting.m_opened, 1);
  EXPECT_EQ(counting.m_released, counting.m_opened) << "every script opened for the guide is released";
}

TEST_F(ArticleTest, TheViewsFollowCategoryTitleAndBack) {
  EXPECT_TRUE(m_wnd->IsVisible()) << "the window shows itself when made";
  auto* titles = dynamic_cast<CArticleTitleListBox*>(At("224/2"));
  ASSERT_NE(titles, nullptr);
  EXPECT_EQ(dynamic_cast<CListBox*>(At("224/1"))->GetItemCount(), 2);
  EXPECT_FALSE(At("224/6")->IsVisible()) << "no back button before an article is read";

  // Choosing a category fills the title list, and choosing a title then swaps that list for the
  // content pane. The clicks must come in this order, as a title row has to exist and be visible
  // to be hit.
  ClickRow("224/1", 0);
  ASSERT_EQ(titles->GetItemCount(), 2);
  EXPECT_STREQ(titles->GetItemText(1), "坏链接");

  ClickRow("224/2", 0);
  EXPECT_TRUE(Content()->IsVisible());
  EXPECT_FALSE(titles->IsVisible());
  EXPECT_TRUE(At("224/6")->IsVisible());
  XItemContainer* items = Content()->GetItemContainer();
  // An item whose newLine is true starts a line and the others join the current one. The flags
  // true, false, true, false therefore give two lines of two items. Lines are indexed from 0, so
  // GetLine(1) is the second.
  ASSERT_EQ(items->GetLineCount(), 2) << "line 1: the first text and its follower; line 2: the blank and the link";
  EXPECT_EQ(items->GetLine(0)->GetItemCount(), 2);
  EXPECT_STREQ(static_cast<XItemText*>(items->GetLine(1)->GetItem(0))->GetText(), "   ");
  auto* link = dynamic_cast<CWebLinkItem*>(items->GetLine(1)->GetItem(1));
  ASSERT_NE(link, nullptr) << "a link is copied as a link";
  EXPECT_STREQ(link->GetLink(), "https://www.example.com/move");
  EXPECT_EQ(link->GetTextColor(), RGB565(0, 0, 255));

  // Another category while an article is read: back to the titles, the new ones.
  ClickRow("224/1", 1);
  EXPECT_FALSE(Content()->IsVisible());
  EXPECT_FALSE(At("224/6")->IsVisible());
  EXPECT_TRUE(titles->IsVisible());
  ASSERT_EQ(titles->GetItemCount(), 1);
  EXPECT_STREQ(titles->GetItemText(0), "未知标题");

  // The list still holds the single title of category 1, so category 0 is picked again before an
  // article is opened and left by the back button.
  ClickRow("224/1", 0);
  ClickRow("224/2", 0);
  Click("224/6");
  EXPECT_FALSE(Content()->IsVisible());
  EXPECT_FALSE(At("224/6")->IsVisible());
  EXPECT_TRUE(titles->IsVisible());
}

TEST_F(ArticleTest, ReleasingOverALinkOpensOnlyWebAddresses) {
  ClickRow("224/1", 0);
  ClickRow("224/2", 1);  // the article whose only item is a file link
  RECT r{};
  Content()->GetWindowRect(&r);
  // Clearing the trace just before the click means that the records checked below come from this
  // click and not from opening the article.
  m_host->m_trace.Clear();
  ClickAt(r.left + 8, r.top + 8);
  EXPECT_TRUE(Records("open").empty());
  EXPECT_TRUE(HasRecord("log", "[Vaskel]: not a web address, not opened: file:///C:/Windows/notepad.exe"));

  // The web link of the first article starts its second line, after the blank.
  Click("224/6");
  // The back button was needed first: while an article is read the title list is hidden and its
  // rows cannot be clicked.
  ClickRow("224/2", 0);
  XItemContainer* items = Content()->GetItemContainer();
  auto* link = dynamic_cast<CWebLinkItem*>(items->GetLine(1)->GetItem(1));
  ASSERT_NE(link, nullptr);
  // The link begins where the blank ends, so the blank is measured in the font the pane draws
  // with. The click then goes 8 pixels past that edge, and 18 further down to reach the second
  // line.
  int blank = items->GetLine(1)->GetItem(0)->GetWidth(Content()->GetDrawFont());
  m_host->m_trace.Clear();
  ClickAt(r.left + blank + 8, r.top + 18 + 8);
  // Comparing the whole list also proves that one click opens the address once.
  EXPECT_EQ(Records("open"), std::vector<std::string>{"https://www.example.com/move"});
}

TEST_F(ArticleTest, CloseHidesAndTheIconShowsTheSameState) {
  ClickRow("224/1", 0);
  ClickRow("224/2", 0);
  // Closing hides the window without destroying it, so m_wnd stays valid and the article is still
  // there when the icon brings the window back.
  Click("224/0");
  EXPECT_FALSE(m_wnd->IsVisible());
  ASSERT_NE(m_vaskel->CreateWnd(225), nullptr);
  EXPECT_TRUE(m_vaskel->IsWndVisible(225)) << "the icon shows itself";
  Click("225/0");
  EXPECT_TRUE(m_wnd->IsVisible());
  EXPECT_TRUE(Content()->IsVisible()) << "the article stays where the player left it";
}

}  // namespace
