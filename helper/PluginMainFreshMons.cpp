/*
 * Builds and runs the three sub-pages for automatic monster fighting: skill slots, the list of
 * monsters to attack, and options. Create makes the controls and sets m_made only after the whole
 * set succeeded; ShowSubPage and the input handlers check that flag before touching a control.
 * ShowSubPage hides everything, then shows one page filled from the settings store, and the
 * handlers write changes back to the store. The fighting itself is the host's auto-play, which
 * ToggleFight starts and stops.
 */
#include "helper/PluginMainFreshMons.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/PopupLists.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/SysLog.h"
#include "core/Utility.h"
#include "helper/GameHelperConfig.h"
#include "helper/PluginMainWnd.h"
#include "hud/TargetRimWnd.h"
#include "itemdesc/ToolTipLines.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XListBox.h"

namespace {

// The auto-play mode for fighting. Mode 2 is the one the pick-up task starts, and ToggleFight
// replaces it.
constexpr int kFightMode = 1;
constexpr int kKindMonster = 2;
constexpr char kNoSkill[] = "不使用任何技能";
constexpr char kStart[] = "开始刷怪";
constexpr char kStop[] = "结束刷怪";

// Layout children the page's controls come from.
enum : int {
  kResLabel = 69,
  kResSkillEdit = 70,
  kResSkillButton = 71,
  kResSkillList = 72,
  kResStart = 73,
  kResTargetEdit = 74,
  kResTargetList = 75,
  kResAdd = 77,
  kResDelete = 78,
  kResLevelUp = 79,
  kResSafeZone = 80,
  kResHotKey = 160,
};

struct SLabel {
  const char* text;
  int x, y, w, h;
  bool centred;
};
const SLabel kLabels[CPluginMainFreshMons::kLabelCount] = {
    {"☆", 70, 178, 30, 25, false},
    {"☆", 70, 350, 30, 30, false},
    {"☆", 70, 380, 30, 30, false},
    {"技能1", 90, 176, 60, 30, false},
    {"技能2", 90, 206, 60, 30, false},
    {"技能3", 90, 236, 60, 30, false},
    {"技能4", 90, 266, 60, 30, false},
    {"技能5", 90, 296, 60, 30, false},
    {"冷却时间越长的技能设置在越前面", 90, 370, 200, 30, true},
    {"会自动按照是否能释放的判断依次", 90, 390, 200, 30, true},
    {"使用技能1~技能5", 90, 410, 200, 30, true},
    {"设置快捷键____开关刷怪功能", 90, 350, 200, 30, true},
    {"☆", 70, 170, 30, 30, false},
    {"☆", 70, 370, 30, 30, false},
    {"只攻击列表中的目标", 100, 170, 150, 30, false},
    {"鼠标左键选择需要加入到列表的目标", 90, 370, 200, 30, true},
    {"后，点击“添加”按钮加入列表", 90, 390, 200, 30, true},
    {"☆", 70, 240, 30, 30, false},
    {"☆", 70, 300, 30, 30, false},
    {"经验满后自动升级", 150, 240, 100, 30, false},
    {"安全区是否刷怪", 150, 300, 100, 30, false},
};
// Index ranges into kLabels, one per sub-page: 0 to 11 for skills, 12 to 16 for targets, 17 to the
// end for options. Inserting a row in the table shifts the later ranges, so these must move with
// it.
constexpr int kSkillLabels = 12, kTargetLabels = 12, kTargetLabelsEnd = 17, kOptionLabels = 17;

CGameHelperConfig* Store() { return CGameHelperConfig::GetInstance(); }
int Value(int key) { return Store()->GetValue(key); }
IPacketHub* Hub() { return g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr; }

// x and y within the helper window.
void Place(XWindow* w, int x, int y, int width, int height) {
  XWindow* wnd = w ? w->GetParent() : nullptr;
  if (!wnd) return;
  RECT r;
  // The offsets are added to the parent's own position: with its left edge at 300, an x of 90
  // becomes 390. The sum is taken in 64 bits so that it cannot overflow before the clamp.
  wnd->GetWindowRect(&r);
  w->SetWindowPos(RectAtClamped(int64_t(r.left) + x, int64_t(r.top) + y, width, height));
}
void Show(XWindow* w, bool shown) {
  if (w) w->SetVisible(shown ? TRUE : FALSE);
}
std::string Text(XWindow* w) {
  char text[256] = {};
  if (w) w->GetWindowTextA(text, sizeof text);
  return text;
}

// Returns false from the function it stands in, so inside a lambda it ends only the lambda and the
// caller must pass the failure on. The do-while makes it one statement, usable after an if.
#define CHK_COND_LOG_RET(cond, text)                                                     \
  do {                                                                                   \
    if (!(cond)) {                                                                       \
      SysLog("ERROR!!! CHK_COND_LOG_RET, %s, at(%s,%d)", text, __FILE_NAME__, __LINE__); \
      return false;                                                                      \
    }                                                                                    \
  } while (0)

}  // namespace

// m_mainWnd is stored before MakeControls because BindStartButton reads it there. The controls
// hang on the main window's page parent; the parent argument is only checked for null.
void CPluginMainFreshMons::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, CPluginMainWnd* mainWnd) {
  if (!helper || !parent || !res || !mainWnd) return;
  m_mainWnd = mainWnd;
  if (!MakeControls(helper, mainWnd->GetPageParent(), res)) return;
  Place(hotKeyEdit, 177, 355, 15, 15);
  startButton->MoveWindow(0, -8);
  SetLabels();
  Show(labels[11], false);
  Show(labels[2], false);
  m_made = true;
}

// Every control in the layout's order, each a child of the helper window (parent); the first
// child missing or of the wrong type is logged and ends the making.
bool CPluginMainFreshMons::MakeControls(COrlithHelper* helper, XWindow* parent, IResObject* res) {
  // Raised before each use, so the first child gets id 101.
  int nSubWndIndex = 100;
  // Makes one child and checks its type number; a type of -1 skips the check, and typeText may
  // then be null. The out pointer is written only on success.
  auto make = [&](int index, int type, const char* typeText, XWindow** out) {
    IResObject* pSubResObject = res->GetSubObj(index);
    CHK_COND_LOG_RET(pSubResObject, "pSubResObject");
    XWindow* pWnd = helper->CreateXWindow(parent, pSubResObject, ++nSubWndIndex, nullptr);
    CHK_COND_LOG_RET(pWnd, "pWnd");
    if (type >= 0) CHK_COND_LOG_RET(pWnd->GetWindowType() == type, typeText);
    *out = pWnd;
    return true;
  };
  // Takes the class from the pointer being filled. The downcast relies on the type number that
  // make has checked, so number and pointer class must agree at each call.
  auto makeAs = [&](int index, int type, const char* typeText, auto** out) {
    XWindow* w = nullptr;
    if (!make(index, type, typeText, &w)) return false;
    *out = static_cast<std::remove_reference_t<decltype(**out)>*>(w);
    return true;
  };
  constexpr const char* kEditTest = "pWnd->GetWindowType() == WndTypeTrait<XEdit>::wndType";
  constexpr const char* kListTest = "pWnd->GetWindowType() == WndTypeTrait<XListBox>::wndType";
  constexpr const char* kButtonTest = "pWnd->GetWindowType() == WndTypeTrait<XButton>::wndType";
  constexpr const char* kCheckTest = "pWnd->GetWindowType() == WndTypeTrait<XCheckBox>::wndType";

  // The labels all come from the same layout child; SetLabels gives each its own text and place
  // later.
  for (XWindow*& label : labels)
    if (!make(kResLabel, -1, nullptr, &label)) return false;
  if (!makeAs(kResTargetEdit, WNDTYPE_EDIT, kEditTest, &targetEdit)) return false;
  if (!makeAs(kResHotKey, WNDTYPE_EDIT, kEditTest, &hotKeyEdit)) return false;
  if (!makeAs(kResTargetList, WNDTYPE_LISTBOX, kListTest, &targetList)) return false;
  if (!makeAs(kResStart, WNDTYPE_BUTTON, kButtonTest, &startButton)) return false;
  BindStartButton();
  if (!makeAs(kResAdd, WNDTYPE_BUTTON, kButtonTest, &addButton)) return false;
  if (!makeAs(kResDelete, WNDTYPE_BUTTON, kButtonTest, &deleteButton)) return false;
  addButton->m_sigClick.connect(this, [this] { OnTargetButton(0); });
  deleteButton->m_sigClick.connect(this, [this] { OnTargetButton(1); });
  if (!makeAs(kResLevelUp, WNDTYPE_CHECKBOX, kCheckTest, &levelUpCheck)) return false;
  if (!makeAs(kResSafeZone, WNDTYPE_CHECKBOX, kCheckTest, &safeZoneCheck)) return false;
  levelUpCheck->m_sigState.connect(this, [this](int state) { OnOptionCheck(0, state); });
  safeZoneCheck->m_sigState.connect(this, [this](int state) { OnOptionCheck(1, state); });
  for (int i = 0; i < kSlotCount; ++i) {
    FightSkillSlot& one = slots[i];
    if (!make(kResSkillEdit, -1, nullptr, &one.edit)) return false;
    IResObject* pSubResObject = res->GetSubObj(kResSkillButton);
    CHK_COND_LOG_RET(pSubResObject, "pSubResObject");
    // Made by hand and not through CreateXWindow, so a failed Create has to delete it here before
    // the logged return.
    auto* button = new CButtonEx;
    if (!button->Create(helper, parent, pSubResObject, ++nSubWndIndex)) {
      delete button;
      CHK_COND_LOG_RET(false, "one.btn->Create(pHelper, pMainWnd, pSubResObject, ++nSubWndIndex)");
    }
    one.btn = button;
    one.btn->m_nTag1 = i;
    // Rows are 30 apart: slot 2 has its edit and button at y 240.
    Place(one.edit, 140, 180 + 30 * i, 100, 20);
    Place(one.btn, 243, 180 + 30 * i, 30, 20);
    one.btn->m_sigClick.connect(this, [this, i] { OnSkillDrop(i); });
  }
  // A second pass, after the edits and buttons of all slots. An open list covers later rows: list
  // 0 spans y 200 to 260, over slots 1 and 2 at 210 and 240.
  for (int i = 0; i < kSlotCount; ++i) {
    if (!makeAs(kResSkillList, WNDTYPE_LISTBOX, kListTest, &slots[i].list)) return false;
    Place(slots[i].list, 140, 200 + 30 * i, 100, 60);
    slots[i].list->m_sigSelChanged.connect(this, [this, i](int row) { OnSkillSelected(row, i); });
  }
  return true;
}

// A click goes to the main window's handler, not straight to ToggleFight. The lambda keeps a copy
// of the pointer, so a later change of m_mainWnd would not reach it.
void CPluginMainFreshMons::BindStartButton() {
  CPluginMainWnd* wnd = m_mainWnd;
  startButton->m_sigClick.connect(this, [wnd] { wnd->OnFightPageButton(); });
}

// Uses the label pointers unchecked, so it may run only after MakeControls has succeeded.
void CPluginMainFreshMons::SetLabels() {
  for (int i = 0; i < kLabelCount; ++i) {
    const SLabel& l = kLabels[i];
    labels[i]->SetWindowTextA(l.text);
    Place(labels[i], l.x, l.y, l.w, l.h);
    if (l.centred) labels[i]->SetAlign(ALIGN_CENTER);
  }
}

void CPluginMainFreshMons::HideAll() {
  for (XWindow* label : labels) Show(label, false);
  for (FightSkillSlot& one : slots) {
    Show(one.list, false);
    Show(one.btn, false);
    Show(one.edit, false);
  }
  for (XWindow* w : std::initializer_list<XWindow*>{addButton, deleteButton, levelUpCheck, safeZoneCheck, targetEdit,
                                                    hotKeyEdit, targetList, startButton})
    Show(w, false);
}

// ApplyHotKey must come before HideAll: it tells by the edit's visibility that the skills page is
// being left, and once hidden the typed key would be lost. Each sub-page answers to two numbers,
// such as 42 and 48; a number outside the pairs leaves everything hidden.
void CPluginMainFreshMons::ShowSubPage(int page) {
  if (!m_made) return;
  ApplyHotKey();
  HideAll();
  if (page == 42 || page == 48) {
    for (int i = 0; i < kSkillLabels; ++i) Show(labels[i], true);
    IDataCenter* centre = DataCenter();
    for (int i = 0; i < kSlotCount; ++i) {
      FightSkillSlot& one = slots[i];
      Show(one.btn, true);
      Show(one.edit, true);
      // Skill 0 or a skill without a name leaves the edit empty. The lists are refilled at each
      // showing because their content depends on the character's current state.
      const int skill = Value(kKeyFirstSkill + i);
      const char* name = skill && centre ? centre->GetSkillName(skill) : nullptr;
      one.edit->SetWindowTextA(name ? name : "");
      FillSkillList(one.list);
    }
    IPacketHub* hub = Hub();
    const bool fighting = hub && hub->IsAutoPlayOn() && hub->GetAutoPlayMode() == kFightMode;
    startButton->SetWindowTextA(fighting ? kStop : kStart);
    Show(startButton, true);
    // An unset key is 0, which makes this an empty string.
    const char key[2] = {char(Value(kKeyHotKey)), 0};
    hotKeyEdit->SetWindowTextA(key);
    Show(hotKeyEdit, true);
  } else if (page == 43 || page == 49) {
    for (int i = kTargetLabels; i < kTargetLabelsEnd; ++i) Show(labels[i], true);
    for (XWindow* w : std::initializer_list<XWindow*>{addButton, deleteButton, targetEdit, targetList}) Show(w, true);
    RefreshTargets();
  } else if (page == 44 || page == 50) {
    for (int i = kOptionLabels; i < kLabelCount; ++i) Show(labels[i], true);
    Show(levelUpCheck, true);
    Show(safeZoneCheck, true);
    levelUpCheck->SetState(Value(kKeyLevelUp));
    safeZoneCheck->SetState(Value(kKeySafeZone));
  }
}

void CPluginMainFreshMons::FillSkillList(XListBox* list) {
  IGameData* data = GameData();
  IDataCenter* centre = DataCenter();
  if (!data || !centre) return;
  // The no-skill row goes in before the key is worked out, so it can be chosen even when the key
  // is out of range.
  list->Clear();
  list->AddItem(kNoSkill, 0);
  // The occupation is a host attribute: a list key that an int cannot hold names no list.
  const int64_t wide = int64_t(data->GetAttr(6)) * 100 + (data->HasSummonedSoul() ? 1 : 0);
  if (wide < INT_MIN || wide > INT_MAX) return;
  // For example, attribute value 3 gives key 300, or 301 while a soul is summoned.
  const int key = int(wide);
  const int n = centre->GetFightSkillCount(key);
  for (int j = 0; j < n; ++j) {
    const SFightSkillDef* record = centre->GetFightSkill(key, j);
    if (record) list->AddItem(FieldText(record->name).c_str(), record->id);
  }
}

// Toggles the clicked slot's list and closes the others, so at most one stays open.
void CPluginMainFreshMons::OnSkillDrop(int i) {
  if (!m_made || i < 0 || i >= kSlotCount) return;
  for (int j = 0; j < kSlotCount; ++j)
    Show(slots[j].list, j == i ? !slots[j].list->IsVisible() : false);
}

// The row's skill id is saved under the slot's own key. The no-skill row was added with id 0,
// which ShowSubPage later shows as an empty edit.
void CPluginMainFreshMons::OnSkillSelected(int row, int i) {
  if (!m_made || i < 0 || i >= kSlotCount) return;
  u32 skill = 0;
  if (!ChooseListRow(slots[i].list, row, slots[i].edit, &skill)) return;
  Store()->SetValue(kKeyFirstSkill + i, int(skill), true);
}

// The number doubles as an offset from kKeyLevelUp, so kKeySafeZone, which ShowSubPage reads by
// name, has to be the key right after it.
void CPluginMainFreshMons::OnOptionCheck(int which, int state) {
  if (!m_made || which < 0 || which > 1) return;
  (which ? safeZoneCheck : levelUpCheck)->SetState(state);
  Store()->SetValue(kKeyLevelUp + which, state, false);
}

// The field's text becomes the hot key when the page leaves the skills; a text that
// is no single letter or digit keeps the key that was there.
void CPluginMainFreshMons::ApplyHotKey() {
  if (!GameData() || !hotKeyEdit->IsVisible()) return;
  Store()->StoreHotKeyText(kKeyHotKey, Text(hotKeyEdit).c_str());
}

// The test for 0 keeps an unset key from matching a zero character. Only ASCII letters are folded,
// so a stored F answers to f as well.
void CPluginMainFreshMons::OnHotKeyChar(int ch) {
  if (!m_made) return;
  const int hot = Value(kKeyHotKey);
  auto lower = [](int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  if (hot != 0 && lower(char(ch)) == lower(char(hot))) ToggleFight();
}

// With auto-play off this starts the fight. In mode 0 or 2 it stops what runs and starts the
// fight; in another mode, such as the fight itself, it only stops. The button's text follows the
// outcome.
void CPluginMainFreshMons::ToggleFight() {
  if (!m_made) return;
  IPacketHub* hub = Hub();
  if (!hub) return;
  // Read before StopAutoPlay, since the choice after the stop depends on the mode that was
  // running.
  const int mode = hub->GetAutoPlayMode();
  if (!hub->IsAutoPlayOn()) {
    hub->StartAutoPlay(kFightMode);
    startButton->SetWindowTextA(kStop);
    return;
  }
  if (mode == 0) {
    // The client's own HOME-key fighting gives way to the helper's.
    if (IMessageCenter* centre = MessageCenter())
      centre->ShowTip(StrFormatCut(255, "%s", "HOME键功能停止，正为您开启澜垣帮帮刷怪功能").c_str(), 0);
  }
  hub->StopAutoPlay();
  if (mode == 0 || mode == 2) {
    hub->StartAutoPlay(kFightMode);
    startButton->SetWindowTextA(kStop);
  } else {
    startButton->SetWindowTextA(kStart);
  }
}

void CPluginMainFreshMons::OnTargetButton(int which) {
  if (!m_made) return;
  if (which == 1) {
    const int row = targetList->GetCurSel();
    // Rows leave out free places, so a row number is not a place number; the monster id kept with
    // the row finds the place. With places 5, 0, 9, row 1 is the third place.
    const int id = row >= 0 ? int(targetList->GetItemData(row)) : 0;
    const int key = Store()->FindInList(kKeyFirstTarget, kTargetCount, id);
    if (!key) {
      CHostHelper::ShowSystemText("请先选中列表中的项再删除");
      return;
    }
    // The place stays free; the later monsters keep theirs.
    Store()->SetValue(key, 0, false);
    RefreshTargets();
    return;
  }
  if (which != 0) return;
  // Filled in through the pointer sent with the event. It stays null without the manager, which
  // then gives the same message as having nothing selected.
  IGameObject* target = nullptr;
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_TARGETRIM, CTargetRimWnd::WE_TARGETRIM_15, int(intptr_t(&target)), 0);
  if (!target) {
    CHostHelper::ShowSystemText("请先左键选中一个单位");
    return;
  }
  IObjectKindInfo* kind = target->GetKindInfo();
  if (!kind || kind->GetKind() != kKindMonster) {
    CHostHelper::ShowSystemText("请选中怪物作为目标");
    return;
  }
  const int id = target->GetDefId();
  // Only the places before the first free one are searched for the monster.
  const int free = Store()->FreePlaceFor(kKeyFirstTarget, kTargetCount, id);
  // A negative answer means the monster is already listed and 0 means the list is full; otherwise
  // it is the settings key to write the id to.
  if (free < 0) {
    CHostHelper::ShowSystemText("该怪物已经在列表中");
    return;
  }
  if (!free) {
    CHostHelper::ShowSystemText("列表已满，请清理后再添加");
    return;
  }
  Store()->SetValue(free, id, false);
  RefreshTargets();
}

// Rebuilds the rows from the store, so it has to follow each change to the target keys. A monster
// without a definition gets a blank row that still carries its id and can be deleted.
void CPluginMainFreshMons::RefreshTargets() {
  IDataCenter* centre = DataCenter();
  if (!centre) return;
  targetList->Clear();
  for (int k = kKeyFirstTarget; k < kKeyFirstTarget + kTargetCount; ++k) {
    const int id = Value(k);
    if (!id) continue;
    const SActorDef* def = centre->GetActorDef(id);
    targetList->AddItem(def ? FieldText(def->name).c_str() : "", u32(id));
  }
}

int CPluginMainFreshMons::OnMouseDown(uint32_t, uint32_t, int x, int y) {
  if (!m_made) return 0;
  // The lists are named one by one, so a further skill slot needs its own entry here.
  HideListsClickedOutside({slots[0].list, slots[1].list, slots[2].list, slots[3].list, slots[4].list}, x, y);
  return 0;
}
