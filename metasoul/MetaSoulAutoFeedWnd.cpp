/*
 * Builds a page of four settings, each made of a text field, a button that opens and closes a
 * list, and the list itself. kDefs ties a setting number to its child ids and choices, and Create
 * turns that into m_settings, which the other methods share. The stored values are asked for by
 * server script and arrive packed in one number through OnEvent, which ApplySettings turns into
 * list selections. Confirm reads the selections back from the lists, so no second copy of the
 * choices has to be kept in step.
 */
#include "metasoul/MetaSoulAutoFeedWnd.h"

#include <algorithm>

#include "contract/WindowIds.h"
#include "controls/PopupLists.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

const char* const kThresholds[] = {"不使用", "低于20%", "低于40%", "低于60%", "低于80%"};
const char* const kPoints[] = {"不使用", "物理积分", "法术积分"};

struct SSettingDef {
  int setting;  // 1-4
  int display, toggle, list;
  const char* const* choices;
  int count;
};
// In the order the page takes them up.
const SSettingDef kDefs[] = {
    {1, 2, 3, 13, kThresholds, 5},
    {2, 5, 6, 14, kThresholds, 5},
    {4, 11, 12, 16, kPoints, 3},
    {3, 8, 9, 15, kPoints, 3},
};

}  // namespace

// Made or not, the page's id leaves the show-event list when it goes.
CMetaSoulAutoFeedWnd::~CMetaSoulAutoFeedWnd() { m_registrations.DisableShowEvent(WND_METASOUL_AUTO_FEED); }

int CMetaSoulAutoFeedWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  for (const SSettingDef& def : kDefs) {
    SSetting& s = m_settings[def.setting - 1];
    s.display = Require<XWindow>(def.display);
    s.toggle = Require<XButton>(def.toggle);
    s.list = Require<XListBox>(def.list);
    // Checked before the three children are used below; a missing one fails the whole Create.
    if (!RequiredFound()) return 0;
    XListBox* list = s.list;
    s.toggle->m_sigClick.connect(this, [list] { list->SetVisible(!list->IsVisible()); });
    list->SetVisible(FALSE);
    for (int k = 0; k < def.count; ++k) list->AddItem(def.choices[k], u32(k));
    // The handler outlives this pass of the loop, so it takes its own copy of the number.
    const int setting = def.setting;
    connectTo(list->m_sigSelChanged, [this, setting](int row) { OnChoose(setting, row); });
  }
  auto* confirm = Require<XButton>(CHILD_CONFIRM);
  if (!RequiredFound()) return 0;
  confirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  MoveWindow(300, 80);
  EnableShowEvents();
  return 1;
}

int CMetaSoulAutoFeedWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == WE_AUTOFEED_SETTINGS) ApplySettings(p1);
  return 1;
}

// A digit beyond a list's choices, or a negative answer, leaves that list as it is.
void CMetaSoulAutoFeedWnd::ApplySettings(int packed) {
  if (packed < 0) return;
  // Digits are taken from the low end: 2103 selects row 3 for setting 1, row 0 for setting 2, row
  // 1 for setting 3 and row 2 for setting 4. Leading digits that are absent read as 0 and select
  // the first row.
  for (int k = 0; k < kSettings; ++k, packed /= 10) {
    XListBox* list = m_settings[k].list;
    const int digit = packed % 10;
    if (list && digit < list->GetCount()) list->SetCurSel(digit);
  }
}

void CMetaSoulAutoFeedWnd::RequestSettings() {
  IGameData* data = GameData();
  CallServerScript(StrFormatCut(127, "BVQ_FeedActor_GetAutoSetting?1=%d", data ? int(data->GetPlayerId()) : 0).c_str());
}

// A row without text keeps the old display text, but the list closes either way.
void CMetaSoulAutoFeedWnd::OnChoose(int setting, int row) {
  SSetting& s = m_settings[setting - 1];
  const char* text = s.list->GetItemText(row);
  if (text) s.display->SetWindowTextA(text);
  s.list->SetVisible(FALSE);
}

void CMetaSoulAutoFeedWnd::OnConfirm() {
  int rows[kSettings];
  // A list with nothing selected reports -1; it is sent as 0, the row that means not used in both
  // choice tables.
  for (int k = 0; k < kSettings; ++k) rows[k] = std::max(0, m_settings[k].list->GetCurSel());
  CallServerScript(
      StrFormatCut(127, "BVQ_FeedActor_Auto?1=%d&2=%d&3=%d&4=%d", rows[0], rows[1], rows[2], rows[3]).c_str());
  // Hides the frame window, not just this page.
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_METASOUL_TAB, SHOW_MODE_HIDE);
}

void CMetaSoulAutoFeedWnd::SetVisible(BOOL visible) {
  // Lists are closed along with the page, so none is still open when it is shown again. The
  // pointers stay null until Create has filled them.
  if (!visible)
    for (SSetting& s : m_settings)
      if (s.list) s.list->SetVisible(FALSE);
  CTabPageWnd::SetVisible(visible);
}

BOOL CMetaSoulAutoFeedWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  CTabPageWnd::OnMouseDown(button, keys, x, y);
  for (SSetting& s : m_settings) HideListsClickedOutside({s.list}, x, y);
  return 0;
}
