/*
 * Drives the research of one skill item: it shows the item's attributes and price, and sends the
 * request. EVENT_SHOW_NOTICE leads to the page's OnShown or OnHidden, while StartResearchContainer
 * and StopResearchContainer bind and free the work skill's container. Container updates reach
 * RefreshLines, which ends in ShowPrice, and a change of a pay or protect box leads there as well.
 * A click runs OnResearch, which sends at once or asks first when a high value is unprotected.
 */
#include "metasoul/EudemonResearchBase.h"

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonHelpers.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

namespace {

constexpr int kActorKind = 3, kContainerKind = 7;
const char kPriceLabel[] = "本次研究花费：";

}  // namespace

// Gone while shown, the research container's listener goes with the holder; the
// container itself is left as it is.
CEudemonResearchBase::~CEudemonResearchBase() { m_blank.Release(); }

bool CEudemonResearchBase::CreatePage(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                                      const std::function<bool(COrlithHelper*, IResObject*, int, bool*)>& grid) {
  // The page's own grid gets the first pick of each ItemViewBox; only a child it declines becomes
  // a research cell.
  auto own = [this, helper, &grid](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    if (grid(helper, sub, index, ok)) return *ok ? NotMade() : this;
    auto* cell = new CViewBoxButtonBase();
    if (!cell->Create(helper, this, sub, index)) {
      // The cell has not been handed to m_research yet, so it must be released here.
      cell->Release();
      *ok = false;
      return this;
    }
    m_research.AddCell(cell);
    return NotMade();
  };
  return res && CreateWithChildren(helper, parent, res, wndId, own);
}

bool CEudemonResearchBase::FindPageChildren(bool setPriceLabel) {
  m_pResearch = Require<XButton>(m_setup.researchId);
  m_pClose = Require<XButton>(m_setup.closeId);
  for (int k = 0; k < 3; ++k) m_money[k] = Require<XWindow>(m_setup.firstMoneyId + k);
  m_pWenCoins = Require<XWindow>(m_setup.wenCoinsId);
  m_pSilver = Require<XWindow>(m_setup.silverId);
  m_pPayGold = Require<XCheckBox>(m_setup.payGoldId);
  m_pPaySilver = Require<XCheckBox>(m_setup.paySilverId);
  for (int k = 0; k < 5; ++k) {
    m_lines[k] = Require<XWindow>(m_setup.firstLineId + k);
    m_protects[k] = Require<XCheckBox>(m_setup.firstProtectId + k);
  }
  m_pPrice = Require<XWindow>(m_setup.priceId);
  // All lookups stand before this check, because the lines after it and the other methods use the
  // pointers without testing them.
  if (!RequiredFound()) return false;
  m_pResearch->m_sigClick.connect(this, [this] { OnResearch(); });
  m_pClose->m_sigClick.connect(this, [this] { CloseAll(); });
  m_pPayGold->SetState(0);
  m_pPaySilver->SetState(0);
  m_pPayGold->m_sigState.connect(this, [this](int s) { OnPayChanged(m_pPayGold, m_pPaySilver, s); });
  m_pPaySilver->m_sigState.connect(this, [this](int s) { OnPayChanged(m_pPaySilver, m_pPayGold, s); });
  for (int k = 0; k < 5; ++k) {
    m_protects[k]->SetState(0);
    m_lines[k]->SetWindowTextA("");
    m_protects[k]->m_sigState.connect(this, [this](int) { ShowPrice(CountProtected()); });
  }
  if (setPriceLabel) m_pPrice->SetWindowTextA(kPriceLabel);
  m_blank.Load("Eudemon\\Blank.bmp");
  return true;
}

int CEudemonResearchBase::OnEvent(int eventId, int p1, int p2) {
  if (!GameData()) return 0;
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        HideOtherEudemonWnds(WND_EUDEMON_RESEARCH_TAB);
        OnShown();
      } else {
        m_registrations.UnregisterUpdateListener(this, PZUV_ACTORUPDATE, kActorKind, GameData());
        OnHidden();
        // Comes after OnHidden, so the page's own hiding step still finds the research cell bound
        // to its container.
        StopResearchContainer();
        m_nPrice = 0;
      }
      break;
    // Rewrites the lines of cell 0 but keeps the player's protect ticks while an item lies there;
    // a container update passes true instead and clears them.
    case EVENT_LINES: {
      const int first = 0;
      RefreshLines(&first, 1, false);
      break;
    }
    default:
      break;
  }
  return 1;
}

void CEudemonResearchBase::OnUpdate(IUpdateEvent* e) {
  if (!e) return;
  if (e->GetMsgId() == PZUV_ACTORUPDATE) {
    OnActorUpdate(static_cast<IGameData*>(const_cast<void*>(e->GetSource())));
  } else if (e->GetMsgId() == PZUV_PACKAGEUPDATE) {
    const int first = 0;
    RefreshLines(&first, 1, true);
  }
}

void CEudemonResearchBase::RefreshMoney(IGameData* source) {
  ShowEudemonMoney(source, m_money, m_pWenCoins, m_pSilver);
}

// Registers the actor update, binds the research container, resets the boxes.
void CEudemonResearchBase::StartResearchContainer() {
  // Takes away an earlier registration first, so that two shows in a row do not stack a second
  // one.
  m_registrations.RemoveListener(static_cast<IUpdateListener*>(this), PZUV_ACTORUPDATE);
  m_registrations.AddUpdateListener(this, PZUV_ACTORUPDATE, kActorKind, GameData(), "CPackageWnd::RegActorUpdate");
  // Every show starts the container anew, as every hide stops it.
  if (IItemContainer* container = ResearchContainer()) {
    container->BeginUse();
    container->AttachWindow(m_setup.wndId);
    m_research.SetContainer(container);
    m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, container, m_setup.containerTag);
    // Kept so that StopResearchContainer can still let go of it when the work skill no longer
    // answers with a container.
    m_pResearchContainer = container;
  }
  ResetBoxes();
}

// Every hide stops the work skill's container, started or not; one kept from a show
// that the work skill no longer answers is still let go.
void CEudemonResearchBase::StopResearchContainer() {
  IItemContainer* container = ResearchContainer();
  if (!container) container = m_pResearchContainer;
  if (!container) return;
  container->EndUse();
  container->DetachWindow(m_setup.wndId);
  m_research.SetContainer(nullptr);
  m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, container);
  m_pResearchContainer = nullptr;
}

IItemContainer* CEudemonResearchBase::ResearchContainer() {
  IWorkSkill* skill = GetWorkSkill(kWorkSkill);
  return skill && ClientHelper() ? skill->GetContainer() : nullptr;
}

void CEudemonResearchBase::ResetBoxes() {
  m_pPayGold->SetState(1);
  m_pPaySilver->SetState(0);
  for (XCheckBox* box : m_protects) box->SetState(0);
  m_nPrice = 0;
  EnableButtons(true);
}

void CEudemonResearchBase::EnableButtons(bool on) {
  m_pResearch->SetEnabled(on ? TRUE : FALSE);
  m_pClose->SetEnabled(on ? TRUE : FALSE);
}

void CEudemonResearchBase::CloseAll() {
  if (IVaskel* vaskel = Manager()) {
    vaskel->ShowWnd(WND_EUDEMON_RESEARCH_TAB, SHOW_MODE_HIDE);
    vaskel->ShowWnd(WND_EUDEMON_RESEARCH_DEPOT, SHOW_MODE_HIDE);
    vaskel->ShowWnd(WND_EUDEMON_RESEARCH, SHOW_MODE_HIDE);
  }
}

// A band excludes its lower bound and includes its upper one. With bounds 0, 10, 20, 30, 40, 50
// the value 10 is in band 1, 11 in band 2 and 50 in band 5. A value at or below the first bound,
// or above the last, falls back to band 1.
int CEudemonResearchBase::BandOf(const SEudemonAttrDef& def, int value) {
  for (int q = 1; q <= 5; ++q)
    if (def.bands[q - 1] < value && value <= def.bands[q]) return q;
  return 1;
}

std::string CEudemonResearchBase::AttrLine(const SEudemonAttrDef& def, int value, int* band) {
  *band = value == def.bands[5] ? 0 : BandOf(def, value);
  const std::string name = FieldText(def.name);
  // When whole is 0 the value counts hundredths of a percent: 1250 with bounds 100 and 2000 prints
  // as 12.5%(1.0%-20.0%). Otherwise the numbers are printed as they are.
  if (def.whole == 0)
    return StrFormatCut(511, "%s%.1f%%(%.1f%%-%.1f%%)", name.c_str(), value / 100.0, def.bands[0] / 100.0,
                        def.bands[5] / 100.0);
  return StrFormatCut(511, "%s%u(%u-%u)", name.c_str(), u32(value), u32(def.bands[0]), u32(def.bands[5]));
}

// Band 0, which AttrLine gives for the maximum, has the same colour as band 5, and bands 2 and 3
// share one too. A band outside 0 to 5 takes the colour of band 0.
uint16_t CEudemonResearchBase::BandColour(int band) {
  static const WPixel kColours[6] = {{156, 65, 225}, {255, 248, 144}, {0, 255, 0},
                                     {0, 255, 0},    {10, 101, 251},  {156, 65, 225}};
  return kColours[band >= 0 && band <= 5 ? band : 0];
}

void CEudemonResearchBase::RefreshLines(const int* cells, int count, bool reset) {
  if (!ClientHelper() || !cells) return;
  for (int c = 0; c < count; ++c) {
    m_research.RefreshCells(cells[c]);
    IViewBoxItem* item = m_research.GetCellItem(cells[c]);
    if (!item) {
      for (int k = 0; k < 5; ++k) {
        m_lines[k]->SetWindowTextA("");
        m_lines[k]->SetVisible(FALSE);
        m_protects[k]->SetVisible(FALSE);
      }
      m_pPrice->SetWindowTextA(kPriceLabel);
      continue;
    }
    SEudemonSkillItem skill;
    IEudemonTable* table = EudemonTable();
    if (!ReadEudemonSkill(item, false, &skill) || skill.Grade() < 1 || !table) return;
    // Slot k ties together attribute k, line k, protect box k and field 3 + k of the request. A
    // skipped attribute therefore leaves a gap and must not move the later ones up.
    for (int k = 0; k < EUDEMON_ATTRS; ++k) {
      const SEudemonAttrDef* attr = table->GetAttrDef(skill.def.attrIds[k]);
      const int value = skill.data.values[k];
      if (!attr || value <= 0) continue;
      int band;
      m_lines[k]->SetWindowTextA(AttrLine(*attr, value, &band).c_str());
      // A reset brings the pair back after an empty cell hid it, and drops ticks that were made
      // for the previous contents.
      if (reset) {
        m_lines[k]->SetVisible(TRUE);
        m_protects[k]->SetVisible(TRUE);
        m_protects[k]->SetState(0);
      }
      m_lines[k]->SetForeColor(BandColour(band));
    }
  }
  // Must follow the loop: -1 makes ShowPrice count the protect boxes, whose visibility and ticks
  // may have just changed.
  ShowPrice(-1);
}

int CEudemonResearchBase::CountProtected() const {
  int n = 0;
  // A tick on a hidden box does not count, so it adds nothing to the price.
  for (XCheckBox* box : m_protects) n += box->IsVisible() && box->GetState() ? 1 : 0;
  return n;
}

void CEudemonResearchBase::ShowPrice(int protectedCount) {
  IViewBoxItem* item = m_research.GetCellItem(0);
  SEudemonSkillItem skill;
  if (!ReadEudemonSkill(item, true, &skill)) return;
  const int n = protectedCount < 0 ? CountProtected() : protectedCount;
  const bool gold = m_pPayGold->GetState() != 0;
  const int* surcharge = gold ? skill.def.surchargeGold : skill.def.surchargeSilver;
  // The surcharge entry is the total for n protected attributes, not a price for each one. With a
  // base of 1000 and surcharges 100, 250 and so on, two ticks cost 1000 + 250 = 1250. With no tick
  // the base stands alone.
  m_nPrice = (gold ? skill.def.researchGold : skill.def.researchSilver) + (n > 0 && n <= 5 ? surcharge[n - 1] : 0);
  m_pPrice->SetWindowTextA(
      StrFormatCut(255, gold ? "本次研究花费：%d金币" : "本次研究花费：%d官银/文钱", m_nPrice).c_str());
}

void CEudemonResearchBase::OnPayChanged(XCheckBox* changed, XCheckBox* other, int state) {
  // The two boxes act as a pair of which one is chosen: clicking the chosen box off turns it on
  // again, and choosing one clears the other.
  if (state == 0) changed->SetState(1);
  other->SetState(0);
  ShowPrice(CountProtected());
}

// The out parameters are written only once the distance and payment checks have passed, so callers
// may use them only after true. Both OnResearch and SendResearch call this, as things can change
// while the question is open.
bool CEudemonResearchBase::ResearchReady(IWorkSkill** skill, IItemContainer** container) {
  if (!GameData() || !IsNearEudemonNpc()) return false;
  if (!m_pPayGold->GetState() && !m_pPaySilver->GetState()) return false;
  *skill = GetWorkSkill(kWorkSkill);
  *container = *skill ? (*skill)->GetContainer() : nullptr;
  if (!*container) return false;
  if (!(*container)->GetItem(0)) {
    const char text[] = "请放入1个待研究的守护神技能物品";
    ShowSystemMsg(text, int(sizeof text));
    return false;
  }
  return true;
}

void CEudemonResearchBase::OnResearch() {
  IWorkSkill* skill;
  IItemContainer* container;
  if (!ResearchReady(&skill, &container)) return;
  IEudemonTable* table = EudemonTable();
  int count = 0;
  std::string warning;
  for (int c = 0; c < m_research.GetCellCount(); ++c) {
    IViewBoxItem* item = m_research.GetCellItem(c);
    if (!item) continue;
    SEudemonSkillItem read;
    if (!table || !ReadEudemonSkill(item, false, &read) || read.Grade() < 1) return;
    for (int k = 0; k < EUDEMON_ATTRS; ++k) {
      const SEudemonAttrDef* attr = table->GetAttrDef(read.def.attrIds[k]);
      const int value = read.data.values[k];
      if (!attr || value <= 0) continue;
      // Uses BandOf and not AttrLine's band, so a value at its maximum counts as band 5 here and
      // is warned about, although AttrLine reports it as 0.
      const int band = BandOf(*attr, value);
      if ((band != 4 && band != 5) || m_protects[k]->GetState()) continue;
      ++count;
      const std::string name = FieldText(attr->name);
      // The first high value is named with its number; from the second on, the general text about
      // several attributes replaces it.
      if (count == 1 && attr->whole == 0)
        warning = StrFormatCut(255, "本次技能研究中的属性：%s%.1f%%已经达到了一个较大的数值，研究后该属性会发生随机的变化，是否确认研究",
                               name.c_str(), value / 100.0);
      else if (count == 1)
        warning = StrFormatCut(255, "本次技能研究中的属性：%s%u已经达到了一个较大的数值，研究后该属性会发生随机的变化，是否确认研究",
                               name.c_str(), u32(value));
      else
        warning = "本次技能研究中的属性：多个属性已经达到了一个较大的数值，研究后该属性会发生随机的变化，是否确认研究";
    }
  }
  if (count == 0) {
    SendResearch();
    return;
  }
  // Must come before the question is asked, or the event would close the new box as well.
  DropOpenMessageBoxes();
  // Both buttons stay off while the question is open, so a second click cannot ask again or close
  // the windows through the close button.
  EnableButtons(false);
  m_question.AskMessage(MakeAnswer([this](int result, int, int) {
                          if (result == 1) SendResearch();
                          if (result == 0 || result == 1) EnableButtons(true);
                        }),
                        warning.c_str(), 1, 2, 0, 0, kConfirmTag);
}

void CEudemonResearchBase::SendResearch() {
  IWorkSkill* skill;
  IItemContainer* container;
  if (!ResearchReady(&skill, &container)) return;
  // The record is 15 u32 fields, zero unless set below: field 0 is 0 for gold and 1 for silver,
  // and fields 3 to 7 are the protect flags of slots 0 to 4. Ticking only the second box sets
  // field 4.
  u32 record[kRecordSize / 4] = {};
  record[0] = m_pPayGold->GetState() ? 0 : 1;
  for (int k = 0; k < 5; ++k) record[3 + k] = m_protects[k]->GetState() ? 1 : 0;
  skill->Request(record, kRecordSize);
}
