// The message box (window 10): its queue, buttons, keys, check box, withdrawal by tag
// and the request block, driven through the manager as the host and the windows do.
#include <cstring>

#include "chat/CustomMsgBox.h"
#include "core/Vaskel.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XCheckBox.h"
#include "tests/chat/BoxTestSupport.h"

namespace {

// m_box is fetched anew by tests that close the box. The helpers find the children by number on
// every call, so they follow whichever box m_box points to.
class MsgBoxTest : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    m_box = dynamic_cast<CCustomMsgBox*>(m_vaskel->CreateWnd(10));
    ASSERT_NE(m_box, nullptr) << "window 10 is made from the shipped layout";
    ASSERT_FALSE(m_box->IsVisible()) << "the box starts hidden";
  }

  // The three button values are the buttons to show, in display order, with 0 for none. The tag
  // names a request for withdrawal, while the parameter is handed back in the answer.
  void Ask(const char* text, int b1, int b2, int b3, int tag = 0, int param = 0, const char* check = nullptr,
           int checked = 0) {
    m_vaskel->MessageBox(text, b1, b2, b3, &m_cb, nullptr, param, checked, tag, check);
  }
  XButton* Button(int n) { return dynamic_cast<XButton*>(m_box->FindWindowByID(n)); }
  XCheckBox* Check() { return dynamic_cast<XCheckBox*>(m_box->FindWindowByID(5)); }
  // The text on screen: the one item of the chat pane.
  std::string Shown() {
    // Exactly one line with one item is expected. Text left over from an earlier question, or an
    // empty pane, gives the marker instead of passing as the current text.
    XItemContainer* items = dynamic_cast<XChat*>(m_box->FindWindowByID(0))->GetItemContainer();
    if (items->GetLineCount() != 1 || items->GetLine(0)->GetItemCount() != 1) return "<not one item>";
    return static_cast<XItemText*>(items->GetLine(0)->GetItem(0))->GetText();
  }
  int Event(int id, int p1, int p2 = 0) { return m_vaskel->SendEvent(10, id, p1, p2); }

  CCustomMsgBox* m_box = nullptr;
};

TEST_F(MsgBoxTest, RequestsWaitAndAreAnsweredInArrivalOrder) {
  Ask("第一个问题", 1, 2, 0, 0, 11);
  Ask("第二个问题", 1, 2, 0, 0, 22);
  EXPECT_TRUE(m_box->IsVisible());
  EXPECT_EQ(Shown(), "第一个问题");
  EXPECT_EQ(m_box->GetQueueSize(), 2u);
  EXPECT_TRUE(HasRecord("sound", "565")) << "the manager plays the box's sound";

  Click(Button(1));
  ASSERT_EQ(m_cb.m_answers.size(), 1u);
  // The answer holds the window, the result, the request's parameter, the check flag and an empty
  // text. The parameter 11 shows that the first request was the one answered.
  EXPECT_EQ(m_cb.m_answers[0], (SAnswer{10, 1, 11, 0, ""}));
  EXPECT_TRUE(m_box->IsVisible()) << "the waiting request is shown at once";
  EXPECT_EQ(Shown(), "第二个问题");

  // Button 2 answers 0, now with the second request's parameter 22. With the queue empty the box
  // hides.
  Click(Button(2));
  ASSERT_EQ(m_cb.m_answers.size(), 2u);
  EXPECT_EQ(m_cb.m_answers[1], (SAnswer{10, 0, 22, 0, ""}));
  EXPECT_FALSE(m_box->IsVisible());
  EXPECT_EQ(m_box->GetQueueSize(), 0u);
}

TEST_F(MsgBoxTest, EachButtonAnswersItsCode) {
  // The table is indexed by button number, and entry 0 is only a filler. Button 2 gives 0, while
  // the others give their own number.
  const int results[5] = {0, 1, 0, 3, 4};
  for (int n = 1; n <= 4; ++n) {
    // The button number is also sent as the parameter, so each answer can be matched to its own
    // question.
    Ask("?", n, 0, 0, 0, n);
    ASSERT_TRUE(Button(n)->IsVisible()) << "button " << n;
    Click(Button(n));
    ASSERT_EQ(m_cb.m_answers.size(), size_t(n));
    EXPECT_EQ(m_cb.m_answers.back(), (SAnswer{10, results[n], n, 0, ""})) << "button " << n;
  }
}

TEST_F(MsgBoxTest, ShownButtonsAreLaidOutByTheirCount) {
  // Positions depend on how many buttons are shown, not on which. With 3, 1, 2 the leftmost place
  // at 11 goes to button 3, and button 1 takes 97.
  struct Row {
    int words[3];
    std::vector<int> lefts;  // of the shown buttons, in display order
  } rows[] = {
      {{1, 0, 0}, {75}},
      {{1, 2, 0}, {17, 130}},
      {{3, 1, 2}, {11, 97, 185}},
      {{4, 9, 2}, {17, 130}},  // a word outside 1..4 shows nothing
  };
  for (const Row& row : rows) {
    Ask("?", row.words[0], row.words[1], row.words[2]);
    RECT box;
    // Window rectangles are measured from the desktop, so the box's own corner is subtracted to
    // compare with positions inside the box.
    m_box->GetWindowRect(&box);
    std::vector<int> shown;
    // Value 9 names no button. The row 4, 9, 2 leaves 4 and 2, which take the two places 17 and
    // 130 without a gap.
    for (int w : row.words)
      if (w >= 1 && w <= 4) shown.push_back(w);
    ASSERT_EQ(shown.size(), row.lefts.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      RECT r;
      Button(shown[i])->GetWindowRect(&r);
      EXPECT_EQ(r.left - box.left, row.lefts[i]) << "button " << shown[i];
      EXPECT_EQ(r.top - box.top, 120);
      EXPECT_EQ(r.right - r.left, 84);
      EXPECT_EQ(r.bottom - r.top, 23);
    }
    // The buttons not asked for are checked as well, since one shown for an earlier row must be
    // hidden again.
    for (int n = 1; n <= 4; ++n)
      EXPECT_EQ(Button(n)->IsVisible() != 0, std::find(shown.begin(), shown.end(), n) != shown.end()) << n;
    // Dropping the request empties the queue. Otherwise the next row's question would wait behind
    // this one and the old buttons would be measured.
    Event(11, 0);
  }
}

TEST_F(MsgBoxTest, EnterAndSpacePressTheFirstShownButtonEscTheLast) {
  // The rows with 2 before 1 show that the place decides and not the number: Enter then presses
  // button 2 and answers 0, and Escape presses button 1 and answers 1.
  struct Row {
    int b1, b2, key, result;
  } rows[] = {
      {1, 2, VK_RETURN, 1}, {1, 2, VK_SPACE, 1}, {1, 2, VK_ESCAPE, 0},
      {2, 1, VK_RETURN, 0}, {2, 1, VK_ESCAPE, 1},
  };
  for (const Row& row : rows) {
    // The answers of earlier rows are removed so that exactly one is expected from each key.
    m_cb.m_answers.clear();
    Ask("?", row.b1, row.b2, 0);
    Key(row.key);
    ASSERT_EQ(m_cb.m_answers.size(), 1u) << "buttons " << row.b1 << "," << row.b2 << " key " << row.key;
    EXPECT_EQ(m_cb.m_answers[0].result, row.result) << "buttons " << row.b1 << "," << row.b2 << " key " << row.key;
    EXPECT_FALSE(m_box->IsVisible());
  }
}

TEST_F(MsgBoxTest, TickedCheckBoxMakesTheAnswerChecked) {
  Ask("要继续吗?", 1, 2, 0, 0, 0, "下次不再提示", 0);
  ASSERT_TRUE(Check()->IsVisible());
  EXPECT_EQ(Check()->GetState(), 0) << "the check box starts unticked";
  EXPECT_STREQ(Check()->GetText(), "下次不再提示");
  // The tick made here also matters to the next question, which is asked without a check text and
  // so does not reset it.
  Click(Check());
  EXPECT_EQ(Check()->GetState(), 1);
  Click(Button(1));
  EXPECT_EQ(m_cb.m_answers.back(), (SAnswer{10, 1, 0, 1, ""}));

  // Without a check text the box hides but keeps its tick: the answer is checked
  // whatever the request's own flag.
  Ask("?", 1, 0, 0, 0, 0, nullptr, 0);
  EXPECT_FALSE(Check()->IsVisible());
  Click(Button(1));
  EXPECT_EQ(m_cb.m_answers.back().checked, 1) << "the box is still ticked";
  Ask("?", 1, 2, 0, 0, 0, "下次不再提示", 0);
  Click(Button(1));
  EXPECT_EQ(m_cb.m_answers.back().checked, 0) << "a shown check box starts unticked";
  // The previous question showed the check box and so cleared its tick. The flag 1 in this request
  // is then the only thing that can make the answer checked.
  Ask("?", 1, 0, 0, 0, 0, nullptr, 1);
  Click(Button(1));
  EXPECT_EQ(m_cb.m_answers.back().checked, 1) << "unticked: the request's own flag";

  Ask("?", 1, 0, 0, 0, 0, "下次不再提示");
  EXPECT_EQ(Check()->GetState(), 0) << "a new question starts unticked";
}

TEST_F(MsgBoxTest, WithdrawalByTagRemovesWithoutAnswer) {
  // Three requests are queued with different tags: A is on screen, B and C wait behind it.
  Ask("A", 1, 0, 0, 7, 70);
  Ask("B", 1, 0, 0, 8, 80);
  Ask("C", 1, 0, 0, 9, 90);
  int tag = -1;
  Event(12, int(intptr_t(&tag)));
  EXPECT_EQ(tag, 7) << "event 12 tells the tag on screen";

  // Taking out a waiting request must not disturb the one on screen: A stays, and the queue goes
  // from three to two.
  EXPECT_EQ(Event(13, 8), 1) << "a waiting request is withdrawn";
  EXPECT_EQ(Shown(), "A");
  EXPECT_EQ(m_box->GetQueueSize(), 2u);
  EXPECT_EQ(Event(13, 5), 0) << "no request has tag 5";
  // Withdrawing the shown request moves on like an answer does. B is already gone, so C comes up
  // next.
  EXPECT_EQ(Event(13, 7), 1) << "the request on screen is withdrawn";
  EXPECT_EQ(Shown(), "C");
  EXPECT_EQ(Event(13, 9), 1);
  EXPECT_FALSE(m_box->IsVisible());
  EXPECT_EQ(m_box->GetQueueSize(), 0u);
  EXPECT_EQ(Event(13, 9), 0) << "a hidden box withdraws nothing";
  EXPECT_TRUE(m_cb.m_answers.empty()) << "a withdrawn request is never answered";
  // A hidden box must also ignore the keys, or Enter would answer a request that is no longer
  // there.
  Key(VK_RETURN);
  EXPECT_TRUE(m_cb.m_answers.empty());
}

TEST_F(MsgBoxTest, HeldQueueWaitsAndDroppedRequestsGoUnanswered) {
  // Event 8 with 2 holds the queue and with 1 releases it. Holding keeps new requests from being
  // shown but still accepts them.
  Event(8, 2);
  Ask("A", 1, 0, 0, 7);
  Ask("B", 1, 0, 0, 8);
  EXPECT_FALSE(m_box->IsVisible()) << "a held queue shows nothing";
  int tag = -1;
  Event(12, int(intptr_t(&tag)));
  EXPECT_EQ(tag, 0) << "a hidden box reports 0 even with requests waiting";

  Event(8, 1);
  EXPECT_TRUE(m_box->IsVisible());
  EXPECT_EQ(Shown(), "A");
  // The hold is set while A is on screen. A stays open and can be answered, and the hold takes
  // effect only when B would follow.
  Event(8, 2);
  Click(Button(1));
  EXPECT_EQ(m_cb.m_answers.size(), 1u);
  EXPECT_FALSE(m_box->IsVisible()) << "while held, the next request waits after an answer";

  Event(8, 1);
  EXPECT_EQ(Shown(), "B");
  // Event 11 drops what is shown and what waits, without calling back. The count of answers
  // therefore stays at the one given for A.
  Event(11, 0);
  EXPECT_FALSE(m_box->IsVisible());
  EXPECT_EQ(m_box->GetQueueSize(), 0u);
  EXPECT_EQ(m_cb.m_answers.size(), 1u) << "a dropped request is never answered";
  Click(Button(1));
  Key(VK_RETURN);
  EXPECT_EQ(m_cb.m_answers.size(), 1u);
}

TEST_F(MsgBoxTest, RequestBlockOfAnotherSizeIsIgnored) {
  // The request is filled in by hand here, because the size sent with event 6 is what this test
  // varies.
  SMsgBoxRequest req;
  memset(&req, 0, sizeof req);
  strcpy(req.text, "x");
  req.buttons[0] = 1;
  EXPECT_EQ(Event(6, int(intptr_t(&req)), 2091), 0);
  EXPECT_EQ(m_box->GetQueueSize(), 0u);
  EXPECT_FALSE(m_box->IsVisible());
  // The same block is accepted once the size matches, so the refusal above was due to the size
  // alone.
  Event(6, int(intptr_t(&req)), int(sizeof req));
  EXPECT_TRUE(m_box->IsVisible());
  EXPECT_EQ(Shown(), "x");
}

TEST_F(MsgBoxTest, ARequestWhoseTextFillsItsFieldIsShownToAWholeCharacter) {
  SMsgBoxRequest req;
  memset(&req, 0, sizeof req);
  std::string wide;
  // Each character takes two bytes, so 512 of them fill the 1024 bytes of the field exactly.
  for (int i = 0; i < 512; ++i) wide += "中";
  // The copy takes just the size of the field. A string copy would also write the closing zero,
  // one byte past its end.
  memcpy(req.text, wide.data(), sizeof req.text);  // 1024 bytes and no zero
  req.buttons[0] = 1;
  Event(6, int(intptr_t(&req)), int(sizeof req));
  // With room for 1023 bytes the last character would be cut in two. The text therefore ends after
  // 511 characters, which is 1022 bytes.
  EXPECT_EQ(Shown(), wide.substr(0, 1022)) << "the character across byte 1023 is left out, not halved";
}

TEST_F(MsgBoxTest, TextsAreCutTo1023Characters) {
  // Single-byte characters can be cut anywhere, so both texts here use the full 1023 bytes.
  std::string longText(2000, 'a');
  Ask(longText.c_str(), 1, 0, 0);
  EXPECT_EQ(Shown(), std::string(1023, 'a'));

  std::string other(1500, 'b');
  Event(10, int(intptr_t(other.c_str())));
  EXPECT_EQ(Shown(), std::string(1023, 'b')) << "event 10 replaces the text on screen";
  EXPECT_TRUE(m_box->IsVisible());

  // A character that does not fit whole is left out, not halved.
  const std::string wide = std::string(1022, 'c') + "中文";
  // Event 10 follows the same rule for whole characters as a new question: the 1022 letters leave
  // one byte, too little for a character of two.
  Event(10, int(intptr_t(wide.c_str())));
  EXPECT_EQ(Shown(), std::string(1022, 'c'));
}

TEST_F(MsgBoxTest, AQuestionAndItsCheckCaptionEndOnAWholeCharacter) {
  const std::string asked = std::string(1022, 'd') + "中文";
  // One string serves as question and caption, so both are cut at the same byte and can be
  // compared with the same result.
  Ask(asked.c_str(), 1, 0, 0, 0, 0, asked.c_str());
  EXPECT_EQ(Shown(), std::string(1022, 'd'));
  EXPECT_EQ(Check()->GetText(), std::string(1022, 'd')) << "the check box's caption too";
}

TEST_F(MsgBoxTest, CursorGoesToTheCentreOfAShownButton) {
  Ask("?", 1, 2, 0);
  SetCursorPos(1, 1);
  // The index counts the shown buttons from zero, so 1 is the second one, here button 2.
  Event(14, 1);
  RECT r;
  Button(2)->GetWindowRect(&r);
  POINT pt;
  GetCursorPos(&pt);
  EXPECT_EQ(pt.x, (r.left + r.right) / 2);
  EXPECT_EQ(pt.y, (r.top + r.bottom) / 2);
  // The cursor is moved away again first. Otherwise it would still rest on button 2, and a move
  // that did not happen could not be told from one that did.
  SetCursorPos(1, 1);
  Event(14, 2);
  GetCursorPos(&pt);
  EXPECT_EQ(pt.x, 1) << "index 2 is beyond the two shown buttons";
}

// ---- creation from a layout ---------------------------------------------------------------

const char* const kLayout = R"(resscript "wxqm"
XGeneralMainWnd 9010 "Box" {
  rect = 100, 50, 280, 160
  XChat 0 "Text" { rect = 10, 10, 200, 60 }
  XButton 1 "B1" { rect = 0, 0, 84, 23 }
  XButton 2 "B2" { rect = 0, 0, 84, 23 }
  XButton 3 "B3" { rect = 0, 0, 84, 23 }
  XButton 4 "B4" { rect = 0, 0, 84, 23 }
  XCheckBox 5 "Check" { rect = 0, 0, 84, 16 }
}
)";

// These tests make boxes directly instead of asking the manager for window 10, so that the layout
// can be changed from case to case.
class MsgBoxCreateTest : public BoxTest {
 protected:
  // Create on the manager's desktop from the layout; the window is released again.
  int CreateFrom(const std::string& layout, RECT* placed) {
    IResScript* script = m_host->m_pResMgr->OpenFromMemory("box.res", layout.c_str(), uint32_t(layout.size()), "wxqm");
    // A layout that cannot be read gives -1, so it is not mistaken for the 0 of a box that refused
    // to be created.
    if (!script) return -1;
    COrlithHelper* helper = dynamic_cast<CVaskel*>(m_vaskel)->GetWidgets();
    auto* box = new CCustomMsgBox();
    int ok = box->Create(helper, helper->GetGameDesktop(), script->GetObjectByID(9010), 9010);
    // The rectangle has to be read before the release below, which gives up the box. It is left
    // alone when creation failed.
    if (ok && placed) box->GetWindowRect(placed);
    box->Release();
    script->Release();
    return ok;
  }
};

TEST_F(MsgBoxCreateTest, NeedsAllSixChildren) {
  RECT r;
  EXPECT_EQ(CreateFrom(kLayout, &r), 1);
  std::string noCheck = kLayout;
  // The length runs to the brace that ends the check box's line, plus 2 for that brace and its
  // line break. The window's own closing brace stays, so the layout can still be read.
  noCheck.erase(noCheck.find("  XCheckBox"), noCheck.find("}\n}") - noCheck.find("  XCheckBox") + 2);
  EXPECT_EQ(CreateFrom(noCheck, nullptr), 0) << "the check box is missing";
  std::string notAChat = kLayout;
  // The two type names are equally long and the child keeps number 0. The child is therefore
  // present but of the wrong type, which must fail as a missing one does.
  notAChat.replace(notAChat.find("XChat"), 5, "XEdit");
  EXPECT_EQ(CreateFrom(notAChat, nullptr), 0) << "child 0 must be the chat pane";
}

TEST_F(MsgBoxCreateTest, MovesItselfOnTheLargerLayout) {
  RECT r;
  // With client type 0 the box leaves the layout's 100, 50 and goes to 180, 134. With type 1 it
  // stays where the layout puts it.
  m_host->m_clientType = 0;
  ASSERT_EQ(CreateFrom(kLayout, &r), 1);
  EXPECT_EQ(r.left, 180);
  EXPECT_EQ(r.top, 134);
  m_host->m_clientType = 1;
  ASSERT_EQ(CreateFrom(kLayout, &r), 1);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 50);
}

}  // namespace

TEST_F(MsgBoxTest, AnAskerMayCloseTheBoxFromItsCallback) {
  // The answer closes window 10 from inside the box's own handling of a click, and in the second
  // round of a key.
  CClosingAnswer closer(m_vaskel, 10);
  m_vaskel->MessageBox("?", 1, 2, 0, &closer, nullptr, 0, 0, 0, nullptr);
  Click(Button(1));
  m_box = dynamic_cast<CCustomMsgBox*>(m_vaskel->CreateWnd(10));  // a new box
  ASSERT_NE(m_box, nullptr);
  m_vaskel->MessageBox("?", 1, 2, 0, &closer, nullptr, 0, 0, 0, nullptr);
  Key(VK_RETURN);
  // Both rounds answer 1: the click presses button 1, and Enter presses the first shown button,
  // which is the same one.
  EXPECT_EQ(closer.m_results, (std::vector<int>{1, 1}));
  EXPECT_EQ(m_vaskel->IsWndVisible(10), 0);
}

namespace {

// An asker that, in its answer, notes what the box still holds and asks again or drops
// every question.
class CAskingAgain : public IMsgBoxCallback {
 public:
  CAskingAgain(IVaskel* vaskel, CCustomMsgBox* box, bool dropAll) : m_pVaskel(vaskel), m_pBox(box), m_bDrop(dropAll) {}
  // The size and visibility are noted first, before the new request or the drop can change them.
  // The question asked again has no callback, so it adds no answer of its own.
  int OnMsgBoxResult(int, int, int, int) override {
    m_queued = m_pBox->GetQueueSize();
    m_visible = m_pBox->IsVisible();
    if (m_bDrop)
      m_pVaskel->SendEvent(10, 11, 0, 0);
    else
      m_pVaskel->MessageBox("再问", 1, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr);
    return 1;
  }
  size_t m_queued = 0;
  // It starts as true, so a false seen by the test can only have been noted during the answer.
  bool m_visible = true;

 private:
  IVaskel* m_pVaskel;
  CCustomMsgBox* m_pBox;
  bool m_bDrop;
};

}  // namespace

// The box hides, answers, and only then drops the answered request and shows the next:
// a question asked in the answer waits behind the others, and one that drops every
// request leaves nothing to drop.
TEST_F(MsgBoxTest, AnAnswerIsGivenBeforeItsRequestLeavesTheQueue) {
  CAskingAgain again(m_vaskel, m_box, false);
  m_vaskel->MessageBox("第一个问题", 1, 0, 0, &again, nullptr, 0, 0, 0, nullptr);
  Ask("第二个问题", 1, 0, 0);
  Click(Button(1));
  EXPECT_EQ(again.m_queued, 2u) << "the answered request is still queued during its answer";
  EXPECT_FALSE(again.m_visible);
  // The queue held the first and second question during the answer, and the new one went to the
  // end. After the first left, the second is on screen and two remain.
  EXPECT_EQ(Shown(), "第二个问题");
  EXPECT_EQ(m_box->GetQueueSize(), 2u);

  // The two questions still queued are dropped, so that the third one is shown at once and the
  // count starts from zero.
  Event(11, 0);
  CAskingAgain drop(m_vaskel, m_box, true);
  m_vaskel->MessageBox("第三个问题", 1, 0, 0, &drop, nullptr, 0, 0, 0, nullptr);
  Ask("第四个问题", 1, 0, 0);
  // The callback empties the queue while its own request is still in it. The box must then not
  // remove another one or show the fourth question.
  Click(Button(1));
  EXPECT_EQ(drop.m_queued, 2u);
  EXPECT_FALSE(m_box->IsVisible());
  EXPECT_EQ(m_box->GetQueueSize(), 0u);
  EXPECT_TRUE(m_cb.m_answers.empty()) << "the dropped request is never answered";
}
