/*
 * Lets the player pick a pet from a list and asks work skill 27 to teach it a skill. Showing the
 * window refills the list, a selection writes the pet's name and race to two labels, and the learn
 * button checks the selection before it puts a question. After a yes, SendLearnRequest collects
 * the key through the window's own event 1, so the soullearn helpers need just a window id and a
 * skill type and hold no window state.
 */
#include "pets/workskill/PetLearnSkillWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XListBox.h"

namespace soullearn {

void ShowNameAndRace(XWindow* name, XWindow* race, const void* record) {
  name->SetWindowTextA(petrecord::Name(record).c_str());
  // Without a data center or a record for this kind and rank the race label keeps the text it had;
  // the name is written either way.
  IDataCenter* dc = DataCenter();
  const auto* def = dc ? static_cast<const SSoulAdvanceDef*>(dc->GetSoulAdvanceDef(
                             petrecord::U8(record, PET_KIND), petrecord::U8(record, PET_RANK)))
                       : nullptr;
  if (def) race->SetWindowTextA(FieldText(def->name).c_str());
}

void ShowCaptions(XWindow* name, XWindow* race) {
  name->SetWindowTextA("战魂昵称");
  race->SetWindowTextA("战魂种族");
}

bool IsSummoned(const SGuid* key) {
  IPetInfo* current = GetCurrentPetInfo();
  if (!current) return false;
  const SGuid currentKey = petrecord::Key(RecordOf(current));
  return CPetUtility::IsSameKey(key, &currentKey);
}

void SendLearnRequest(int wndId, u8 type, bool withCell) {
  SSoulSkillLearnRequest request;
  // The handler writes the key straight into the request, whose first member it is, so the event
  // must be handled before SendEvent returns. The address travels as an int and has to fit one.
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(wndId, 1, int(reinterpret_cast<intptr_t>(&request)),
                      withCell ? int(reinterpret_cast<intptr_t>(&request.cell)) : 0);
  // Set after the event, so the byte behind the key goes out as 0 whatever the handler wrote
  // there.
  request.zero = 0;
  IWorkSkill* skill = LoadWorkSkillOrSay(type);
  // Returning before the hide leaves the window open for another try.
  if (!skill) return;
  skill->Request(&request, sizeof request);
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(wndId, SHOW_MODE_HIDE);
}

}  // namespace soullearn

int CPetLearnSkillWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateFrame(helper, parent, res, wndId, CHILDREN_WITH_CELLS)) return 0;
  m_pets.Attach(Require<XListBox>(CHILD_LIST));
  auto* learn = Require<XButton>(CHILD_LEARN);
  m_pName = Require<XWindow>(CHILD_NAME);
  m_pRace = Require<XWindow>(CHILD_RACE);
  auto* rules = Require<XChat>(CHILD_RULES);
  // One test covers the Require calls above, and it comes before the first of those pointers is
  // used.
  if (!RequiredFound()) return 0;
  m_pets.List()->m_sigSelChanged.connect(this, [this](int) { OnSelChange(); });
  learn->m_sigClick.connect(this, [this] { OnLearn(); });
  ConnectClose(CHILD_CLOSE);
  ConnectClose(CHILD_CLOSE2);
  auto* line = new XItemText;
  line->SetText("同一技能高级一定会取代低级，所修炼的新魂技可能会替代某一已修炼的魂技。");
  line->SetTextColor(RGB565(255, 255, 255));
  if (ITTFont* font = GetFont()) line->SetFont(font);
  // An accepted line is left to the container; a refused one still belongs to this method and is
  // deleted.
  if (!rules->GetItemContainer()->AddItem(line, 1, 0, 2)) delete line;
  EnableShowEvents();
  return 1;
}

void CPetLearnSkillWnd::OnShowChanged(int shown) {
  if (shown) m_pets.Refill();
  CPetWorkSkillWnd::OnShowChanged(shown);
}

int CPetLearnSkillWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_PETLEARNSKILL_1) {
    const SGuid* key = m_pets.Selected();
    if (auto* out = reinterpret_cast<u8*>(intptr_t(p1)); out && key) memcpy(out, key, sizeof *key);
  }
  // On hide (p1 is 0) the captions return, so the next show does not start with the last pet's
  // name. The base still gets the event below and runs OnShowChanged.
  if (eventId == EVENT_SHOW_NOTICE && p1 == 0) soullearn::ShowCaptions(m_pName, m_pRace);
  return CPetWorkSkillWnd::OnEvent(eventId, p1, p2);
}

void CPetLearnSkillWnd::OnSelChange() {
  const SGuid* key = m_pets.Selected();
  IPetData* pets = GetPetData();
  if (!key || !pets) return;
  // The stored record: the summoned pet's is read as the others are.
  if (const void* record = RecordOf(pets->GetPetInfo(key))) soullearn::ShowNameAndRace(m_pName, m_pRace, record);
}

void CPetLearnSkillWnd::OnLearn() {
  const SGuid* key = m_pets.Selected();
  if (!key) return (void)ShowSystemMsgCut("请选择要学习技能的战魂。", 64);
  if (soullearn::IsSummoned(key)) return (void)ShowSystemMsgCut("请收回要学习魂技的战魂。", 64);
  // The answer carries no key: event 1 reads the list's selection at the moment of the yes.
  Confirm("战魂学习魂技，会有概率替换已学魂技。是否要继续?", [](int result) {
    if (result == 1) soullearn::SendLearnRequest(WND_PET_LEARN_SKILL, 27, false);
  });
}
