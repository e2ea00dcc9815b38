#include "refine/InlayWnd.h"

#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "refine/RefineWnd.h"

namespace {

constexpr u8 kInlaySkill = 6;  // the answer always goes to the inlay work skill itself

}  // namespace

// Notes that the extract question came back answered before the window's own answer runs.
class CInlayWnd::CExtractAnswer : public CAnswer {
 public:
  CExtractAnswer(CInlayWnd* wnd, std::unique_ptr<CAnswer> inner) : m_pWnd(wnd), m_inner(std::move(inner)) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override {
    m_pWnd->m_bExtractAsked = false;
    return m_inner->OnMsgBoxResult(wndId, result, param, checked);
  }

 private:
  CInlayWnd* m_pWnd;
  std::unique_ptr<CAnswer> m_inner;
};

CInlayWnd::CInlayWnd() : CWorkSkillCraftWnd(kCells) {}

int CInlayWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateCraft(helper, parent, res, wndId, CHILD_CLOSE, CHILD_INSERT, CHILD_TITLE)) return 0;
  m_pExtract = Require<XButton>(CHILD_EXTRACT);
  RequireProficiency(CHILD_PROFICIENCY);
  m_pSecondTitle = Require<XWindow>(CHILD_SECOND_TITLE);
  if (!RequiredFound()) return 0;
  m_pConfirm->m_sigClick.connect(this, [this] { OnInsert(); });
  m_pExtract->m_sigClick.connect(this, [this] { OnExtract(); });
  EnableShowEvents();
  return 1;
}

int CInlayWnd::OnEvent(int eventId, int p1, int p2) {
  if (OnCraftEvent(eventId, p1, p2)) return 0;
  if (eventId == EVENT_SHOW_NOTICE) __OnShow(p1 == 1);
  return 0;
}

void CInlayWnd::__OnShow(int show) {
  if (!ClientHelper()) return;
  // A question the box dropped unanswered must not leave the extract button disabled
  // for good; one still open, or answered, keeps the button as its answer left it.
  if (show && m_bExtractAsked && !m_extractQuestion.IsPending()) {
    m_bExtractAsked = false;
    m_pExtract->SetEnabled(1);
  }
  IWorkSkill* skill = OwnSkill();
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  // Bound without the base's note: a destroyed inlay window leaves the container to the
  // host.
  UseCraftContainer(container, GetID(), &m_cells, show);
  if (container && show) {
    SetTitle(WorkSkillLevelDef(skill));
    ShowLevel();
  }
  if (!show) ClearCellImages();
}

void CInlayWnd::OnInsert() {
  IWorkSkill* skill = GetWorkSkill(u8(GetWorkSkillID()));
  u32 op = OP_INSERT;
  if (skill) skill->Request(&op, sizeof op);
}

void CInlayWnd::ShowLevel() {
  if (!GameData()) return;
  IWorkSkill* skill = GetWorkSkill(u8(GetWorkSkillID()));
  if (!skill) return;
  ShowProficiency(m_pProficiency, skill);
  m_pProficiency->SetVisible(1);
}

void CInlayWnd::OnExtract() {
  AskExtract(MakeAnswer([this](int result, int, int) { OnExtractAnswer(result); }));
}

void CInlayWnd::AskExtract(std::unique_ptr<CAnswer> answer) {
  IWorkSkill* skill = Manager() ? GetWorkSkill(u8(GetWorkSkillID())) : nullptr;
  u32 op = OP_EXTRACT;
  if (!skill || !skill->CanRequest(&op, sizeof op)) return;
  m_bExtractAsked = true;
  m_extractQuestion.AskMessage(std::make_unique<CExtractAnswer>(this, std::move(answer)), kInlayExtractQuestion, 1, 2,
                               0);
  m_pExtract->SetEnabled(0);
}

void CInlayWnd::OnExtractAnswer(int result) {
  if (result == 0) {
    m_pExtract->SetEnabled(1);
    return;
  }
  if (result != 1) return;
  IWorkSkill* skill = GetWorkSkill(kInlaySkill);
  if (!skill) return;
  u32 op = OP_EXTRACT;
  skill->Request(&op, sizeof op);
  m_pExtract->SetEnabled(1);
}
