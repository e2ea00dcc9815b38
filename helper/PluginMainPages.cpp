// The helper window's own page groups: hot keys, the mine trip, shouting, item tools,
// announcements, the clan mines, pick-up and the war-soul slot.
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MapDef.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "helper/GameHelperConfig.h"
#include "helper/GameHelperModule.h"
#include "helper/HelperKeys.h"
#include "helper/PluginMainWnd.h"
#include "maps/FamilyMap.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XListBox.h"
#include "platform/orlith/XRadio.h"
#include "platform/orlith/XRadioGroup.h"

namespace {


// Limit of both the shout list and the pick-up list. Row i of a list is stored under the list's
// first key plus i, so the two lists take ten consecutive settings each.
constexpr int kListMax = 10;
// A typed interval is clamped to 10 to 600 when shouting starts. The 20 is only what the field
// shows while no positive interval is stored; it reaches the settings only when OnShoutStart reads
// it back from the field.
constexpr int kShoutMinInterval = 10, kShoutMaxInterval = 600, kShoutShownInterval = 20;
constexpr int kFamilyMapAskEvent = 2;
constexpr size_t kMineRowBytes = 255;
// The mine reply starts with 16 bytes, the last four of which (offset 12) hold the record count;
// the records follow without a gap.
constexpr int kMineHeader = 16;
// The order is part of the stored data: ShowWarSoulPage saves the position plus one, so 攻 is 1, 防
// is 2 and 待 is 3, while 0 stands for a text that matches none of them.
const char* const kSoulModes[] = {"攻", "防", "待"};
const char kPickHint[] = "☆    把需要加入列表的物品放到包裹第一格\r\n      后点击“添加”按钮加入列表";

CGameHelperConfig* Config() { return CGameHelperConfig::GetInstance(); }
CGameHelperModule& Module() { return CGameHelperModule::GetInstance(); }
int Value(int key) { return Config()->GetValue(key); }

// The leading decimal number of a typed text, with its sign; 0 for none.
int TypedNumber(XWindow* edit) { return edit ? ClampToInt(strtoll(edit->GetText(), nullptr, 10)) : 0; }

// Both page numbers show the same hot key controls. ShowHotkeyPage uses this to tell a real
// arrival or departure from a call made while one of the two is already current.
bool IsHotkeyPage(int page) { return page == 15 || page == 47; }

}  // namespace

// ---- making ------------------------------------------------------------------------------

bool CPluginMainWnd::CreatePageControls() {
  // The four fields sit at every second id from CHILD_HOTKEY1 (offsets 0, 2, 4 and 6). The first
  // three hold hot keys and the fourth a number.
  for (int i = 0; i < 4; ++i) m_pHotkeyEdits[i] = Require<XWindow>(CHILD_HOTKEY1 + 2 * i);
  // These controls are only required to exist; their pointers are dropped because ShowRange looks
  // them up again by id. Ids 154 to 160 are left out, as CPluginMainProtect makes controls with
  // those ids itself.
  for (int id = 93; id <= 153; ++id) Require<XWindow>(id);
  for (int id = 161; id <= 167; ++id) Require<XWindow>(id);
  m_pGrades = Require<XRadioGroup>(CHILD_GRADES);
  m_pShoutEdit = Require<XWindow>(CHILD_SHOUT_EDIT);
  m_pShoutList = Require<XListBox>(CHILD_SHOUT_LIST);
  m_pChannels = Require<XRadioGroup>(CHILD_CHANNELS);
  m_pInterval = Require<XWindow>(CHILD_INTERVAL);
  m_pMineList = Require<XListBox>(CHILD_MINE_LIST);
  m_pPickList = Require<XListBox>(CHILD_PICK_LIST);
  m_pPickHint = Require<XWindow>(CHILD_PICK_HINT);
  for (int i = 0; i < 4; ++i) m_pSoulChecks[i] = Require<XCheckBox>(CHILD_SOUL_SKILL + i);
  m_pSoulHotkey = Require<XWindow>(CHILD_SOUL_HOTKEY);
  m_pSoulMode = Require<XWindow>(CHILD_SOUL_MODE);
  m_pSoulModeList = Require<XListBox>(CHILD_SOUL_MODE_LIST);
  // The later page methods use the stored pointers without a null check, so they rely on this
  // having succeeded. The mode list is filled only after the check for the same reason.
  if (!RequiredFound()) return false;
  for (const char* mode : kSoulModes) m_pSoulModeList->AddItem(mode);
  return true;
}

void CPluginMainWnd::ConnectPageControls() {
  // Connects a handler only if the id belongs to a button; another kind of control, or none, is
  // passed over silently. The window is given as the holder of the connection even for handlers
  // that don't capture it.
  auto onClick = [this](int id, auto fn) {
    if (auto* b = dynamic_cast<XButton*>(FindWindowByID(id))) b->m_sigClick.connect(this, fn);
  };
  onClick(CHILD_TRIP_START, [this] { OnProspectStart(); });
  onClick(CHILD_TRIP_STOP, [] { Module().StopMineTrip(); });
  onClick(CHILD_SHOUT_ADD, [this] { OnShoutAdd(); });
  onClick(CHILD_SHOUT_DELETE, [this] { OnShoutDelete(); });
  onClick(CHILD_SHOUT_START, [this] { OnShoutStart(); });
  // Clearing the setting alone would leave the stop button on screen, so the page is shown again
  // to swap it for the start button.
  onClick(CHILD_SHOUT_STOP, [this] {
    Config()->SetValue(KEY_SHOUT_ON, 0, false);
    ShowShoutPage(true);
  });
  onClick(CHILD_SCROLLS_ON, [this] {
    Config()->SetValue(KEY_SCROLLS_ON, 1, true);
    ShowItemToolPage(true);
  });
  onClick(CHILD_SCROLLS_OFF, [this] {
    Config()->SetValue(KEY_SCROLLS_ON, 0, true);
    ShowItemToolPage(true);
  });
  onClick(CHILD_MAKE1, [] { Module().AutoMakeLXDYY(); });
  onClick(CHILD_MAKE2, [] { Module().AutoMakeJZGYL(); });
  onClick(CHILD_BUY1, [] { Module().BuyMallGoods1343(); });
  onClick(CHILD_BUY2, [] { Module().BuyMallGoods1049(); });
  onClick(CHILD_ANNOUNCE1, [] { Module().AnnounceOwnerA(); });
  onClick(CHILD_ANNOUNCE2, [] { Module().AnnounceOwnerB(); });
  onClick(CHILD_PICK_ON, [this] { OnPickOn(); });
  onClick(CHILD_PICK_OFF, [this] { SetPickSwitch(KEY_PICKUP_ON, 0, CHILD_PICK_ON, CHILD_PICK_OFF); });
  onClick(CHILD_PICK_TOWN_ON, [this] { SetPickSwitch(KEY_PICKUP_IN_TOWN, 1, CHILD_PICK_TOWN_ON, CHILD_PICK_TOWN_OFF); });
  onClick(CHILD_PICK_TOWN_OFF, [this] { SetPickSwitch(KEY_PICKUP_IN_TOWN, 0, CHILD_PICK_TOWN_ON, CHILD_PICK_TOWN_OFF); });
  onClick(CHILD_PICK_HOME_ON, [this] { SetPickSwitch(KEY_PICKUP_HOME, 1, CHILD_PICK_HOME_ON, CHILD_PICK_HOME_OFF); });
  onClick(CHILD_PICK_HOME_OFF, [this] { SetPickSwitch(KEY_PICKUP_HOME, 0, CHILD_PICK_HOME_ON, CHILD_PICK_HOME_OFF); });
  onClick(CHILD_PICK_ADD, [this] { OnPickFilterAdd(); });
  onClick(CHILD_PICK_DELETE, [this] { OnPickFilterDelete(); });
  // The same button opens and closes the list; choosing a row closes it too, through
  // OnModeSelected.
  onClick(CHILD_SOUL_MODE_DROP, [this] { m_pSoulModeList->SetVisible(!m_pSoulModeList->IsVisible()); });
  m_pSoulModeList->m_sigSelChanged.connect(this, [this](int row) { OnModeSelected(row); });
}

// An id without a control is ignored, so ShowRange can run over ids that have gaps.
void CPluginMainWnd::ShowChild(int id, bool show) {
  if (XWindow* w = FindWindowByID(id)) w->SetVisible(show);
}

void CPluginMainWnd::ShowRange(int first, int last, bool show) {
  for (int id = first; id <= last; ++id) ShowChild(id, show);
}

// Every radio shown or hidden; shown, the one at the 1-based position chosen ticked.
void CPluginMainWnd::ShowRadios(XRadioGroup* group, bool show, int chosen) {
  // A chosen value of 0 ticks no radio, since positions start at 1. Hiding leaves the ticks alone.
  for (int i = 0; i < group->GetRadioCount(); ++i) {
    XRadio* radio = group->GetRadio(i);
    radio->SetVisible(show);
    if (show) radio->SetState(i + 1 == chosen ? 1 : 0);
  }
}

// ---- hot keys ------------------------------------------------------------------------------

void CPluginMainWnd::ShowHotkeyPage(bool show) {
  // This depends on m_currentPage still naming the old page while pages change. Hiding saves only
  // when a hot key page was current, so stale fields can't overwrite the settings, and showing
  // loads only on arrival, so text being typed isn't replaced.
  ShowRange(93, 100, show);
  if (!show && IsHotkeyPage(m_currentPage)) {
    for (int i = 0; i < 3; ++i) Module().SetHotKey(KEY_HOTKEY_SCROLLS + i, m_pHotkeyEdits[i]->GetText());
    const int value = TypedNumber(m_pHotkeyEdits[3]);
    // A negative number is dropped and the earlier setting stays. An empty or non-numeric field
    // reads as 0 and is stored as 0.
    if (value >= 0) Config()->SetValue(KEY_MOUNT_HUNGER, value, true);
  } else if (show && !IsHotkeyPage(m_currentPage)) {
    for (int i = 0; i < 3; ++i) {
      char text[64] = {};
      // On failure the buffer is emptied, so the field is cleared instead of showing whatever was
      // left in it.
      if (!Module().GetHotKeyText(KEY_HOTKEY_SCROLLS + i, text, int(sizeof text))) text[0] = 0;
      m_pHotkeyEdits[i]->SetWindowTextA(text);
    }
    const int hunger = Value(KEY_MOUNT_HUNGER);
    if (hunger >= 0) m_pHotkeyEdits[3]->SetWindowTextA(StrFormat("%d", hunger).c_str());
  }
}

// ---- the mine trip ------------------------------------------------------------------------

void CPluginMainWnd::ShowProspectPage(bool show) {
  if (!show) {
    ShowRange(101, 104, false);
    ShowRadios(m_pGrades, false, 0);
    return;
  }
  ShowRange(101, 102, true);
  // Either of two states counts as travelling, and exactly one of the two buttons is shown for it:
  // stop while travelling, start otherwise.
  const int state = Module().GetMineState();
  const bool travelling = state == CGameHelperModule::MINE_TRAVEL || state == CGameHelperModule::MINE_PROSPECT;
  ShowChild(CHILD_TRIP_STOP, travelling);
  ShowChild(CHILD_TRIP_START, !travelling);
  ShowRadios(m_pGrades, true, Value(KEY_COMPASS_GRADE));
}

void CPluginMainWnd::OnProspectStart() {
  // The index counts from 0 and is below 0 when no radio is ticked. It is stored plus one,
  // matching ShowRadios: the first grade is saved as 1, which leaves 0 to mean that none was
  // chosen. The setting is written before the trip starts.
  const int chosen = m_pGrades->GetSelectedIndex();
  if (chosen < 0) return;
  Config()->SetValue(KEY_COMPASS_GRADE, chosen + 1, false);
  Module().AutoProspect();
}

// ---- shouting ------------------------------------------------------------------------------

void CPluginMainWnd::ShowShoutPage(bool show) {
  if (!show) {
    ShowRange(105, 116, false);
    ShowRadios(m_pChannels, false, 0);
    return;
  }
  ShowRange(105, 114, true);
  ShowRadios(m_pChannels, true, Value(KEY_SHOUT_CHANNEL));
  const bool on = Value(KEY_SHOUT_ON) == 1;
  ShowChild(CHILD_SHOUT_STOP, on);
  ShowChild(CHILD_SHOUT_START, !on);
  // The list is rebuilt from the settings at each showing. Empty texts are skipped, so with texts
  // under the first and third key the rows are 0 and 1; a row number need not equal its key's
  // offset until StoreShoutTexts writes the list back packed.
  m_pShoutList->Clear();
  for (int key = KEY_SHOUT_TEXTS; key < KEY_SHOUT_TEXTS + kListMax; ++key) {
    const char* text = Config()->GetString(key);
    if (text && *text) m_pShoutList->AddItem(text);
  }
  const int interval = Value(KEY_SHOUT_INTERVAL);
  m_pInterval->SetWindowTextA(StrFormat("%d", interval > 0 ? interval : kShoutShownInterval).c_str());
}

void CPluginMainWnd::StoreShoutTexts() {
  // All ten keys are written, not just the used ones. With three rows, offsets 0 to 2 get their
  // texts and 3 to 9 get an empty string; otherwise a deleted text would return the next time the
  // page is filled.
  for (int i = 0; i < kListMax; ++i) {
    const char* row = i < m_pShoutList->GetCount() ? m_pShoutList->GetItemText(i) : "";
    Config()->SetString(KEY_SHOUT_TEXTS + i, row ? row : "");
  }
}

void CPluginMainWnd::OnShoutAdd() {
  const char* text = m_pShoutEdit->GetText();
  if (!text || !*text) {
    Tip("喊话内容不能为空！");
    return;
  }
  if (m_pShoutList->GetCount() >= kListMax) {
    Tip("喊话列表已经超过10条了");
    return;
  }
  m_pShoutList->AddItem(text);
  StoreShoutTexts();
}

void CPluginMainWnd::OnShoutDelete() {
  const int row = m_pShoutList->GetCurSel();
  if (row < 0 || row >= m_pShoutList->GetCount()) {
    Tip("请选择您要删除的喊话");
    return;
  }
  m_pShoutList->DeleteString(row);
  StoreShoutTexts();
}

void CPluginMainWnd::OnShoutStart() {
  const int channel = m_pChannels->GetSelectedIndex();
  if (channel < 0) {
    Tip("请选择您要喊话的频道");
    return;
  }
  // The channel is kept even when the interval below is then refused.
  Config()->SetValue(KEY_SHOUT_CHANNEL, channel + 1, false);
  int interval = TypedNumber(m_pInterval);
  if (interval <= 0) {
    Tip("请设置喊话的间隔");
    return;
  }
  // A positive interval is pulled into range rather than refused: 5 becomes 10 and 900 becomes
  // 600. Zero and negative numbers have already been turned away above.
  interval = interval < kShoutMinInterval ? kShoutMinInterval : interval > kShoutMaxInterval ? kShoutMaxInterval : interval;
  Config()->SetValue(KEY_SHOUT_INTERVAL, interval, false);
  Config()->SetValue(KEY_SHOUT_ON, 1, false);
  // Showing the page again puts the clamped interval into the field and swaps the start button for
  // the stop button.
  ShowShoutPage(true);
}

// ---- item tools and announcements -----------------------------------------------------------

void CPluginMainWnd::ShowItemToolPage(bool show) {
  if (!show) {
    ShowRange(117, 123, false);
    return;
  }
  for (int id : {117, int(CHILD_MAKE1), int(CHILD_MAKE2), int(CHILD_BUY1)}) ShowChild(id, true);
  ShowChild(CHILD_BUY2, false);
  const bool on = Value(KEY_SCROLLS_ON) == 1;
  ShowChild(CHILD_SCROLLS_OFF, on);
  ShowChild(CHILD_SCROLLS_ON, !on);
}

void CPluginMainWnd::ShowAnnouncePage(bool show) { ShowRange(124, 126, show); }

// ---- clan mines ----------------------------------------------------------------------------

void CPluginMainWnd::ShowMinePage(bool show) {
  ShowRange(CHILD_MINE_LABEL, CHILD_MINE_LIST, show);
  // Showing the page only sends an event to the family map window; the rows themselves are put in
  // by FillMineList.
  if (show)
    if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_FAMILYMAP, kFamilyMapAskEvent, 0, 0);
}

void CPluginMainWnd::FillMineList(const void* data, int size) {
  // The heading row is added before the data is checked, so a missing, short or inconsistent reply
  // leaves a list with just its heading.
  m_pMineList->Clear();
  m_pMineList->AddItem(StrFormatCut(kMineRowBytes, "%-22s%-10s%-10s", "矿产名", "剩余时间", "占领家族名").c_str());
  if (!data || size < kMineHeader) return;
  const u8* bytes = static_cast<const u8*>(data);
  u32 count = 0;
  // Copied bytewise because the buffer has no guaranteed alignment. The size must then equal the
  // header plus exactly that many records; a longer buffer is refused as well as a shorter one.
  memcpy(&count, bytes + 12, 4);
  // In 64 bits: the server's count must not wrap the size check.
  if (int64_t(size) != int64_t(kMineHeader) + int64_t(sizeof(SMineOccupation)) * int64_t(count)) return;
  // Keyed by the mine's id so that each table row can find its holder. If an id comes twice, the
  // later record wins.
  std::map<u32, SMineOccupation> occupied;
  for (u32 i = 0; i < count; ++i) {
    SMineOccupation record;
    memcpy(&record, bytes + kMineHeader + size_t(i) * sizeof record, sizeof record);
    occupied[record.npcId] = record;
  }
  IDataCenter* center = DataCenter();
  // Table ids are expected to run from 1 without a hole: the first id not found ends the list, and
  // so does a mine whose map has no definition.
  for (int i = 1; i <= g_FamilyNpcTable.GetCount(); ++i) {
    const SMapIconRecord* found = g_FamilyNpcTable.Find(u32(i));
    if (!found) break;
    const SMapIconRecord mine = *found;
    const auto* map = center ? static_cast<const SMapDef*>(center->GetMapDef(int(mine.mapId))) : nullptr;
    if (!map) break;
    // The description holds at most 63 bytes; the names are read within their fields.
    const std::string name = FieldText(map->name) + FieldText(mine.text, sizeof mine.text - 1);
    std::string left = "--:--:--", family = "未占领";
    auto it = occupied.find(mine.id);
    if (it != occupied.end()) {
      // The record holds elapsed seconds, so the rest is the difference, taken in signed 64 bits
      // to let it go below zero. A rest of 3725 is shown as 01:02:05; zero or less means the mine
      // can be challenged. A mine without a record keeps the dashes.
      const int64_t remaining = int64_t(kOccupationTime) - int64_t(it->second.seconds);
      left = remaining > 0 ? StrFormat("%02d:%02d:%02d", int(remaining / 3600), int(remaining % 3600 / 60), int(remaining % 60))
                           : std::string("可挑战");
      family = FieldText(it->second.family);
    }
    m_pMineList->AddItem(StrFormatCut(kMineRowBytes, "%-22s%-10s%-10s", name.c_str(), left.c_str(), family.c_str()).c_str());
  }
}

// ---- pick-up -------------------------------------------------------------------------------

void CPluginMainWnd::ShowPickPage(bool show) {
  if (!show) {
    ShowRange(129, 143, false);
    return;
  }
  for (int id : {129, 132, 135, 138, 139, 140, 141, 142, 143}) ShowChild(id, true);
  const struct {
    int key, onChild, offChild;
  } switches[] = {{KEY_PICKUP_ON, CHILD_PICK_ON, CHILD_PICK_OFF},
                  {KEY_PICKUP_IN_TOWN, CHILD_PICK_TOWN_ON, CHILD_PICK_TOWN_OFF},
                  {KEY_PICKUP_HOME, CHILD_PICK_HOME_ON, CHILD_PICK_HOME_OFF}};
  for (const auto& s : switches) {
    // Only one button of a pair is visible, and it offers the opposite of the current state: a
    // stored 1 shows the off button.
    const bool on = Value(s.key) == 1;
    ShowChild(s.offChild, on);
    ShowChild(s.onChild, !on);
  }
  m_pPickList->Clear();
  // The first value that isn't positive ends the list, which works because StorePickFilter packs
  // the rows from the first key on. Each row carries its item id as data; the name is for display
  // only.
  for (int i = 0; i < kListMax; ++i) {
    const int item = Value(KEY_PICKUP_FILTER + i);
    if (item <= 0) break;
    m_pPickList->AddItem(GetItemName(item), u32(item));
  }
  m_pPickHint->SetWindowTextA(kPickHint);
}

void CPluginMainWnd::SetPickSwitch(int key, int value, int onChild, int offChild) {
  Config()->SetValue(key, value, true);
  ShowChild(onChild, value == 0);
  ShowChild(offChild, value != 0);
}

void CPluginMainWnd::OnPickOn() {
  // The client's own auto play is stopped first, but only in mode 0; in other modes it keeps
  // running. Without a hub the switch is simply turned on.
  IPacketHub* hub = g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr;
  if (hub && hub->IsAutoPlayOn() && hub->GetAutoPlayMode() == 0) {
    hub->StopAutoPlay();
    Tip("HOME键功能停止，正为您开启澜垣帮帮拾取功能");
  }
  SetPickSwitch(KEY_PICKUP_ON, 1, CHILD_PICK_ON, CHILD_PICK_OFF);
}

void CPluginMainWnd::StorePickFilter() {
  // Keys past the last row are set to 0, which is the end mark ShowPickPage reads. After deleting
  // one of four rows, the fourth key is cleared this way.
  for (int i = 0; i < kListMax; ++i) {
    if (i >= m_pPickList->GetCount()) {
      Config()->SetValue(KEY_PICKUP_FILTER + i, 0, true);
      continue;
    }
    const u32 item = m_pPickList->GetItemData(i);
    if (int(item) > 0) Config()->SetValue(KEY_PICKUP_FILTER + i, int(item), true);
  }
}

void CPluginMainWnd::OnPickFilterAdd() {
  IGameData* data = GameData();
  auto* bagData = data ? static_cast<IDataService*>(data->GetService(DATA_BAGS)) : nullptr;
  IItemContainer* bag = bagData ? bagData->GetPackage() : nullptr;
  if (!bag) return;
  // The item to add is taken from the first bag cell, not from a selection, so an empty cell ends
  // in a hint to the player.
  IViewBoxItem* item = bag->GetItem(0);
  if (!item) {
    Tip("请把要屏蔽的物品放在包裹第一个位置");
    return;
  }
  if (m_pPickList->GetCount() >= kListMax) {
    Tip("列表已经超过10条了");
    return;
  }
  const u32 id = u32(item->GetTypeId());
  // Compared by type id, so a second item of the same type is refused even though it is another
  // object in the bag.
  for (int i = 0; i < m_pPickList->GetCount(); ++i)
    if (m_pPickList->GetItemData(i) == id) {
      Tip("列表已经有这个物品了");
      return;
    }
  const char* name = item->GetName();
  m_pPickList->AddItem(name ? name : "", id);
  StorePickFilter();
}

void CPluginMainWnd::OnPickFilterDelete() {
  const int row = m_pPickList->GetCurSel();
  if (row < 0 || row >= m_pPickList->GetCount()) {
    Tip("请选择您要删除的物品");
    return;
  }
  m_pPickList->DeleteString(row);
  StorePickFilter();
}

// ---- war-soul slot -------------------------------------------------------------------------

void CPluginMainWnd::ShowWarSoulPage(bool show) {
  // Each setting of this page is a base key plus the slot number. Hiding saves the controls under
  // the slot held now, so m_warSoulSlot must not change before the page has been hidden.
  const int s = m_warSoulSlot;
  if (!show) {
    if (m_currentPage == kWarSoulPage) {
      Config()->SetValue(KEY_SOUL_SKILL + s, m_pSoulChecks[0]->GetState() == 1 ? 1 : 0, true);
      Config()->SetValue(KEY_SOUL_SUMMON + s, m_pSoulChecks[1]->GetState() == 1 ? 1 : 0, true);
      Config()->SetValue(KEY_SOUL_HAPPINESS + s, m_pSoulChecks[3]->GetState() == 1 ? 1 : 0, true);
      // This box can be refused: only a soul whose advance level is 0 may be the buff soul. A
      // refused tick leaves the stored value as it was, whereas an unticked box writes 0.
      if (m_pSoulChecks[2]->GetState() == 1) {
        const SGuid key = Module().GetSoulKey(s);
        const void* soul = RecordOf(GetPetInfo(&key));
        if (soul && petrecord::U16(soul, PET_ADVANCE_LEVEL) == 0) Config()->SetValue(KEY_SOUL_BUFF + s, 1, true);
        else Tip("进阶战魂不能设为状态战魂");
      } else {
        Config()->SetValue(KEY_SOUL_BUFF + s, 0, true);
      }
      Module().SetHotKey(KEY_SOUL_HOTKEY + s, m_pSoulHotkey->GetText());
      // The mode is recovered from the text shown, by comparing it with the names; no match stores
      // 0.
      int mode = 0;
      for (int m = 0; m < 3; ++m)
        if (strcasecmp(m_pSoulMode->GetText(), kSoulModes[m]) == 0) mode = m + 1;
      Config()->SetValue(KEY_SOUL_MODE + s, mode, false);
    }
    ShowRange(CHILD_SOUL_SKILL, CHILD_SOUL_MODE_LIST, false);
    ShowRange(161, 167, false);
    return;
  }
  ShowRange(CHILD_SOUL_SKILL, CHILD_SOUL_HOTKEY, true);
  // These hides come after the wider range has been shown, because the last call decides for an id
  // that lies in both.
  ShowRange(150, 152, false);
  ShowChild(161, false);
  ShowRange(162, 166, true);
  // The order must match m_pSoulChecks, where index 2 is the buff box and 3 the happiness box, as
  // in the saving branch above.
  const int keys[4] = {KEY_SOUL_SKILL, KEY_SOUL_SUMMON, KEY_SOUL_BUFF, KEY_SOUL_HAPPINESS};
  for (int i = 0; i < 4; ++i) m_pSoulChecks[i]->SetState(Value(keys[i] + s) == 1 ? 1 : 0);
  char text[64] = {};
  if (!Module().GetHotKeyText(KEY_SOUL_HOTKEY + s, text, int(sizeof text))) text[0] = 0;
  m_pSoulHotkey->SetWindowTextA(text);
}

void CPluginMainWnd::OnModeSelected(int row) {
  // Only the text changes here; the mode is stored when the page is hidden, which reads this text
  // back.
  const char* text = m_pSoulModeList->GetItemText(row);
  m_pSoulMode->SetWindowTextA(text ? text : "");
  m_pSoulModeList->SetVisible(FALSE);
}
