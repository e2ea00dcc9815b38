/*
 * Turns a status packet into texts and pictures and brings the window up. It listens from
 * construction, but a status is shown only once Create has found the score text. Closing merely
 * hides the window, so the next status opens it again.
 */
#include "activities/StatusPanelWnd.h"

#include <cstring>
#include <iterator>

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XFontCreate.h"

namespace {

struct SRating {
  int above;
  const char* picture;
};
// The rows must stay in falling order, because ScorePicture takes the first one the score exceeds.
const SRating kRatings[] = {{9600, "NetherCity\\ShenYiBan.tga"}, {9200, "NetherCity\\BuKeNengDeRenWu.tga"},
                            {8466, "NetherCity\\GaoShou.tga"},   {7550, "NetherCity\\MengHunGuoGuan.tga"},
                            {7000, "NetherCity\\FanRen.tga"},    {0, "NetherCity\\ChiRu.tga"}};
const char* const kGrades[] = {"NetherCity\\jia.tga", "NetherCity\\yi.tga", "NetherCity\\bing.tga",
                               "NetherCity\\ding.tga"};

}  // namespace

CStatusPanelWnd::CStatusPanelWnd() { m_registrations.AddPacketListener(this, kChannel, 0); }

CStatusPanelWnd::~CStatusPanelWnd() {
  // Removed whether or not the hub took it, as the constructor's add is always undone.
  m_registrations.RemovePacketListener(this, kChannel, 0);
  m_registrations.ReleaseAll();
  // The text lets go of the font before the font is released, so it is not left pointing at it.
  if (m_pScoreText) m_pScoreText->SetFont(nullptr);
  if (m_pFont) XFontCreate::ReleaseFont(m_pFont);
}

int CStatusPanelWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pScoreText = Require<XWindow>(CHILD_SCORE);
  m_pValueAText = Require<XWindow>(CHILD_VALUE_A);
  m_pValueBText = Require<XWindow>(CHILD_VALUE_B);
  m_pTimeText = Require<XWindow>(CHILD_TIME);
  m_pScorePicture = Require<XWindow>(CHILD_SCORE_PICTURE);
  m_pGradePicture = Require<XWindow>(CHILD_GRADE_PICTURE);
  // Checks all the lookups above at once; the child pointers may be used only after it passes.
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { OnClose(); });
  m_pFont = XFontCreate::CreateFontA("宋体", 16, 1, 0, 0, 0, 128);
  // If the font cannot be made, the score keeps the font it already has.
  if (m_pFont) m_pScoreText->SetFont(m_pFont);
  MoveWindow(200, 50);
  SetWndTraits(256, TRUE);
  return 1;
}

int CStatusPanelWnd::OnPacket(const u16* packet, int size) {
  // Two bytes are the least that can hold the type word. Packets of other types, or a status that
  // is too short, still return 1 but change nothing.
  if (!packet || size < 2) return 0;
  // A status is read only when the packet holds all of it.
  if (packet[0] == kStatusType && size >= kStatusSize && m_pScoreText)
    ShowStatus(reinterpret_cast<const u8*>(packet));
  return 1;
}

// The limits are exclusive: 9601 earns the first picture, 9600 the second, and 7000 falls to the
// last row.
const char* CStatusPanelWnd::ScorePicture(int score) {
  for (const SRating& r : kRatings)
    if (score > r.above) return r.picture;
  return kRatings[0].picture;  // no row takes 0 or less: the first picture
}

const char* CStatusPanelWnd::GradePicture(int grade) {
  return grade >= 1 && grade <= int(std::size(kGrades)) ? kGrades[grade - 1] : nullptr;
}

// The caller must have checked the size, since the last read is byte 16 of 17. Value A is the
// single byte at 3, the three 32-bit numbers start at 4, 8 and 12, and the grade is the byte at
// 16.
void CStatusPanelWnd::ShowStatus(const u8* status) {
  i32 valueB, seconds, score;
  // Copied byte by byte, because the buffer need not be aligned for a 32-bit read.
  memcpy(&valueB, status + 4, 4);
  memcpy(&seconds, status + 8, 4);
  memcpy(&score, status + 12, 4);
  m_pValueAText->SetWindowTextA(StrFormat("%d", int(status[3])).c_str());
  m_pValueBText->SetWindowTextA(StrFormat("%d", valueB).c_str());
  // Minutes are not split into hours: 125 seconds show as 2:05 and 3725 as 62:05.
  m_pTimeText->SetWindowTextA(StrFormat("%d:%02d", seconds / 60, seconds % 60).c_str());
  m_pScoreText->SetWindowTextA(StrFormat("%d", score).c_str());
  ShowPicture(m_pScorePicture, ScorePicture(score));
  ShowPicture(m_pGradePicture, GradePicture(status[16]));
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_STATUS_PANEL, SHOW_MODE_SHOW);
}

void CStatusPanelWnd::ShowPicture(XWindow* child, const char* path) {
  // A grade outside 1 to 4 has no path, and the child then keeps the picture it had, as it does
  // when loading fails.
  if (!path) return;
  // The child takes the loaded reference over and gives back the one it held.
  if (IBitmap* picture = CImageLoader::GetInstance()->LoadImageA(path)) child->SetBitmap(picture);
}

void CStatusPanelWnd::OnClose() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_STATUS_PANEL, SHOW_MODE_HIDE);
}
