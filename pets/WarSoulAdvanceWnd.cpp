/*
 * Lets the player pick a war soul and passes it on to the direction window. Showing the window
 * refills the list and selects its first row; OnSelChange then copies that war soul's record and
 * fills the labels, picture and model from it, and hiding clears them. List rows lead to war souls
 * through m_rowKeys, and the tip and the advance step look the host's record up again by key
 * rather than use the copy. m_bSelected tells whether the copy is valid, for painting and for the
 * encyclopedia.
 */
#include "pets/WarSoulAdvanceWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/StretchBitmap.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

const char kDataFailed[] = "战魂数据获取失败,请关闭该界面后重新操作";
constexpr size_t kTextMax = 1023;

}  // namespace

CWarSoulAdvanceWnd::~CWarSoulAdvanceWnd() {
  DisableShowEvents();
  // The picture control holds a handler and an image that belong to m_pEnter and m_pictures. Both
  // must be taken back before those members are destroyed. The pointer is null when Create did not
  // get far enough to find the control.
  if (m_pPicture) {
    m_pPicture->SetMouseEnterHandler(nullptr);
    TakeChildPicture(m_pPicture);
  }
}

int CWarSoulAdvanceWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  // The labels are stored at their child id, so the array needs 19 places for ids up to 18, and
  // the places of other ids stay null.
  for (int id : {CHILD_REQUIREMENT, CHILD_SOUL_STAGE, CHILD_NUMBER, CHILD_DIET, CHILD_CARRY, CHILD_LEVEL})
    m_labels[id] = Require<XWindow>(id);
  auto* advance = Require<XButton>(CHILD_ADVANCE);
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  auto* bible = Require<XButton>(CHILD_BIBLE);
  m_pList = Require<XListBox>(CHILD_LIST);
  m_pPicture = Require<CStretchBitmap>(CHILD_PICTURE);
  // This one test covers every Require above and must stay ahead of the first use of their
  // pointers.
  if (!RequiredFound()) return 0;
  close2->m_sigClick.connect(this, [this] { OnClose(); });
  advance->m_sigClick.connect(this, [this] { OnAdvance(); });
  close->m_sigClick.connect(this, [this] { OnClose(); });
  bible->m_sigClick.connect(this, [this] { OnBible(); });
  m_pList->m_sigSelChanged.connect(this, [this](int) { OnSelChange(); });
  m_pEnter = MakeHandler(this, &CWarSoulAdvanceWnd::ShowAttackTip);
  m_pPicture->SetMouseEnterHandler(m_pEnter.get());
  // Enabled last, because a show notice goes straight to the list and the labels.
  EnableShowEvents();
  return 1;
}

int CWarSoulAdvanceWnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_SHOW_NOTICE) return 0;
  if (p1 == 1) {
    // Cleared first, since RefreshList can end without choosing a war soul; OnPaint then draws no
    // model.
    m_bSelected = false;
    RefreshList();
  } else {
    HideDetails();
  }
  return 0;
}

const SGuid* CWarSoulAdvanceWnd::RowKey(int row) const {
  // The item data, not the row number, is the index into m_rowKeys. Row -1 or an index past the
  // end gives null. The returned pointer lasts only until the keys are filled again.
  const u32 index = m_pList->GetItemData(row);
  return row >= 0 && index < m_rowKeys.size() ? &m_rowKeys[index] : nullptr;
}

void CWarSoulAdvanceWnd::RefreshList() {
  if (!FillPetRows(m_pList, &m_rowKeys)) return;
  m_pList->SetVisible(TRUE);
  m_pList->SetCurSel(0);
  // Called directly to fill in the first row's details. With an empty list RowKey returns null and
  // nothing is selected.
  OnSelChange();
}

void CWarSoulAdvanceWnd::OnSelChange() {
  const SGuid* key = RowKey(m_pList->GetCurSel());
  const void* record = key ? RecordOf(GetPetInfo(key)) : nullptr;
  const SSoulAdvanceDef* def = warsoul::AdvanceDef(record);
  // Leaves before anything is changed, so that m_record and the labels keep describing the same
  // war soul.
  if (!def) return;
  memcpy(m_record.data(), record, m_record.size());
  m_bSelected = true;
  ShowDetails(m_record.data(), def);
}

void CWarSoulAdvanceWnd::ShowDetails(const void* record, const SSoulAdvanceDef* def) {
  const unsigned level = petrecord::U8(record, PET_LEVEL);
  const bool advanced = petrecord::IsAdvanced(record);
  // Both conditions are needed: an advanced war soul whose level byte is 119 is shown with its
  // plain level. The result is kept for ShowAttackTip, so that the tip matches the picture.
  m_bShowsAdvanced = level >= unsigned(warsoul::kAdvanceLevel) && advanced;
  if (m_bShowsAdvanced) {
    m_labels[CHILD_LEVEL]->SetWindowTextA(
        StrFormatCut(kTextMax, "进阶%u级", unsigned(petrecord::U16(record, PET_ADVANCE_LEVEL))).c_str());
    m_labels[CHILD_REQUIREMENT]->SetWindowTextA("此战魂已进阶");
  } else {
    m_labels[CHILD_LEVEL]->SetWindowTextA(StrFormatCut(kTextMax, "%u级", level).c_str());
    m_labels[CHILD_REQUIREMENT]->SetWindowTextA(StrFormatCut(kTextMax, "达到%u级", unsigned(warsoul::kAdvanceLevel)).c_str());
  }
  m_labels[CHILD_SOUL_STAGE]->SetWindowTextA(CPetUtility::GetSoulStageName(petrecord::U8(record, PET_SOUL_CODE)));
  m_labels[CHILD_NUMBER]->SetWindowTextA(StrFormatCut(kTextMax, "%u", unsigned(petrecord::U8(record, PET_RANK))).c_str());
  m_labels[CHILD_DIET]->SetWindowTextA(CPetUtility::GetDietName(def->diet));
  const int carry = warsoul::CarryLevel(petrecord::U8(record, PET_STAGE_LEVEL));
  if (m_bShowsAdvanced)
    m_labels[CHILD_CARRY]->SetWindowTextA("可携带等级进阶1级");
  else
    m_labels[CHILD_CARRY]->SetWindowTextA(carry ? StrFormatCut(kTextMax, "可携带等级%u级", unsigned(carry)).c_str() : "");
  for (int id : {CHILD_LEVEL, CHILD_REQUIREMENT, CHILD_SOUL_STAGE, CHILD_NUMBER, CHILD_DIET, CHILD_CARRY})
    m_labels[id]->SetVisible(TRUE);
  // The byte read as the direction means something only for an advanced war soul; others show
  // their attack kind. m_pictures goes on owning the image.
  IBitmap* picture = m_bShowsAdvanced ? m_pictures.Direction(petrecord::U8(record, PET_ADVANCE_STAGE))
                                      : m_pictures.AttackKind(def->attackType);
  GiveChildPicture(m_pPicture, picture);
  warsoul::ShowModel(def);
}

void CWarSoulAdvanceWnd::HideDetails() {
  for (int id : {CHILD_REQUIREMENT, CHILD_LEVEL, CHILD_SOUL_STAGE, CHILD_NUMBER, CHILD_DIET, CHILD_CARRY})
    m_labels[id]->SetVisible(FALSE);
  // Also takes the image off the control, so the next showing starts without the last war soul's
  // picture.
  TakeChildPicture(m_pPicture);
  warsoul::ShowModel(nullptr);
}

void CWarSoulAdvanceWnd::ShowAttackTip(XWindow*, u32, u32, void*) {
  const SGuid* key = RowKey(m_pList->GetCurSel());
  const void* record = key ? RecordOf(GetPetInfo(key)) : nullptr;
  const SSoulAdvanceDef* def = warsoul::AdvanceDef(record);
  if (!def) return;
  const char* text = m_bShowsAdvanced ? warsoul::DirectionTip(petrecord::U8(record, PET_ADVANCE_STAGE))
                                      : warsoul::AttackKindTip(def->attackType);
  warsoul::ShowTip(m_pPicture, text);
}

void CWarSoulAdvanceWnd::OnBible() {
  if (m_bSelected) warsoul::ToggleBible(petrecord::U8(m_record.data(), PET_KIND));
}

void CWarSoulAdvanceWnd::Refuse(const char* text) { ShowSystemMsgCut(text, 64); }

void CWarSoulAdvanceWnd::OnAdvance() {
  if (!m_pList) return Refuse("战魂列表为空");  // an empty list is refused as having no row selected
  const int row = m_pList->GetCurSel();
  if (row < 0) return Refuse("请选择要进阶的战魂");
  const SGuid* key = RowKey(row);
  if (!key) return;
  // Read anew from the host, so the level and the advanced mark tested below are current, not
  // those of the moment of selection.
  const void* record = RecordOf(GetPetInfo(key));
  if (!record) return Refuse(kDataFailed);
  IPetData* pets = GetPetData();
  const SGuid* current = pets ? pets->GetCurrentPetGuid() : nullptr;
  // Only the chosen war soul has to be recalled at this point. The direction window's confirm step
  // is stricter and refuses while any war soul is out.
  if (current && GetCurrentPetInfo() && CPetUtility::IsSameKey(current, key))
    return Refuse("请先收回召唤的战魂，再进行操作");
  if (!warsoul::AdvanceDef(record)) return Refuse(kDataFailed);
  if (petrecord::IsAdvanced(record)) return Refuse("该战魂已进阶");
  IGameData* data = GameData();
  if (!data || !data->IsAdvanced()) return Refuse("您还未进阶");
  if (petrecord::U8(record, PET_LEVEL) < warsoul::kAdvanceLevel) return Refuse("战魂等级较低，无法进阶");
  // The event carries only an address, and this buffer ends with the method. The direction window
  // therefore copies the bytes while it handles the event.
  std::array<u8, PET_RECORD_SIZE> handed{};
  memcpy(handed.data(), record, handed.size());
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->SendEvent(WND_WARSOUL_DIRECTION, EVENT_DIRECTION_RECORD, int(intptr_t(handed.data())), 0);
  // Hiding comes first: this window's hide notice clears model channel 0, which the direction
  // window fills when it is shown. The other way round, the new preview would be wiped.
  vaskel->ShowWnd(WND_WARSOUL_ADVANCE, SHOW_MODE_HIDE);
  vaskel->ShowWnd(WND_WARSOUL_DIRECTION, SHOW_MODE_SHOW);
}

void CWarSoulAdvanceWnd::OnPaint(ICanvas* canvas) {
  CEventGeneralWnd::OnPaint(canvas);
  // Drawn after the base class so that the model lies over the window's background.
  if (IsVisible() && m_bSelected) warsoul::RenderModel(this, canvas, kModelX, kModelY);
}
