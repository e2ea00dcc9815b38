/*
 * Feeds the base pages from a record passed by pointer in an event instead of from the player's
 * own pets. TakeOtherRecord copies that record for a page, and IsHide picks out the notice on
 * which a page empties itself. The skill page also binds a package by id to the equipment cells of
 * its base class; it passes its events on to the base, which makes the cell managers, so a package
 * event before that does nothing.
 */
#include "pets/PetOtherParts.h"

#include <climits>

#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "pets/PetSkillViewBoxMgr.h"
#include "pets/PetUtility.h"

namespace {

const char kExtraPropFailed[] = "pExtraProp调用失败。";
constexpr u32 kPackageCells = 13;

bool IsHide(int evt, int p1) { return evt == EVENT_SHOW_NOTICE && p1 != 1; }

}  // namespace

// With p1 0 or another event the result is false and the copy keeps its former record. The pointer
// in p1 has to be valid only during the call.
bool TakeOtherRecord(int evt, int p1, SPetRecordCopy* copy) {
  if ((evt != EVENT_OTHER_RECORD && evt != EVENT_OTHER_SHOW) || !p1) return false;
  copy->Take(reinterpret_cast<const void*>(intptr_t(p1)));
  return true;
}

int CPetAdvancePart_Other::OnEvent(int evt, int p1, int) {
  SPetRecordCopy record;
  if (TakeOtherRecord(evt, p1, &record)) {
    ShowIdentity(record.Get());
    ShowPicture();
  } else if (IsHide(evt, p1)) {
    Clear();
  }
  return 1;
}

// ---- page 6: only the five attributes -----------------------------------------------------------

int CPetBaseInfoPart_Other::Create(COrlithHelper*, XWindow*, IResObject*, int) {
  for (int i = 0; i < LABELS; ++i) m_labels[i] = m_pOwner->FindWindowByID(CHILD_FIRST_ATTR + i);
  for (int i = 0; i < ATTR_LABELS; ++i) m_attrs[i] = m_labels[i];
  return 1;
}

int CPetBaseInfoPart_Other::OnEvent(int evt, int p1, int) {
  // A record fills the first ATTR_LABELS labels, while hiding sets all LABELS of them to 0.
  if (TakeOtherRecord(evt, p1, &m_record)) {
    for (int i = 0; i < ATTR_LABELS; ++i)
      if (m_attrs[i]) SetNumberText(m_attrs[i], AttrOfLabel(m_record.Get(), i));
  } else if (IsHide(evt, p1)) {
    for (XWindow* w : m_labels) petpage::SetText(w, "0");
  }
  return 1;
}

// ---- page 7 -------------------------------------------------------------------------------------

int CPetExtraPropPart_Other::OnEvent(int evt, int p1, int) {
  if (TakeOtherRecord(evt, p1, &m_record))
    ShowOther(m_record.Get());
  else if (IsHide(evt, p1))
    Clear();
  return 1;
}

// Passes zeros to the computation where ComputeExtraProps lets B fill them. The record's own
// values are shown first, so they stay up when the computation gives null and only the message
// follows.
void CPetExtraPropPart_Other::ShowOther(const void* r) {
  ShowRecordValues(r);
  IDataCenter* center = DataCenter();
  i32 values[petpage::kExtraValues] = {};
  const i32* computed =
      center ? center->GetSoulExtraPropA(r, values, center->GetSoulExtraPropC(petrecord::U8(r, PET_ADVANCE_STAGE)))
             : nullptr;
  if (!computed) {
    ShowSystemMsgCut(kExtraPropFailed, 21);
    return;
  }
  ShowProps(computed, INT_MIN);
}

// ---- page 2: the skills and the war soul's own equipment package ----------------------------------

CPetSkillPart_Other::~CPetSkillPart_Other() = default;

int CPetSkillPart_Other::Create(COrlithHelper*, XWindow*, IResObject*, int) {
  m_pGrowth = m_pOwner->FindWindowByID(CHILD_GROWTH);
  return 1;
}

int CPetSkillPart_Other::OnEvent(int evt, int p1, int p2) {
  if (TakeOtherRecord(evt, p1, &m_record)) {
    const void* r = m_record.Get();
    petpage::SetText(m_pGrowth, CPetUtility::GetGradeName(petrecord::U8(r, PET_GROWTH_GRADE)));
    if (m_pSkills) {
      m_pSkills->UpdateMasks(0);
      m_pSkills->LoadSkills(r);
      m_pSkills->RefreshCells(-1);
      m_pSkills->UpdateMasks(1);
    }
  } else if (evt == EVENT_OTHER_PACKAGE) {
    BindPackage(u32(p1));
  } else if (evt == EVENT_CELLS_CHANGED) {
    if (m_pPackage && m_pEquip) m_pEquip->RefreshCells(-1);
  } else if (IsHide(evt, p1)) {
    petpage::SetText(m_pGrowth, "");
    UnbindPackage();
  }
  return CPetSkillPart::OnEvent(evt, p1, p2);
}

// Creates the package, with 13 cells, only when the host has none of this id. m_pPackage is set
// only once there is a package, and UnbindPackage goes by it to pair EndUse with BeginUse.
void CPetSkillPart_Other::BindPackage(u32 packageId) {
  IPackageService* packages = g_pGameHost ? g_pGameHost->GetPackageService() : nullptr;
  if (!m_pEquip || !packages) return;
  IItemContainer* package = packages->GetPackage(packageId);
  if (!package) {
    CPackageDesc desc;
    desc.dwPackageId = packageId;
    desc.dwCellCount = kPackageCells;
    desc.dwFlagA = 0;
    desc.dwFlagB = 0;
    desc.dwMode = 2;
    package = packages->CreatePackage(&desc, int(sizeof desc));
  }
  if (!package) return;
  m_pPackage = package;
  package->BeginUse();
  m_pEquip->SetContainer(package);
  m_pEquip->AttachWindow(m_pOwner->GetID());
  m_pEquip->RefreshCells(-1);
}

void CPetSkillPart_Other::UnbindPackage() {
  if (!m_pPackage) return;
  if (m_pEquip) {
    // Detaches while the container is still set, since the owner's removal reaches only a bound
    // container. The refresh after SetContainer(nullptr) empties the cells.
    m_pEquip->DetachWindow(m_pOwner->GetID());
    m_pEquip->SetContainer(nullptr);
    m_pEquip->RefreshCells(-1);
  }
  m_pPackage->EndUse();
  m_pPackage = nullptr;
}
