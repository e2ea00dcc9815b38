// The base of the war-soul work-skill windows (reset, soul guide, skill learning,
// advanced soul skills, conversion into an inner elixir): the window is bound to the
// host's work skill of its id, shows that skill's input cells laid out from the layout
// and keeps them in step with the skill's container while it is shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/ItemBoxViewBoxMgr.h"
#include "core/EventWnd.h"
#include "core/Utility.h"

class XListBox;

// "ViewBoxArrage" of a "GuiYuanVB" child: five i32.
struct SViewBoxArrage {
  i32 count = 0;
  i32 left = 0;
  i32 top = 0;
  i32 space = 0;
  i32 columns = 0;
};
static_assert(sizeof(SViewBoxArrage) == 20, "arrangement layout");

// A pet list whose rows keep their own copy of each pet's key: the host replaces the
// keys it hands out on its next GetPetKeys.
class CPetKeyList {
 public:
  void Attach(XListBox* list) { m_pList = list; }
  XListBox* List() const { return m_pList; }
  // Without pet data the rows stay; otherwise a row (name, key) for every pet with a
  // record that keep accepts (null: every pet).
  void Refill(const std::function<bool(const void* record)>& keep = nullptr);
  // The key of the selected row, null without a selection.
  const SGuid* Selected() const { return At(SelectedRow()); }
  const SGuid* At(int row) const;
  int SelectedRow() const;

 private:
  XListBox* m_pList = nullptr;
  std::vector<SGuid> m_keys;
};

class CPetWorkSkillWnd : public CEventGeneralWnd {
 public:
  // Going deletes the cells only: the show broadcast stays on and the container open.
  ~CPetWorkSkillWnd() override { m_registrations.KeepShowEvent(GetID()); }

  virtual u8 GetWorkSkillId() = 0;
  virtual const char* GetWndName() = 0;
  virtual void OnShowChanged(int shown);
  virtual int CreateViewBoxes(COrlithHelper* helper, IResObject* res, const SViewBoxArrage& arrange);
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) = 0;

  int OnEvent(int eventId, int p1, int p2) override;
  int GetWndId() const { return m_nWndId; }
  CItemBoxViewBoxMgr& Cells() { return m_cells; }

 protected:
  // What a derived window makes of its layout children.
  enum ChildKinds : int { CHILDREN_PLAIN = 0, CHILDREN_WITH_CELLS = 1 };
  // Steps 1 to 3 of every derived Create: the window, the base part, the children
  // ("GuiYuanVB" ones become the input cells when asked; own, when given, makes the
  // types of the window's own). False when anything fails.
  bool CreateFrame(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, ChildKinds kinds,
                   const OwnChildMaker& own = nullptr);
  // The base part: stores the window id.
  int CreateBase(int wndId);

  int LoadWorkSkill();
  int OpenWorkSkill();
  void ClearCells();
  void RefreshCells(const int* cells, int count);
  // The last show or hide found the work skill.
  IWorkSkill* WorkSkill() const { return m_pWorkSkill; }
  // The manager's message box of the work-skill windows with a one-shot answer.
  void Confirm(const char* text, std::function<void(int result)> onAnswer, int checked = 0);
  void ConnectClose(int childId);
  void EnableButtons(std::initializer_list<XWindow*> buttons, bool enable);

  CPendingQuestion m_question;

 private:
  IWorkSkill* m_pWorkSkill = nullptr;
  IItemContainer* m_pContainer = nullptr;
  CItemBoxViewBoxMgr m_cells;
  int m_nWndId = -1;
};

// Texts of the work-skill windows that more than one uses.
extern const char kNoWorkSkillData[];  // "获取不到工作技能管理器。"
extern const char kNoWorkSkillFmt[];   // "获取不到ID为%d的工作技能。"
// Work skill type through service 14, with the two messages when missing; null
// silently without game data.
IWorkSkill* LoadWorkSkillOrSay(u8 type);
