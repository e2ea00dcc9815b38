/*
 * Builds the skill cells from the layout, fills them from the summoned pet and turns the action
 * button into a cursor for using the skill. The fill event decides whether the bar shows; the show
 * notice then switches the masks and the message listener on or off. A recalled message goes back
 * through the fill event with 0, so hiding has one path.
 */
#include "pets/PetSkillBarWnd.h"

#include "contract/WindowIds.h"
#include "controls/CellGrid.h"
#include "controls/LayoutProps.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/PetRecord.h"
#include "pets/PetConjureAfterListener.h"
#include "pets/PetUseSkill.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"

namespace {

// "ViewBoxArrage": count, x and y of the first cell, gap, columns.
enum { ARRANGE_COUNT, ARRANGE_X, ARRANGE_Y, ARRANGE_GAP, ARRANGE_COLUMNS, ARRANGE_SIZE };
constexpr int kListenKind = 3;
constexpr int kMapsToTop = 1;
constexpr int kWorldMapToTop = 15;  // of window 174

}  // namespace

CPetSkillBarWnd::CPetSkillBarWnd() : m_cells(std::make_unique<CPetSkillViewBoxMgr>()) {}

// The body runs before the members are destroyed, so the cells still exist when their masks are
// switched off. The conjure listener started in Create is stopped here.
CPetSkillBarWnd::~CPetSkillBarWnd() {
  m_registrations.KeepShowEvent(GetID());
  CPetConjureAfterListener::Get().StopListen();
  m_cells->UpdateMasks(0);
}

int CPetSkillBarWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Handles the SkillIVB child alone: its cells go to m_cells and the outcome to ok. Other types
  // return null with ok untouched.
  auto own = [this, helper](IResObject* sub, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "SkillIVB")) return nullptr;
    i32 arrange[ARRANGE_SIZE] = {};
    sub->GetPropertyBinary("ViewBoxArrage", arrange, int(sizeof arrange));
    const SCellGrid grid = {arrange[ARRANGE_COUNT], arrange[ARRANGE_COUNT], arrange[ARRANGE_COLUMNS],
                            arrange[ARRANGE_GAP],   arrange[ARRANGE_X],     arrange[ARRANGE_Y]};
    *ok = MakeCellGrid(helper, this, sub, m_cells.get(), grid);
    return *ok ? NotMade() : nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  if (auto* action = dynamic_cast<XButton*>(FindWindowByID(CHILD_ACTION)))
    action->m_sigClick.connect(this, [this] { OnUseSkill(); });
  CPetConjureAfterListener::Get().StartListen();
  EnableShowEvents();
  if (!IsSmallLayout()) MoveWindow(90, 168);
  return 1;
}

int CPetSkillBarWnd::OnEvent(int eventId, int p1, int) {
  IVaskel* vaskel = Manager();
  switch (eventId) {
    case EVENT_USE_SKILL:
      OnUseSkill();
      break;
    case EVENT_FILL:
      if (!vaskel) break;
      if (p1 == 0) {
        vaskel->ShowWnd(WND_PETSKILLBAR, SHOW_MODE_HIDE);
      } else if (FillFromCurrentPet()) {
        vaskel->ShowWnd(WND_PETSKILLBAR, SHOW_MODE_SHOW);
        vaskel->SendEvent(WND_WORLDMAP, kWorldMapToTop, 1, 0);
        vaskel->SendEvent(WND_FAMILYMAP, kMapsToTop, 1, 0);
        vaskel->SendEvent(WND_POWERMAP, kMapsToTop, 1, 0);
      }
      break;
    case EVENT_SHOW_NOTICE:
      // The potential message is listened to only while the bar shows, as it serves only to hide
      // it.
      if (p1 == 1) {
        m_cells->UpdateMasks(1);
        m_registrations.AddActionListener(this, PZUV_PETPOTENTIAL, kListenKind, GameData(),
                                          "CPetBaseInfoPart::PetpotentualUpdate");
        m_bBusy = false;
      } else {
        m_cells->UpdateMasks(0);
        m_registrations.UnregisterActionListener(this, PZUV_PETPOTENTIAL, kListenKind, GameData());
      }
      break;
    default:
      break;
  }
  return 1;
}

void CPetSkillBarWnd::OnAction(IAction* action) {
  int size = 0;
  const u8* data = action ? static_cast<const u8*>(action->GetData(&size)) : nullptr;
  if (data && size > 0 && data[0] == PETPOTENTIAL_RECALLED) OnEvent(EVENT_FILL, 0, 0);
}

int CPetSkillBarWnd::FillFromCurrentPet() {
  const void* record = RecordOf(GetCurrentPetInfo());
  if (!record) return 0;
  const int found = m_cells->LoadManualSkill(record);
  // Refreshes even when no skill was found, so the cells do not keep the previous pet's skill.
  m_cells->RefreshCells(-1);
  return found;
}

void CPetSkillBarWnd::OnUseSkill() {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // A second use while the skill cursor is up cancels it instead of starting another.
  if (vaskel->GetCursorKind() == CURSOR_KIND_PET_SKILL) {
    vaskel->ResetCursor();
    return;
  }
  // Reference counted: released here only if Create fails, otherwise handed over with the cursor.
  // A missing loader means a null image, but the use still starts.
  auto* use = new CPetUseSkill();
  if (!use->Create()) {
    use->Release();
    return;
  }
  CImageLoader* loader = CImageLoader::GetInstance();
  vaskel->SetCursorImage(loader ? loader->LoadImageA(kAttackCursor) : nullptr, use);
}
