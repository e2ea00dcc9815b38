/*
 * Shows and stores the player's protection rules and carries them out by sending skill events to
 * the client. When the player's character appears, the record lists for the current occupation and
 * form are loaded, the labels are laid out and a timer starts that renews effects and looks after
 * other players; recovery ticks and typed characters come in through their own entry points. A
 * row's position in its list joins its control, its setting and its skill, so layout, showing,
 * saving and the rules have to count rows alike. Opening a group fills its controls from the
 * settings, and moving on to a page outside the groups writes them back. Nothing runs until the
 * controls have been made.
 */
#include "helper/PluginMainProtect.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <type_traits>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/PopupLists.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "helper/AutoRecoverMgr.h"
#include "helper/GameHelperConfig.h"
#include "helper/HelperHost.h"
#include "helper/PluginMainWnd.h"
#include "hud/TargetRimWnd.h"
#include "itemdesc/ToolTipLines.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XListBox.h"

namespace {

// Settings of the store.
enum : int {
  kKeyReturnPercent = 22,
  // Four boxes in one number, one bit each: 5 means that the first and the third are ticked.
  kKeyReturnWays = 23,
  kKeyRequest = 24,
  kKeyHpFirst = 89,  // 89, 90, 91, then 146
  kKeyHpFourth = 146,
  kKeyUpkeepFirst = 92,
  kKeyUpkeepSafeZone = 102,
  kKeyOneKeyFirst = 103,
  kKeyTeamStateFirst = 113,
  kKeyTeamHpFirst = 115,
  kKeyTeamSpecial = 117,
  // A player's name is stored ten keys after the id, so 118 pairs with 128. OnAddPlayer and
  // OnDeletePlayer count on that distance.
  kKeyPlayerFirst = 118,
  kKeyPlayerNameFirst = 128,
  kKeyReturnPlace = 141,
};

// The client's skill requests.
enum : int {
  kSkillWnd = 90,
  kUseOnSelf = 5,
  kUse = 1,
  kUseAt = 17,
  kSelectEvent = 11,
};

constexpr int kMsgKind = 3;
constexpr int kKindPlayer = 1;
constexpr int kStateBusy = 1000, kStateBusy2 = 901;
constexpr int kSafeZone = 1;
constexpr int kEquipCell = 8;
constexpr int kSummonWaitSeconds = 15;
constexpr u32 kFlagProtectPlayer = 0x200, kFlagProtectMember = 0x400;
constexpr size_t kTextBuffer = 63;  // the texts' 64-byte buffers

CGameHelperConfig* Store() { return CGameHelperConfig::GetInstance(); }
int Value(int key) { return Store()->GetValue(key); }
// The fourth threshold lies apart from the others: HpKey(2) is 91 but HpKey(3) is 146. Simply
// adding 3 to the first key would land on 92, the first upkeep setting.
int HpKey(int i) { return i < 3 ? kKeyHpFirst + i : kKeyHpFourth; }

void Show(XWindow* w, bool shown) {
  if (w) w->SetVisible(shown ? TRUE : FALSE);
}
void SetText(XWindow* w, const std::string& text) {
  if (w) w->SetWindowTextA(text.c_str());
}
void SetNumber(XWindow* w, int value) { SetText(w, std::to_string(value)); }
std::string Text(XWindow* w) {
  // A missing control reads as an empty text, and therefore as the number 0.
  char text[256] = {};
  if (w) w->GetWindowTextA(text, sizeof text);
  return text;
}
// The leading decimal number of the text ("12a" is 12); 0 for a text that is none.
int Number(XWindow* w) { return atoi(Text(w).c_str()); }
void Check(XCheckBox* box, bool checked) {
  if (box) box->SetState(checked ? 1 : 0);
}
// A missing box counts as not ticked.
bool Checked(XCheckBox* box) { return box && box->GetState(); }

// At (L + x, T + y) of the helper window.
void Place(XWindow* wnd, XWindow* w, int x, int y, int width, int height) {
  // Positions are relative to where the window is now, so its rectangle is read at each call. The
  // sums are made in 64 bits so that they can't overflow before being clamped.
  if (!w || !wnd) return;
  RECT r;
  wnd->GetWindowRect(&r);
  w->SetWindowPos(RectAtClamped(int64_t(r.left) + x, int64_t(r.top) + y, width, height));
}

// One row a record: its label of format (with the record's name) at (labelX, 73 + 20 i),
// its number field at (editX, editY + 20 i).
void PlaceUseRows(XWindow* wnd, const std::vector<const ProtectUseRecord*>& list, int rows, XWindow* const* labels,
                  XEdit* const* edits, const char* format, int labelX, int editX, int editY) {
  // Limited by both the records loaded and the controls available, since labels and edits hold
  // only the given number of rows.
  rows = int(std::min<size_t>(list.size(), size_t(rows)));
  for (int i = 0; i < rows; ++i) {
    const ProtectUseRecord* e = list[size_t(i)];
    // A null record leaves its row empty instead of moving later ones up, which keeps row i on
    // setting i. Row 2 is at height 73 + 40 = 113 whether or not row 1 has a record.
    if (!e) continue;
    SetText(labels[i], StrFormatCut(kTextBuffer, format, FieldText(e->name).c_str()));
    Place(wnd, labels[i], labelX, 73 + 20 * i, 260, 12);
    Place(wnd, edits[i], editX, editY + 20 * i, 15, 15);
  }
}

// Folds only the letters A to Z; other characters come back unchanged.
int Lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

void Fire(int wndId, int eventId, int p1, int p2) {
  if (IVaskel* vaskel = Manager()) vaskel->FireEvent(wndId, eventId, p1, p2);
}
void UseOnSelf(u32 skill) { Fire(kSkillWnd, kUseOnSelf, int(skill), 0); }
void Use(u32 skill) { Fire(kSkillWnd, kUse, 0, int(skill)); }
// The point is packed into one number, x in the low 16 bits and y above: (300, 200) becomes 200 *
// 65536 + 300 = 13107500. The mask keeps a negative x from spilling into y.
void UseAt(int x, int y) { Fire(kSkillWnd, kUseAt, 0, int((u32(x) & 0xFFFF) | u32(y) << 16)); }
void Select(IGameObject* object) {
  // The event carries the address of this local, which is valid only until Select returns.
  u64 id = object->GetGuid();
  Fire(WND_TARGETRIM, kSelectEvent, int(intptr_t(&id)), 0);
}

IGameObject* CurrentTarget() {
  // The target window answers by writing through the address passed in the event. Without a
  // manager, or without an answer, the result stays null.
  IGameObject* target = nullptr;
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_TARGETRIM, CTargetRimWnd::WE_TARGETRIM_15, int(intptr_t(&target)), 0);
  return target;
}

int KindOf(IGameObject* object) {
  // A missing object or missing kind information gives 0, which differs from the player kind, so
  // callers need no check of their own.
  IObjectKindInfo* kind = object ? object->GetKindInfo() : nullptr;
  return kind ? kind->GetKind() : 0;
}

IStateList* StatesOf(IGameObject* object) { return static_cast<IStateList*>(object->GetService(DATA_STATES)); }

bool ObjectHasState(IGameObject* object, int stateId) {
  IStateList* states = StatesOf(object);
  return states && states->HasState(stateId);
}

bool HasAnyState(IGameObject* object, const u32* ids, int count) {
  // A null id list gives false, which callers take as the state being absent.
  for (int k = 0; ids && k < count; ++k)
    if (ObjectHasState(object, int(ids[k]))) return true;
  return false;
}

// -1 when the object has no state list; else whether one of its states has the flag.
int HasFlaggedState(IGameObject* object, u32 flag) {
  IStateList* states = StatesOf(object);
  if (!states) return -1;
  for (int k = 0; k < states->GetCount(); ++k)
    if (states->GetFlags(k) & flag) return 1;
  return 0;
}

// Compared on actor updates so that the lists and the layout are rebuilt only when the form has
// changed, not at each update.
u8 s_rememberedForm = 0;  // the form the lists were last loaded for on an update

}  // namespace

CPluginMainProtect::~CPluginMainProtect() {
  // The message ids and the kind must be those given to AddActionListener in Create.
  if (MsgRegistry()) {
    m_registrations.UnregisterActionListener(this, PZUV_ACTORBORN, kMsgKind, nullptr);
    m_registrations.UnregisterActionListener(this, PZUV_LOGON, kMsgKind, nullptr);
    m_registrations.UnregisterActionListener(this, PZUV_ACTORUPDATE, kMsgKind, nullptr);
  }
  // The timer holds this object as its target, so it has to stop before the object is gone.
  StopTimer();
}

CPluginMainProtect::Group CPluginMainProtect::GroupOf(int page) {
  // Each group is reached under two page numbers. A page outside the groups gives kNone, which
  // ShowSubPage treats as leaving.
  switch (page) {
    case 28:
    case 51:
      return kReturn;
    case 29:
    case 52:
      return kRequest;
    case 30:
    case 56:
      return kHp;
    case 31:
    case 57:
      return kUpkeep;
    case 53:
    case 59:
      return kTeam;
    case 54:
    case 60:
      return kPlayers_;
    case 55:
    case 62:
      return kOneKey;
    default:
      return kNone;
  }
}

bool CPluginMainProtect::IsHealer() const {
  IGameData* data = GameData();
  return data && data->GetAttr(6) == kOccupationHealer;
}

// ---- making ------------------------------------------------------------------------------

void CPluginMainProtect::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, CPluginMainWnd* mainWnd) {
  if (!mainWnd || !helper || !parent || !res) return;
  m_mainWnd = mainWnd;
  // The page's parent window is used, not the parent passed in: the controls are made in it,
  // looked up in it and placed relative to it.
  m_wnd = mainWnd->GetPageParent();
  if (!MakeControls(helper, m_wnd, res)) return;
  FindControls(m_wnd);
  // The plain casts here and below rely on MakeControls, which has already refused buttons of
  // another type.
  if (addPlayerButton) static_cast<XButton*>(addPlayerButton)->m_sigClick.connect(this, [this] { OnAddPlayer(); });
  if (deletePlayerButton)
    static_cast<XButton*>(deletePlayerButton)->m_sigClick.connect(this, [this] { OnDeletePlayer(); });
  // Set before the listeners are added, because OnAction ignores messages while it is false.
  m_made = true;
  if (MsgRegistry()) {
    m_registrations.AddActionListener(this, PZUV_ACTORBORN, kMsgKind, nullptr, "CPluginMainProtect::OnAction1");
    m_registrations.AddActionListener(this, PZUV_LOGON, kMsgKind, nullptr, "CPluginMainProtect::OnAction2");
    m_registrations.AddActionListener(this, PZUV_ACTORUPDATE, kMsgKind, nullptr, "CPluginMainProtect::OnAction3");
  }
}

// Controls of the layout's templates, each id its child index. Several of one template
// are skipped when it is missing; a single control that cannot be made ends the page.
bool CPluginMainProtect::MakeControls(COrlithHelper* helper, XWindow* parent, IResObject* res) {
  // Shared by the helpers below: once a single control has failed, the later calls make nothing
  // more.
  bool failed = false;
  auto make = [&](int index) -> XWindow* {
    IResObject* child = res->GetSubObj(index);
    return child ? helper->CreateXWindow(parent, child, index, nullptr) : nullptr;
  };
  auto many = [&](int index, auto** out, int count) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(*out)>>;
    // The copies share one template and therefore one id, so they can be told apart only by their
    // place in the array; BuildTexts moves them to their rows. A copy that fails or has another
    // type stays null, which the show and text helpers accept.
    for (int i = 0; i < count && !failed; ++i) out[i] = dynamic_cast<T*>(make(index));
  };
  auto one = [&](int index, auto** out) {
    // A template the layout doesn't have is allowed and leaves the pointer null. Only a template
    // that exists but gives no control of the expected type makes the page fail.
    if (failed || !res->GetSubObj(index)) return;
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(*out)>>;
    XWindow* w = make(index);
    *out = dynamic_cast<T*>(w);
    if (!*out) failed = true;
  };
  many(154, hpLabels, kHpRows);
  many(155, hpEdits, kHpRows);
  many(156, upkeepTitles, kUpkeepGroups);
  many(157, upkeepChecks, kUpkeepBoxes);
  // The signal doesn't tell which box changed, so OnUpkeepCheck works that out by comparing the
  // boxes with their remembered values.
  for (XCheckBox* box : upkeepChecks)
    if (box) box->m_sigState.connect(this, [this](int) { OnUpkeepCheck(); });
  one(158, &upkeepSafeZoneCheck);
  one(168, &teamTitle);
  many(169, teamStateChecks, 2);
  many(170, teamHpLabels, 2);
  many(171, teamHpEdits, 2);
  one(172, &teamSpecialCheck);
  one(173, &playerList);
  one(174, &addPlayerButton);
  one(175, &deletePlayerButton);
  one(176, &playerLabels[0]);
  one(177, &playerLabels[1]);
  one(178, &playerLabels[2]);
  if (failed) return false;
  many(159, oneKeyLabels, kOneKeyRows);
  many(160, oneKeyEdits, kOneKeyRows);
  // The buttons' clicks need them as buttons.
  if ((addPlayerButton && !dynamic_cast<XButton*>(addPlayerButton)) ||
      (deletePlayerButton && !dynamic_cast<XButton*>(deletePlayerButton)))
    return false;
  return true;
}

void CPluginMainProtect::FindControls(XWindow* wnd) {
  // A control of another type is treated like a missing one and gives null.
  auto find = [wnd](int id, auto** out) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(*out)>>;
    *out = dynamic_cast<T*>(wnd->FindWindowByID(id));
  };
  find(85, &returnPercentEdit);
  for (int i = 0; i < 4; ++i) find(86 + i, &returnWayChecks[i]);
  find(179, &placeText);
  find(180, &placeDropButton);
  if (placeDropButton) {
    placeDropButton->m_sigClick.connect(this, [this] { OnPlaceDrop(); });
    placeDropButton->m_pMouseEnter = MakeHandler([this](XWindow*, u32, u32, void*) { OnPlaceDropEnter(); });
  }
  find(181, &placeList);
  if (placeList) {
    CAutoRecoverMgr::FillReturnPlaces(placeList);
    placeList->m_sigSelChanged.connect(this, [this](int row) { OnPlaceSelected(row); });
  }
  for (int i = 0; i < 3; ++i) find(82 + i, &returnLabels[i]);
  find(91, &requestChecks[0]);
  find(92, &requestChecks[1]);
  find(90, &requestLabel);
}

// ---- host messages and the lists ---------------------------------------------------------------

void CPluginMainProtect::OnAction(IAction* msg) {
  IGameData* data = GameData();
  // Only messages whose source is the player's own data object count; those from other sources are
  // dropped.
  if (!m_made || !msg || !data || msg->GetSource() != data) return;
  switch (msg->GetMsgId()) {
    // With the lists empty and the timer stopped the rules rest until the player's character
    // appears.
    case PZUV_LOGON:
      ClearLists();
      StopTimer();
      break;
    // The order matters: loading appends, so the old entries must go first; the texts are made
    // from the loaded lists; the timer starts once both are ready.
    case PZUV_ACTORBORN:
      ClearLists();
      LoadLists();
      BuildTexts();
      StartTimer();
      break;
    case PZUV_ACTORUPDATE: {
      // The form selects which records apply, so a change needs new lists and a new layout. The
      // timer is left running.
      const u8 form = data->HasSummonedSoul() == 1 ? 1 : 0;
      if (form == s_rememberedForm) break;
      ClearLists();
      LoadLists();
      BuildTexts();
      s_rememberedForm = form;
      break;
    }
    default:
      break;
  }
}

void CPluginMainProtect::ClearLists() {
  hpList.clear();
  upkeepList.clear();
  oneKeyList.clear();
  teamList.clear();
  othersList.clear();
}

void CPluginMainProtect::LoadLists() {
  IGameData* data = GameData();
  IDataCenter* centre = DataCenter();
  if (!data || !centre) return;
  const int occupation = data->GetAttr(6);
  const int form = data->HasSummonedSoul() == 1 ? 1 : 0;
  // Null entries are kept rather than filtered out, because a position in the list stands for a
  // setting; the readers skip them. A null array loads nothing.
  auto load = [](auto* const* records, int count, auto& list) {
    for (int i = 0; records && i < count; ++i) list.push_back(records[i]);
  };
  int n = 0;
  const ProtectUseRecord* const* hp = centre->GetHpProtectList(occupation, form, &n);
  load(hp, n, hpList);
  n = 0;
  const UpkeepGroup* const* upkeep = centre->GetUpkeepList(occupation, form, &n);
  load(upkeep, n, upkeepList);
  n = 0;
  const ProtectUseRecord* const* oneKey = centre->GetOneKeyList(occupation, form, &n);
  load(oneKey, n, oneKeyList);
  // The two team lists exist only for the healer. The first argument chooses between them: 0 for
  // team members, 1 for the listed players.
  if (occupation != kOccupationHealer) return;
  n = 0;
  const TeamProtectGroup* const* team = centre->GetTeamProtectList(0, form, &n);
  load(team, n, teamList);
  n = 0;
  const TeamProtectGroup* const* others = centre->GetTeamProtectList(1, form, &n);
  load(others, n, othersList);
}

void CPluginMainProtect::BuildTexts() {
  XWindow* wnd = m_wnd;
  // The doubled percent sign is needed because the text goes through a formatter, which prints it
  // as a single one.
  PlaceUseRows(wnd, hpList, kHpRows, hpLabels, hpEdits, "☆生命值低于____%%时，使用 %s", 14, 90, 68);

  // Counts the boxes through all groups, so a box's index is also the offset of its setting.
  // KeepUpBuffs repeats this count.
  upkeepCount = 0;
  for (int& exclusive : upkeepExclusive) exclusive = 0;
  int r = 0;
  const int groups = int(std::min<size_t>(upkeepList.size(), kUpkeepGroups));
  for (int g = 0; g < groups; ++g) {
    const UpkeepGroup* group = upkeepList[size_t(g)];
    if (!group) continue;
    SetText(upkeepTitles[g], StrFormatCut(kTextBuffer, "☆ %s", FieldText(group->name).c_str()));
    Place(wnd, upkeepTitles[g], 14, 73 + r, 80, 12);
    int placed = 0;
    // Two boxes share a line. In a group of three the boxes start at (94, 71), (224, 71) and (94,
    // 91); the line offset grows by 20 after the second, and again after the loop because a
    // half-filled line remains, so the next title is at height 73 + 40 = 113.
    for (int j = 0; j < group->entryCount && upkeepCount < kUpkeepBoxes; ++j) {
      XCheckBox* box = upkeepChecks[upkeepCount];
      SetText(box, FieldText(group->entries[j].name));
      Place(wnd, box, 94 + 130 * (j % 2), 71 + r, 130, 16);
      // The flag is copied from the group to its boxes, since OnUpkeepCheck sees only box numbers.
      if (group->exclusive) upkeepExclusive[upkeepCount] = 1;
      ++upkeepCount;
      ++placed;
      if (j % 2 == 1) r += 20;
    }
    if (placed % 2 == 1) r += 20;
  }

  if (IsHealer()) {
    // Both counters run on through the groups, because there are just two state boxes and two
    // health rows. Kind 1 supplies the boxes, kind 4 gets no text here, and other kinds supply the
    // health rows.
    int states = 0, hpRowsTeam = 0;
    for (const TeamProtectGroup* group : teamList) {
      if (!group) continue;
      if (group->kind == 1) {
        SetText(teamTitle, StrFormatCut(kTextBuffer, "☆ %s", FieldText(group->name).c_str()));
        for (int j = 0; j < group->entryCount && states < 2; ++j, ++states) {
          SetText(teamStateChecks[states], FieldText(group->entries[j].name));
          Place(wnd, teamStateChecks[states], 94 + 100 * (states % 2), 71, 100, 16);
        }
      } else if (group->kind != 4) {
        for (int j = 0; j < group->entryCount && hpRowsTeam < 2; ++j, ++hpRowsTeam) {
          const int m = hpRowsTeam;
          // Joined rather than formatted, so the percent sign is written once.
          SetText(teamHpLabels[m], "☆当队伍里有人生命低于____%自动使用 " + FieldText(group->entries[j].name));
          Place(wnd, teamHpLabels[m], 14, 103 + 20 * m, 320, 12);
          Place(wnd, teamHpEdits[m], 150, 98 + 20 * m, 18, 15);
        }
      }
    }
  }

  PlaceUseRows(wnd, oneKeyList, kOneKeyRows, oneKeyLabels, oneKeyEdits, "☆设置快捷键____一键使用 %s", 16, 96, 69);
}

void CPluginMainProtect::StartTimer() {
  // Stopping first means that a second birth message replaces the timer instead of adding another.
  StopTimer();
  m_registrations.SetTimer(this, kTimerId, kTimerMs, "CPluginMainProtect::StartTimer");
}

void CPluginMainProtect::StopTimer() { m_registrations.KillTimer(this, kTimerId); }

// ---- the page's groups -------------------------------------------------------------------

void CPluginMainProtect::SetAllVisible(bool visible) {
  for (XWindow* w : std::initializer_list<XWindow*>{returnPercentEdit, placeText, placeDropButton, placeList,
                                                    requestLabel, upkeepSafeZoneCheck, teamTitle, teamSpecialCheck,
                                                    playerList, addPlayerButton, deletePlayerButton})
    Show(w, visible);
  for (XWindow* w : returnWayChecks) Show(w, visible);
  for (XWindow* w : returnLabels) Show(w, visible);
  for (XWindow* w : requestChecks) Show(w, visible);
  for (XWindow* w : hpLabels) Show(w, visible);
  for (XWindow* w : hpEdits) Show(w, visible);
  for (XWindow* w : upkeepTitles) Show(w, visible);
  for (XWindow* w : upkeepChecks) Show(w, visible);
  for (XWindow* w : teamStateChecks) Show(w, visible);
  for (XWindow* w : teamHpLabels) Show(w, visible);
  for (XWindow* w : teamHpEdits) Show(w, visible);
  for (XWindow* w : playerLabels) Show(w, visible);
  for (XWindow* w : oneKeyLabels) Show(w, visible);
  for (XWindow* w : oneKeyEdits) Show(w, visible);
}

void CPluginMainProtect::ShowSubPage(int page) {
  if (!m_made) return;
  // Everything is hidden first, so the group shown next starts from a clean page. Hiding doesn't
  // touch texts or ticks, which is why WriteBack can still read them afterwards.
  SetAllVisible(false);
  const Group group = GroupOf(page);
  if (group != kNone)
    ShowGroup(group);
  else
    WriteBack(GroupOf(currentPage));
  // Changed last, because WriteBack needs the page being left to know which group's controls to
  // save.
  currentPage = page;
}

void CPluginMainProtect::ShowGroup(Group group) {
  switch (group) {
    case kReturn: {
      Show(returnPercentEdit, true);
      SetNumber(returnPercentEdit, Value(kKeyReturnPercent));
      // Bit i belongs to box i: a stored 5 ticks boxes 0 and 2.
      const int ways = Value(kKeyReturnWays);
      for (int i = 0; i < 4; ++i) {
        Show(returnWayChecks[i], true);
        Check(returnWayChecks[i], ways & (1 << i));
      }
      Show(placeText, true);
      Show(placeDropButton, true);
      for (XWindow* w : returnLabels) Show(w, true);
      if (placeList) CAutoRecoverMgr::SelectReturnPlace(placeList, Value(kKeyReturnPlace));
      break;
    }
    case kRequest: {
      const int request = Value(kKeyRequest);
      for (int i = 0; i < 2; ++i) {
        Show(requestChecks[i], true);
        Check(requestChecks[i], request & (1 << i));
      }
      Show(requestLabel, true);
      break;
    }
    case kHp:
      for (int i = 0; i < int(std::min<size_t>(hpList.size(), kHpRows)); ++i) {
        Show(hpLabels[i], true);
        Show(hpEdits[i], true);
        SetNumber(hpEdits[i], Value(HpKey(i)));
      }
      break;
    case kUpkeep:
      for (int g = 0; g < int(std::min<size_t>(upkeepList.size(), kUpkeepGroups)); ++g) Show(upkeepTitles[g], true);
      for (int i = 0; i < upkeepCount && i < kUpkeepBoxes; ++i) {
        Show(upkeepChecks[i], true);
        const int value = Value(kKeyUpkeepFirst + i);
        Check(upkeepChecks[i], value > 0);
        // The value remembered here is the baseline from which OnUpkeepCheck recognises a newly
        // ticked box.
        upkeepRemembered[i] = value;
      }
      Show(upkeepSafeZoneCheck, true);
      Check(upkeepSafeZoneCheck, Value(kKeyUpkeepSafeZone) > 0);
      break;
    case kTeam:
      // Other occupations have no team lists, so for them the page stays empty; WriteBack makes
      // the same test and leaves their settings alone.
      if (!IsHealer()) break;
      Show(teamTitle, true);
      for (int k = 0; k < 2; ++k) {
        Show(teamStateChecks[k], true);
        Check(teamStateChecks[k], Value(kKeyTeamStateFirst + k) > 0);
        Show(teamHpLabels[k], true);
        Show(teamHpEdits[k], true);
        SetNumber(teamHpEdits[k], Value(kKeyTeamHpFirst + k));
      }
      Show(teamSpecialCheck, true);
      Check(teamSpecialCheck, Value(kKeyTeamSpecial) > 0);
      break;
    case kPlayers_:
      if (!IsHealer()) break;
      Show(playerList, true);
      Show(addPlayerButton, true);
      Show(deletePlayerButton, true);
      for (XWindow* w : playerLabels) Show(w, true);
      RefreshPlayers();
      break;
    case kOneKey:
      for (int i = 0; i < int(std::min<size_t>(oneKeyList.size(), kOneKeyRows)); ++i) {
        Show(oneKeyLabels[i], true);
        Show(oneKeyEdits[i], true);
        // The setting is a character code: 81 shows as Q, and 0 gives an empty text, meaning no
        // key.
        const char key[2] = {char(Value(kKeyOneKeyFirst + i)), 0};
        SetText(oneKeyEdits[i], key);
      }
      break;
    case kNone:
      break;
  }
}

// The group the player leaves keeps what its controls show.
void CPluginMainProtect::WriteBack(Group group) {
  CGameHelperConfig* store = Store();
  switch (group) {
    case kReturn: {
      store->SetValue(kKeyReturnPercent, Number(returnPercentEdit), true);
      int ways = 0;
      for (int i = 0; i < 4; ++i)
        if (Checked(returnWayChecks[i])) ways |= 1 << i;
      store->SetValue(kKeyReturnWays, ways, true);
      const int place = placeList ? placeList->GetCurSel() : -1;
      // With no row selected the stored place is kept instead of being overwritten with -1.
      if (place >= 0) store->SetValue(kKeyReturnPlace, place, true);
      // The recovery manager reads its configuration again, so this has to follow the writes
      // above.
      CAutoRecoverMgr::GetInstance().LoadConfig();
      break;
    }
    case kRequest: {
      int request = 0;
      for (int i = 0; i < 2; ++i)
        if (Checked(requestChecks[i])) request |= 1 << i;
      store->SetValue(kKeyRequest, request, true);
      CAutoRecoverMgr::GetInstance().LoadConfig();
      break;
    }
    case kHp:
      for (int i = 0; i < int(std::min<size_t>(hpList.size(), kHpRows)); ++i)
        store->SetValue(HpKey(i), Number(hpEdits[i]), true);
      break;
    case kUpkeep:
      for (int i = 0; i < upkeepCount && i < kUpkeepBoxes; ++i)
        store->SetValue(kKeyUpkeepFirst + i, Checked(upkeepChecks[i]) ? 1 : 0, true);
      store->SetValue(kKeyUpkeepSafeZone, Checked(upkeepSafeZoneCheck) ? 1 : 0, true);
      break;
    case kTeam:
      if (!IsHealer()) break;
      for (int k = 0; k < 2; ++k) {
        store->SetValue(kKeyTeamStateFirst + k, Checked(teamStateChecks[k]) ? 1 : 0, true);
        store->SetValue(kKeyTeamHpFirst + k, Number(teamHpEdits[k]), true);
      }
      store->SetValue(kKeyTeamSpecial, Checked(teamSpecialCheck) ? 1 : 0, true);
      break;
    case kOneKey:
      for (int i = 0; i < int(std::min<size_t>(oneKeyList.size(), kOneKeyRows)); ++i)
        store->StoreHotKeyText(kKeyOneKeyFirst + i, Text(oneKeyEdits[i]).c_str());
      break;
    // Players are stored at the moment they are added or deleted, so nothing is left to save here.
    case kPlayers_:
    case kNone:
      break;
  }
}

void CPluginMainProtect::OnUpkeepCheck() {
  if (!m_made) return;
  // The ticked box is the first one that is checked but remembered as 0. If it is exclusive, other
  // exclusive boxes remembered as ticked are cleared: with box 0 remembered, ticking box 2 unticks
  // 0, sets its memory to 0 and remembers 2. The comparison looks only at the flag, so it reaches
  // across groups. Unticking finds no new box and changes nothing.
  const int n = std::min(upkeepCount, kUpkeepBoxes);
  int i = 0;
  while (i < n && !(upkeepRemembered[i] == 0 && Checked(upkeepChecks[i]))) ++i;
  if (i == n) return;
  if (upkeepExclusive[i]) {
    for (int j = 0; j < n; ++j) {
      if (upkeepExclusive[j] > 0 && upkeepRemembered[j] > 0) {
        Check(upkeepChecks[j], false);
        upkeepRemembered[j] = 0;
      }
    }
  }
  upkeepRemembered[i] = 1;
}

void CPluginMainProtect::OnPlaceDrop() {
  if (!m_made || !placeDropButton || !placeList) return;
  // The tag holds whether the list is open, so a click does the opposite.
  const bool open = placeDropButton->m_nTag1 <= 0;
  Show(placeList, open);
  placeDropButton->m_nTag1 = open ? 1 : 0;
}

void CPluginMainProtect::OnPlaceDropEnter() {
  if (!m_made || !placeDropButton || !placeList) return;
  // The list can also be closed by a click elsewhere, which doesn't touch the tag. Setting it from
  // the real state when the mouse enters means the click that follows does what the player sees.
  placeDropButton->m_nTag1 = placeList->IsVisible() ? 1 : 0;
}

void CPluginMainProtect::OnPlaceSelected(int row) {
  if (!m_made || !placeList || !placeText) return;
  u32 unused = 0;
  // The choice is only displayed here; WriteBack later stores the list's selected row.
  ChooseListRow(placeList, row, placeText, &unused);
}

int CPluginMainProtect::OnMouseDown(uint32_t, uint32_t, int x, int y) {
  if (m_made) HideListsClickedOutside({placeList}, x, y);
  return 0;
}

// ---- protected players -------------------------------------------------------------------

void CPluginMainProtect::OnAddPlayer() {
  if (!m_made) return;
  IGameObject* target = CurrentTarget();
  if (!target) {
    CHostHelper::ShowSystemText("请先左键选中一个单位");
    return;
  }
  // A target without kind information has kind 0 and is turned away here as well.
  if (KindOf(target) != kKindPlayer) {
    CHostHelper::ShowSystemText("请选中玩家作为目标");
    return;
  }
  IGameData* data = GameData();
  const u32 id = target->GetPlayerId();
  if (data && id == data->GetPlayerId()) {
    CHostHelper::ShowSystemText("不能将自己作为目标");
    return;
  }
  // Every place is searched for the player, also past the first free one.
  int free = 0;
  // If 118 is taken, 119 is free and 120 already holds this player, the loop notes 119 but still
  // reaches 120 and refuses. Keys are above 0, so 0 can mean that no free place was found.
  for (int key = kKeyPlayerFirst; key < kKeyPlayerFirst + kPlayers; ++key) {
    const int value = Value(key);
    if (value == int(id)) {
      CHostHelper::ShowSystemText("该玩家已经在列表中");
      return;
    }
    if (value <= 0 && !free) free = key;
  }
  if (!free) {
    CHostHelper::ShowSystemText("列表已满，请清理后再添加");
    return;
  }
  // The id and its name go to paired keys ten apart; the list is then rebuilt from the settings.
  Store()->SetValue(free, int(id), false);
  const char* name = target->GetName();
  Store()->SetString(free + 10, name ? name : "");
  RefreshPlayers();
}

void CPluginMainProtect::OnDeletePlayer() {
  if (!m_made || !playerList) return;
  const int row = playerList->GetCurSel();
  const int id = row >= 0 ? int(playerList->GetItemData(row)) : 0;
  const int key = Store()->FindInList(kKeyPlayerFirst, kPlayers, id);
  if (!key) {
    CHostHelper::ShowSystemText("请先选中列表中的项再删除");
    return;
  }
  // The place is emptied without moving the others up, so holes are normal: OnAddPlayer reuses the
  // first one and the readers skip them.
  Store()->SetValue(key, 0, false);
  Store()->SetString(key + 10, "");
  RefreshPlayers();
}

void CPluginMainProtect::RefreshPlayers() {
  if (!playerList) return;
  playerList->Clear();
  // Because holes are skipped, row numbers and keys can differ: with 118 empty, the player of 119
  // is in row 0. The row therefore carries the player's id, by which OnDeletePlayer finds the key.
  for (int i = 0; i < kPlayers; ++i) {
    const int id = Value(kKeyPlayerFirst + i);
    if (!id) continue;
    const char* name = Store()->GetString(kKeyPlayerNameFirst + i);
    playerList->AddItem(name ? name : "", u32(id));
  }
}

// ---- the rules ---------------------------------------------------------------------------

bool CPluginMainProtect::IsCoolingDown(int skillId) {
  // When the cool-down can't be looked up the skill counts as cooling down, so the rules hold back
  // rather than send requests blindly.
  if (!g_pGameHost || !g_pGameHost->m_pSkillTable) return true;
  const int group = GetSkillCoolGroup(skillId, 1);
  auto* coolDowns = static_cast<ICoolDown*>(GetDataObject(GameData(), DATA_COOLDOWN));
  if (!coolDowns) return true;
  // A start of -1 means that no cool-down is running. The elapsed time is an unsigned difference,
  // which stays right when the tick counter wraps: from 0xFFFFFF00 to 0x100 gives 0x200, or 512
  // milliseconds.
  const int start = coolDowns->GetStartTick(1, group);
  if (start == -1) return false;
  return int64_t(GetTickCount() - u32(start)) < int64_t(coolDowns->GetDuration(1, group));
}

bool CPluginMainProtect::IsInRange(IGameObject* object) {
  IGameData* data = GameData();
  if (!object || !data || object->GetMapId() != data->GetMapId()) return false;
  const SHostPos* own = data->GetPlayerPos();
  if (!own) return false;
  const SHostPos pos = object->GetPos();
  // Distance is the sum of both axes, not a straight line: 4 and 5 apart is within range, 5 and 5
  // is not. Positions are comparable only on the same map, hence the check above.
  return std::abs(int(pos.x) - int(own->x)) + std::abs(int(pos.y) - int(own->y)) < 10;
}

void CPluginMainProtect::OnRecoverTick() {
  IGameData* data = GameData();
  if (!m_made || !data) return;
  const int maximum = data->GetAttr(8);
  // A maximum of 0 gives no meaningful percentage, so the tick is skipped.
  if (maximum == 0) return;
  const int percent = HpPercentOf(data->GetAttr(7), maximum);
  for (size_t i = 0; i < hpList.size() && i < size_t(kHpRows); ++i) {
    const ProtectUseRecord* e = hpList[i];
    // A threshold of 0 turns the row off. The comparison is strict: with 30 the skill is used at
    // 29 percent but not at 30. Rows are judged independently, so one tick can use several.
    const int threshold = Value(HpKey(int(i)));
    if (e && threshold > 0 && percent < threshold && !IsCoolingDown(int(e->id))) UseOnSelf(e->id);
  }
}

void CPluginMainProtect::OnTimer(int) {
  if (!m_made) return;
  KeepUpBuffs();
  ProtectOthers();
}

void CPluginMainProtect::KeepUpBuffs() {
  IGameData* data = GameData();
  if (!data) return;
  int area = 0;
  if (!ReadAreaKind(&area)) return;
  // Effects are renewed in a safe zone only when the option is on; elsewhere it has no influence.
  // If the kind of area can't be read, nothing is done.
  if (Value(kKeyUpkeepSafeZone) == 0 && area == kSafeZone) return;
  if (HasState(kStateBusy) || HasState(kStateBusy2)) return;
  auto* equipment = static_cast<IDataService*>(GetDataObject(data, DATA_EQUIPMENT));
  IItemContainer* worn = equipment ? equipment->GetPackage() : nullptr;
  if (!worn) return;

  // Runs through all groups just as upkeepCount does in BuildTexts; both skip null groups and stop
  // at the same number of boxes, so an entry meets the setting of its own box.
  int n = 0;
  for (size_t g = 0; g < upkeepList.size() && g < size_t(kUpkeepGroups); ++g) {
    const UpkeepGroup* group = upkeepList[g];
    if (!group) continue;
    for (int j = 0; j < group->entryCount && n < kUpkeepBoxes; ++j) {
      const UpkeepEntry& e = group->entries[j];
      // The counter moves on before any test can skip the entry; otherwise later entries would
      // read their neighbours' settings.
      const int key = kKeyUpkeepFirst + n++;
      if (!Value(key) || !e.useId || IsCoolingDown(int(e.useId))) continue;
      // Condition 1 needs something in this equipment cell and condition 2 needs it empty; other
      // values ask for nothing.
      const bool equipped = worn->GetItem(kEquipCell) != nullptr;
      if ((e.equipCondition == 1 && !equipped) || (e.equipCondition == 2 && equipped)) continue;

      bool present = false;
      if (e.checkKind == 0) {
        for (int k = 0; k < e.idCount && !present; ++k) {
          // Mode 1 looks for the states on the current target, other modes on the player. Without
          // a target the effect counts as absent, and the use below then gives up for want of one.
          if (e.targetMode == 1) {
            IGameObject* target = CurrentTarget();
            if (!target) break;
            present = ObjectHasState(target, int(e.ids[k]));
          } else {
            present = HasState(int(e.ids[k])) != 0;
          }
        }
      } else if (auto* summons = static_cast<ISummonList*>(GetDataObject(data, DATA_SUMMONS))) {
        // A summoned object out of sight is waited for before its effect is renewed.
        const u32 now = u32(time(nullptr));
        bool miss = false;
        for (int s = 0; s < summons->GetCount(); ++s) {
          const u64 id = summons->GetId(s);
          IGameObject* object = GetObject(u32(id), u32(id >> 32));
          if (!object) {
            miss = true;
            // Say an object is first unseen at second 100: it counts as present and the wait
            // starts at 100. At 114 it still counts as present. At 115 the 15 seconds are over, so
            // the effect may be renewed, and the wait begins again at 115, which puts the next
            // attempt 15 seconds later.
            if (summonWaitStart == 0 || now - summonWaitStart < u32(kSummonWaitSeconds))
              present = true;
            else
              summonWaitStart = 0;
            break;
          }
          // A summoned object is recognised by its definition id, so one match with the entry's
          // ids is enough.
          for (int k = 0; k < e.idCount; ++k)
            if (object->GetDefId() == int(e.ids[k])) present = true;
        }
        if (miss && summonWaitStart == 0) summonWaitStart = now;
        // Once the summoned objects can be found again the wait is cleared, so a later
        // disappearance gets its full 15 seconds.
        if (!miss && summonWaitStart) summonWaitStart = 0;
      }

      // Mode 0 uses the skill on the player when the effect is absent, and mode 1 on the target
      // when it is absent there. Mode 2 is the reverse: the player's own state being present is
      // what lets the skill be used on the target.
      if (!present && e.targetMode == 0) {
        UseOnSelf(e.useId);
      } else if ((!present && e.targetMode == 1) || (present && e.targetMode == 2)) {
        IGameObject* target = CurrentTarget();
        const u64 guid = target ? target->GetGuid() : 0;
        if (!target || !GetCharacterExtra(u32(guid), u32(guid >> 32))) continue;
        // The skill is requested first; an aimed one then gets a second event with the target's
        // position on the screen.
        Use(e.useId);
        // Without the scene there is no screen point to aim the skill at.
        IGameScene* scene = Scene();
        if (e.atTarget && scene) {
          const SHostPos pos = target->GetPos();
          POINT at{0, 0};
          scene->MapToScreen(&pos, &at);
          UseAt(at.x, at.y);
        }
      }
    }
  }
}

void CPluginMainProtect::ProtectOthers() {
  IGameData* data = GameData();
  if (!data || data->GetAttr(6) != kOccupationHealer) return;
  if (HasState(kStateBusy) || HasState(kStateBusy2)) return;
  ITeamService* team = g_pGameHost ? g_pGameHost->GetTeamService() : nullptr;

  // Without a team service only this half is skipped; the listed players below are still looked
  // after.
  if (team) {
    int count = 0;
    const u32* ids = team->GetMemberIds(&count);
    for (int m = 0; ids && m < count; ++m) {
      const u64 guid = team->GetMemberGuid(m);
      if (!guid) continue;
      IGameObject* member = FindObject(u32(guid), u32(guid >> 32));
      if (!member || KindOf(member) != kKindPlayer || member->GetPlayerId() == data->GetPlayerId() ||
          !IsInRange(member))
        continue;
      // Restarted for each member, so a given entry meets the same setting for all of them.
      int stateIndex = 0, hpIndex = 0;
      for (const TeamProtectGroup* group : teamList) {
        if (!group) continue;
        for (int j = 0; j < group->entryCount; ++j) {
          const TeamProtectEntry& e = group->entries[j];
          const bool hpEntry = e.kind != 0, special = !hpEntry && e.special;
          // State and health entries are numbered separately. The sequence state, special, health,
          // state gives 0, 0, 0 and 1, the special one having a setting of its own. Numbers are
          // taken before the cool-down test, so a cooling skill doesn't shift those after it. From
          // the third entry of a sort on there is no setting, and the entry is skipped.
          const int index = hpEntry ? hpIndex++ : special ? 0 : stateIndex++;
          if (!special && index >= 2) continue;
          if (IsCoolingDown(int(e.useId))) continue;
          if (hpEntry) {
            const int maximum = member->GetAttr(8);
            if (maximum == 0) continue;
            // Low health alone isn't enough: a member who already has one of the entry's states is
            // passed over, so an effect still working isn't applied again.
            if (HpPercentOf(member->GetAttr(7), maximum) < Value(kKeyTeamHpFirst + index) &&
                !HasAnyState(member, e.stateIds, e.stateIdCount)) {
              // Use carries only the skill, so the member has to be made the target first. This
              // changes the player's own selection.
              Select(member);
              Use(e.useId);
            }
          } else if (!special) {
            if (Value(kKeyTeamStateFirst + index) > 0 && !HasAnyState(member, e.stateIds, e.stateIdCount)) {
              Select(member);
              Use(e.useId);
            }
          } else if (Value(kKeyTeamSpecial) > 0) {
            // Here a state carrying the flag is the reason to use the skill, the opposite of the
            // tests above. A member without a state list ends the whole pass, including the listed
            // players.
            const int flagged = HasFlaggedState(member, kFlagProtectMember);
            if (flagged < 0) return;
            if (flagged) {
              Select(member);
              Use(e.useId);
            }
          }
        }
      }
    }
  }

  IObjectTable* table = g_pGameHost && g_pGameHost->m_pObjects ? g_pGameHost->m_pObjects->GetObjectTable() : nullptr;
  int count = 0;
  IGameObject* const* objects = table ? table->GetObjects(&count) : nullptr;
  if (!objects) return;
  for (const TeamProtectGroup* group : othersList) {
    if (!group) continue;
    for (int j = 0; j < group->entryCount; ++j) {
      const TeamProtectEntry& e = group->entries[j];
      // Only special entries apply to listed players. The cool-down is read once for an entry,
      // before its players are searched.
      if (!e.special || IsCoolingDown(int(e.useId))) continue;
      for (int t = 0; t < kPlayers; ++t) {
        const u32 id = u32(Value(kKeyPlayerFirst + t));
        // Emptied places hold 0 and are skipped.
        if (!id) continue;
        // The settings hold player ids, so the player's object has to be found by going through
        // the object table. Those in the team are left out, having been handled above.
        for (int o = 0; o < count; ++o) {
          IGameObject* object = objects[o];
          // Without a team service nobody is in the player's team.
          if (!object || KindOf(object) != kKindPlayer || object->GetPlayerId() != id ||
              (team && team->IsMember(id)) || !IsInRange(object))
            continue;
          const int flagged = HasFlaggedState(object, kFlagProtectPlayer);
          if (flagged < 0) return;
          if (flagged) {
            Select(object);
            Use(e.useId);
          }
        }
      }
    }
  }
}

void CPluginMainProtect::OnHotKeyChar(int ch) {
  IGameData* data = GameData();
  if (!m_made || !data) return;
  for (size_t i = 0; i < oneKeyList.size() && i < size_t(kOneKeyRows); ++i) {
    const ProtectUseRecord* e = oneKeyList[i];
    const int hot = Value(kKeyOneKeyFirst + int(i));
    // A code of 0 means that no key is set. Both sides are narrowed to a char and lowered, so q
    // and Q are the same key. The loop doesn't stop at a match: rows sharing a key are used one
    // after another.
    if (!e || hot == 0 || Lower(char(ch)) != Lower(char(hot))) continue;
    // Such a record is usable only with the soul summoned, and then through its substitute skill;
    // without one the row is passed over and nothing is sent.
    if (e->formOnly) {
      auto* skills = static_cast<ISkillData*>(GetDataObject(data, DATA_SKILLS));
      if (!skills || !data->HasSummonedSoul()) continue;
      const int alt = skills->GetSubstituteSkill(int(e->id));
      if (alt <= 0) continue;
      Use(u32(alt));
    } else {
      Use(e->id);
    }
    // The cursor's position is sent after the skill request, so a skill that needs a point is
    // aimed where the player is pointing. Without a cursor only the request goes out.
    XDesktop* desktop = XDesktop::GetInstance();
    XCursor* cursor = desktop ? desktop->GetCurrentCursor() : nullptr;
    if (cursor) {
      const POINT at = cursor->GetPosition();
      UseAt(at.x, at.y);
    }
  }
}
