/*
 * Fills two windows from the game data. The larger one looks up the definition for the player's
 * cultivation level and camp and writes it to labels that Create found once. A show notice clears
 * the labels, starts both listeners and fills the labels; later skill messages reach OnAction and
 * fill them again until a hide notice stops the listening. The smaller window has no listener and
 * reads its one attribute at each show notice.
 */
#include "skills/NewMaxLimitWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "skills/NewMaxLimitListener.h"

namespace {

constexpr int kPathLimit = 19;  // a 20-byte buffer

ICultivationData* Cultivation() {
  return static_cast<ICultivationData*>(GetDataObject(GameData(), DATA_CULTIVATION));
}

void SetText(XWindow* label, const std::string& text) {
  if (label) label->SetWindowTextA(text.c_str());
}

}  // namespace

void CNewMaxLimitWnd::SetLevelText(ICultivationData* cultivation) {
  const char* text = cultivation->GetLevelText();
  // A null text becomes an empty one, since a std::string must not be built from a null pointer.
  SetText(m_pLevelTextLabel, text ? text : "");
}

int CNewMaxLimitWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pPathLabel = Require<XWindow>(CHILD_PATH);
  m_pLevelLabel = Require<XWindow>(CHILD_LEVEL);
  m_pLevelTextLabel = Require<XWindow>(CHILD_LEVEL_TEXT);
  m_pProgressLabel = Require<XWindow>(CHILD_PROGRESS);
  for (int r = 0; r < kRows; ++r) m_aValueLabel[r] = Require<XWindow>(CHILD_FIRST_ROW + r);
  // Child 0 only has to exist; its pointer is not kept.
  Require<XWindow>(0);
  m_pCloseBtn = Require<XButton>(CHILD_CLOSE);
  // One check covers every Require above, so the close button can be connected without a test of
  // its own.
  if (!RequiredFound()) return 0;
  m_pCloseBtn->m_sigClick.connect(this, &CNewMaxLimitWnd::OnCloseClick);
  ClearLevelInfo();
  FillLevelInfo();
  EnableShowEvents();
  return 1;
}

int CNewMaxLimitWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_NEWMAXLIMIT_0:
      ClearLevelInfo();
      break;
    case WE_NEWMAXLIMIT_1:
      if (ICultivationData* cultivation = Cultivation()) SetLevelText(cultivation);
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        // Clearing comes first because FillLevelInfo returns early without cultivation data or a
        // level definition, and the labels would then still show the values of the last time.
        ClearLevelInfo();
        StartListenSkillUpgrade();
        m_v2Listener.StartListen();
        FillLevelInfo();
      } else {
        StopListenSkillUpgrade();
        m_v2Listener.StopListen();
      }
      break;
    default:
      break;
  }
  return 1;
}

// Any kind refreshes.
void CNewMaxLimitWnd::OnAction(IAction* msg) {
  if (SkillMsgKind(msg, PZUV_SKILLV2UPGRADE) >= 0) FillLevelInfo();
}

void CNewMaxLimitWnd::ClearLevelInfo() {
  for (XWindow* label : {m_pPathLabel, m_pLevelLabel, m_pLevelTextLabel, m_pProgressLabel}) SetText(label, "");
  for (int r = 0; r < kRows; ++r) SetRowText(r, "");
}

void CNewMaxLimitWnd::FillLevelInfo() {
  ICultivationData* cultivation = Cultivation();
  if (!cultivation) return;
  // The shared listener starts at the first fill that finds cultivation data, even if the
  // definition lookup below finds nothing.
  CNewMaxLimitListener::GetInstance().StartListenSkillUpgrade();
  int level = cultivation->GetCultivationLevel();
  int camp = cultivation->GetCamp();
  const void* found = DataCenter() ? DataCenter()->GetCultivationDef(level, camp) : nullptr;
  if (!found) return;
  SCultivationLevelDef def;
  // The definition arrives as an untyped pointer; copying its bytes into a local object assumes
  // nothing about the alignment of the source.
  memcpy(&def, found, sizeof def);
  SetText(m_pPathLabel, StrFormatCut(kPathLimit, "%s", GetPathName(camp)));
  SetText(m_pLevelLabel, StrFormatCut(kNumberLimit, "%d", level));
  SetLevelText(cultivation);
  SetText(m_pProgressLabel, StrFormatCut(kNumberLimit, "%d/%d", cultivation->GetCultivationExp(), def.progressMax));
  // Rows do not follow the order of the values: row 5 shows limits[10], row 7 shows limits[7] and
  // row 10 shows limits[5].
  for (int r = 0; r < kRows; ++r) SetRowNumber(r, def.limits[kRowValue[r]]);
}

int CNewMaxLimitWnd::SetRowText(int row, const char* text) {
  // The range test guards the array, so row 14 ends in -1 just like a missing label.
  XWindow* label = row >= 0 && row < kRows ? m_aValueLabel[row] : nullptr;
  if (!label) return -1;
  label->SetWindowTextA(text);
  return 0;
}

int CNewMaxLimitWnd::SetRowNumber(int row, int value) {
  return SetRowText(row, StrFormatCut(kNumberLimit, "%d", value).c_str());
}

// Comparing with 0 puts negative odd numbers on the odd side too, as -3 % 2 is -1 in C++.
const char* CNewMaxLimitWnd::GetPathName(int camp) { return camp % 2 == 0 ? "修真" : "炼魔"; }

void CNewMaxLimitWnd::OnCloseClick() {
  if (IVaskel* manager = Manager()) manager->ShowWnd(WND_NEW_MAX_LIMIT, SHOW_MODE_HIDE);
}

int CNewMaxLimitTipWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  Require<XWindow>(CHILD_SPARE);
  m_pValueLabel = Require<XWindow>(CHILD_VALUE);
  m_pCloseBtn = Require<XButton>(CHILD_CLOSE);
  if (!RequiredFound()) return 0;
  m_pCloseBtn->m_sigClick.connect(this, &CNewMaxLimitTipWnd::OnCloseClick);
  EnableShowEvents();
  return 1;
}

// Shown and hidden alike.
int CNewMaxLimitTipWnd::OnEvent(int eventId, int, int) {
  if (eventId == EVENT_SHOW_NOTICE) ShowValue();
  return 1;
}

void CNewMaxLimitTipWnd::ShowValue() {
  IGameData* data = GameData();
  // The label keeps its earlier text when there is no game data or IsAdvanced() gives false.
  if (!data || !data->IsAdvanced() || !m_pValueLabel) return;
  m_pValueLabel->SetWindowTextA(StrFormatCut(kValueLimit, "%d", data->GetAttr(kAttrLimit)).c_str());
}

void CNewMaxLimitTipWnd::OnCloseClick() {
  if (IVaskel* manager = Manager()) manager->ShowWnd(WND_NEW_MAX_LIMIT_TIP, SHOW_MODE_HIDE);
}
