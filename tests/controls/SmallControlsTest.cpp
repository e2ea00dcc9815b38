// The small image and text controls.
#include <gtest/gtest.h>

#include <string>

#include "controls/ActorHeadIcon.h"
#include "controls/BorderHtml.h"
#include "controls/HighlightButton.h"
#include "controls/LinkTextItem.h"
#include "controls/MultiLineButton.h"
#include "controls/RimEdit.h"
#include "tests/controls/ControlsFixture.h"

// A piece keeps at most 63 characters for drawing, while the full text used for measuring keeps
// everything that was added. The two lengths therefore differ for a long piece.
TEST_F(ControlsTest, MultiLineButtonKeepsThirtyTwoPiecesOfSixtyThreeCharacters) {
  auto* b = Make<CMultiLineButton>("XButton 1 \"M\" {\n rect = 0, 0, 200, 20\n text = \"x\"\n}\n");
  EXPECT_STREQ(b->GetText(), "") << "the caption comes from the pieces";
  EXPECT_EQ(b->GetAlign(), ALIGN_CENTER);
  std::string hundred(100, 'a');
  b->AddPiece(hundred.c_str(), RGB565(255, 0, 0));
  EXPECT_EQ(strlen(b->GetPieceText(0)), 63u);
  EXPECT_EQ(b->GetFullText().size(), 100u) << "the row is measured with the whole text";
  // One piece is already there, so the first 31 calls fill the list and the last nine are dropped
  // without an error.
  for (int i = 0; i < 40; ++i) b->AddPiece("b", 0);
  EXPECT_EQ(b->GetPieceCount(), 32);
  b->ClearPieces();
  EXPECT_EQ(b->GetPieceCount(), 0);
  EXPECT_TRUE(b->GetFullText().empty());
  b->Release();
}

TEST_F(ControlsTest, MultiLineButtonDrawsItsPiecesOnlyWithACaption) {
  auto* b = Make<CMultiLineButton>("XButton 1 \"M\" { rect = 0, 0, 200, 20 }\n");
  b->AddPiece("ab", RGB565(255, 0, 0));
  b->AddPiece("cd", RGB565(0, 0, 255));
  ICanvas* canvas = m_host->m_pCanvas;
  RECT all{0, 0, canvas->GetWidth(), canvas->GetHeight()};
  canvas->FillRect(all, 0, 0, 255);
  b->OnDraw(canvas, &all);
  bool any = false;
  // The whole button area is scanned, since a single coloured pixel would show that a piece was
  // drawn.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 200; ++x) any |= canvas->GetPixels()[y * canvas->GetWidth() + x] != 0;
  EXPECT_FALSE(any) << "an empty window text draws no pieces";
  b->SetWindowTextA("on");
  b->OnDraw(canvas, &all);
  // The width is that of both pieces joined, not of the caption "on", which merely switches the
  // drawing on.
  int fontWidth = b->GetDrawFont()->GetTextWidth("abcd", 4);
  EXPECT_EQ(b->RowStart(), (200 - fontWidth) / 2) << "centred on the whole row";
  b->Release();
}

// Without highlightimg the creation reports 0. The object still exists and has to be released like
// any other.
TEST_F(ControlsTest, HighlightButtonNeedsItsPicture) {
  auto* without = Make<CHighlightButton>("XButton 1 \"H\" { rect = 0, 0, 20, 20 }\n");
  EXPECT_EQ(m_lastCreate, 0);
  without->Release();
  auto* with = Make<CHighlightButton>("XButton 1 \"H\" {\n rect = 0, 0, 20, 20\n highlightimg = \"ProcessBar\\Bar.tga\"\n}\n");
  EXPECT_EQ(m_lastCreate, 1);
  EXPECT_NE(with->GetHighlightImage(), nullptr);
  with->Release();
}

TEST_F(ControlsTest, RimEditReadsItsFrameAndComboButton) {
  // The first value of rimcolor is the switch for the frame and the other three are its colour, so
  // 0, 255, 0, 0 is a hidden red frame.
  auto* e = Make<CRimEdit>(
      "XEdit 1 \"R\" {\n rimcolor = 0, 255, 0, 0\n combobutton = 2\n combobuttonsrc = \"ProcessBar\\Bar.tga\"\n"
      " editrect = 10, 20, 30, 40\n maxlen = 9\n}\n");
  EXPECT_FALSE(e->IsRimShown());
  EXPECT_EQ(e->GetRimColor(), RGB565(255, 0, 0));
  EXPECT_TRUE(e->IsComboShown());
  EXPECT_EQ(e->GetComboImage(), nullptr) << "combobutton 2 loads no picture";
  RECT r;
  e->GetWindowRect(&r);
  EXPECT_EQ(r.left, 10);
  // The last two values of editrect are width and height: top 20 plus height 40 gives a bottom of
  // 60.
  EXPECT_EQ(r.bottom, 60);
  EXPECT_EQ(e->GetMaxLen(), 9);
  e->Release();
}

TEST_F(ControlsTest, LinkTextGreysWhenDisabledAndKeepsItsTip) {
  auto* link = Make<CLinkTextItem>("XLinkText 1 \"L\" {\n rect = 0, 0, 60, 14\n url = \"a.htm\"\n"
                                   " notvisitedcolor = rgb(0, 0, 255)\n}\n");
  EXPECT_STREQ(link->GetURL(), "a.htm");
  EXPECT_EQ(link->GetNotVisitedColor(), RGB565(0, 0, 255));
  // The percent sign must come back unchanged, which it would not do if the tip were used as a
  // format string.
  link->SetTipText("100% 完成");
  EXPECT_STREQ(link->GetTipText(), "100% 完成");
  std::string long_(80, 't');
  link->SetTipText(long_.c_str());
  EXPECT_EQ(strlen(link->GetTipText()), 63u);
  // Entering the link sets its tip: the text in black on (255, 245, 200).
  link->OnMouseEnter();
  // The text colour starts at 1 because the expected black is 0: the check passes only if the call
  // writes the value.
  uint16_t text = 1, back = 0;
  ASSERT_TRUE(link->GetToolTipColours(&text, &back));
  EXPECT_EQ(text, RGB565(0, 0, 0));
  EXPECT_EQ(back, RGB565(255, 245, 200));
  // Disabling swaps the link colours for grey, and enabling brings the earlier ones back.
  link->SetEnabled(FALSE);
  EXPECT_EQ(link->GetNotVisitedColor(), RGB565(172, 168, 153));
  link->SetEnabled(TRUE);
  EXPECT_EQ(link->GetNotVisitedColor(), RGB565(0, 0, 255));
  EXPECT_EQ(link->GetVisitedColor(), link->GetCurrentColor());
  // Black has the value 0, so a saved colour of 0 must count as a colour and not as "nothing
  // saved".
  link->SetVisitedColor(0);
  link->SetRollOverColor(0);
  link->SetNotVisitedColor(0);
  link->SetEnabled(FALSE);
  link->SetEnabled(TRUE);
  EXPECT_EQ(link->GetNotVisitedColor(), 0) << "black colours come back black";
  link->Release();
}

// The head icon ignores the image key of its layout even though the picture exists, and the HTML
// box has a margin of 10 without any key for it.
TEST_F(ControlsTest, HeadIconLoadsNoLayoutImageAndBorderHtmlHasItsMargin) {
  auto* icon = Make<CActorHeadIcon>("XStaticBitmap 1 \"I\" {\n image = \"ProcessBar\\Bar.tga\"\n}\n");
  EXPECT_EQ(icon->GetBitmap(), nullptr);
  icon->Release();
  auto* html = Make<CBorderHtml>("XHtml 1 \"H\" { rect = 0, 0, 20, 20 }\n");
  EXPECT_EQ(html->GetMargin(), 10);
  html->Release();
}
