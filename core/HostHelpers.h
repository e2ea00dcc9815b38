// Short answers about the game state the host owns, and a few shared actions. Every
// function tests the host and each service, data object and record on its path and
// answers a neutral value (0, -1, null or an empty text) when one is missing.
// Object ids travel as two halves (low, high); both all ones mean no object.
#pragma once

#include <cstdint>

#include "contract/GameHost.h"

class CDataArchive;
class XWindow;
class XButton;
struct IntPair;
struct SGuid;

// ---- Messages ---------------------------------------------------------------------------------
// size is the caller's buffer size; the host reads the text up to its first zero byte.
int ShowSystemMsg(const char* text, int size);
// The text as it stands in a buffer of size bytes: cut at a whole GBK character.
int ShowSystemMsgCut(const char* text, int size);
// Sends the archive's message through the host, only when every write of it fitted.
int SendArchive(CDataArchive& archive);
void SendTaggedMsg(u16 msgType, const void* body, int len);
// The 6-byte message header of msgType, then the body, in a 256-byte message.
void SendHeaderMsg(u16 msgType, const void* body, int len);
int CheckEquipLock();  // 0 (after a message) while the equipment lock is on
// A server script call ("T1519_Fishing?1=3"); nothing without the host's script caller.
void CallServerScript(const char* text);

// ---- Item records ---------------------------------------------------------------------------
const char* GetItemName(int itemTypeId);
int GetItemMainType(int itemTypeId);
int GetItemMaxStack(int itemTypeId);
int IsMountItem(int itemTypeId);
int IsEquipSubtype35To41(int itemTypeId);
int IsWarSoulEquip(u32 itemTypeId);
int GetEquipSetId(int itemTypeId);
// The picture of the item's icon or null; OrDefault answers the default icon where the
// icon's resource has no picture.
IBitmap* GetItemIcon(int itemTypeId);
IBitmap* GetItemIconOrDefault(int itemTypeId);
const SActorDef* GetPetTemplate(int templateId);

// ---- The player's bags ------------------------------------------------------------------------
IItemContainer* GetMainBag();
int GetItemCount(int itemTypeId);
int CountFreeBagSlots();
int CountUnusedItems(int itemTypeId);
IMountData* GetMountData();

// ---- Objects by id ----------------------------------------------------------------------------
IGameObject* GetObject(u32 low, u32 high);   // no check of the id itself
IGameObject* FindObject(u32 low, u32 high);  // refuses the all-ones id
// The object of the table that a message names as its source; null for any other
// source (the game data, a container), which is no object to be used as one.
IGameObject* FindSourceObject(const void* source);
int GetObjectKind(u32 low, u32 high);
int IsObjectDead(u32 low, u32 high);
IGameObject* GetItemObject(u32 low, u32 high);
IGameObject* FindCharacter(u32 low, u32 high);
IObjectStatus* QueryObjectStatus(u32 low, u32 high);
int GetItemSocketCount(u32 low, u32 high);
int IsEquipAttr5Empty(u32 low, u32 high);
int IsItemRecordEmpty(u32 low, u32 high);
int IsDroppable(u32 low, u32 high);
int IsIngotItem(u32 low, u32 high);
int IsEquipUnusable(u32 low, u32 high);  // 1 greys the equipment's icon
int IsSummonedCreature(u32 low, u32 high);
int IsPetCategory234(u32 low, u32 high);
int GetCharacterExtra(u32 low, u32 high);  // non-zero marks an enemy
int IsFriendlyCharacter(u32 low, u32 high);
int CheckActorFlag(u32 low, u32 high);
int CountEquippedSetItems(IGameData* data, int setId);
int CountActiveSetItems(IGameData* data, int setId);
int IsStateItem(u32 low, u32 high);
int HasItemState(IGameObject* item);
int GetMountItemState(IViewBoxItem* entry);

// ---- Skills, camp, states and pets of the player ------------------------------------------------
IDataObject* GetDataObject(IGameData* data, int id);
int GetSkillLevel(u16 skillId);
int HasSkill(u16 skillId);
int CheckSkillState(int skillId);
int GetCurrentForm();
int GetFormSkillSwitch();
int GetCultivationLevel();
int GetFreeCultivationLevels();
int GetCamp(IGameData* data);
int GetCampValue();
const char* GetCampName(IGameData* data);
// The same of a character's own camp data (its service 26): another player's.
const char* GetCampName(ICultivationData* camp);
int HasCampCultivation(IGameData* data);
int HasCampCultivation(ICultivationData* camp);
IWorkSkill* GetWorkSkillByType(u8 type);
IWorkSkill* GetWorkSkill(u8 type);
int GetSkillValue(u16 skillId, u16 level);
// The cool-down group of a skill at a level: the table's field 6, of the substitute
// skill while a soul is summoned, and the skill service's own group over both; 0
// without the skill table.
int GetSkillCoolGroup(int skillId, int level);
int HasState(int stateId);
int HasStateOf(IGameData* data, int stateId);
IPetData* GetPetData();
IPetInfo* GetCurrentPetInfo();
IPetInfo* GetPetInfo(const SGuid* key);
IGameObject* GetCurrentPet();
int CountSummonedPets(IGameData* data);
int IsTeamLeader();

// ---- The skill table ------------------------------------------------------------------------
int IsPassiveSkill(int skillId);
int GetSkillUseType(int skillId);
int GetActiveSkillUseType(int skillId);
int IsPassivePetSkill(int skillId);
const char* GetSkillDesc(int skillId);
IBitmap* GetSkillIcon(int skillId, int index);
IBitmap* GetPetSkillIcon(int skillId, int index);
IBitmap* GetSkillIconByIndex(int skillId, int index);
IBitmap* GetPetSkillDefIcon(int petSkillId, int unused, int index);

// ---- Icons ------------------------------------------------------------------------------------
// Cached per icon id for the life of the process: the host is asked once for a picture.
// FindIconImage answers the picture or null (*made, when asked, whether the host has a
// resource for the id); GetIconImage answers the default icon for a resource without a
// picture (null still when there is no resource).
IBitmap* FindIconImage(u32 iconId, bool* made = nullptr);
IBitmap* GetIconImage(u32 iconId);
IBitmap* GetDefaultIcon();
IBitmap* LoadIconImage(u32 iconId);  // not cached
// The icon of an item template, cached per template id: the default icon for a
// resource without a picture (not cached), null without a record or a resource.
IBitmap* GetItemTypeIcon(int itemTypeId);
// Hands every cached icon back to the host; the module's shut-down calls it while
// the host's resources are still there.
void ReleaseIconCache();
// An icon resource one holder keeps (a cell, a window's picture) where a resource is made
// for each record or notice that brings the icon: holding one gives back the one held
// before, and the holder gives back the last when it goes.
class CHeldIcon {
 public:
  CHeldIcon() = default;
  CHeldIcon(CHeldIcon&& other) noexcept : m_pResource(other.m_pResource) { other.m_pResource = nullptr; }
  CHeldIcon(const CHeldIcon&) = delete;
  CHeldIcon& operator=(const CHeldIcon&) = delete;
  ~CHeldIcon() { Hold(nullptr); }
  // A new resource of the icon (IResourceFactory::CreateResource 17, the id, 4), not
  // yet held; null when the host has none.
  static IResource* Create(u32 iconId);
  void Hold(IResource* resource);

 private:
  IResource* m_pResource = nullptr;
};
// Icon i of the comma-separated ids goes on buttons[i] in all its states; the text is
// not modified.
void SetButtonIcons(XButton** buttons, const char* iconIds, int count);

// ---- Windows, through the window manager --------------------------------------------------------
void ToggleOccupationWnd();
void ToggleCultivationWnd();
void ShowCultivationWnd(int show);
void TogglePetWnd(int wndId);
void MoveWndToWnd(XWindow* wnd, int refWndId);
// Puts the window's top-left corner at (x, y) on the desktop, as near as the int range
// lets it lie with its size kept.
void PlaceWindow(XWindow* w, int64_t x, int64_t y);
// Puts a popup's bottom-right corner at the button's top-left one, kept at left and top
// 0 or more.
void PlacePopupAtButton(XWindow* popup, XWindow* button);
// Makes the window when it is not there yet, then shows it.
void OpenWnd(int wndId);
// The module's window of that id when it exists, without making it; null otherwise.
XWindow* FindExistingWnd(int wndId);

// ---- Texts and numbers --------------------------------------------------------------------------
// Every function writing into a char array takes its capacity and never writes past it.
void SetNumberText(XWindow* wnd, int value);
void SetMoneyTexts(XWindow* wnds[3], u32 money);
void FormatMoney(char* out, int size, u32 money);
// Inserts at byte position; 0 and text unchanged when the result would not fit.
int StrInsert(char* text, int size, const char* insert, int position);
void StrRemoveChar(const char* source, char* dest, int size, char ch);
void FormatGuid(char* out, int size, const SGuid* key);
void SplitMinutes(IntPair* pair, int seconds);
const char* GetOfficialRankName(int rank);
const char* GetOccupationName(int occupation);  // 1..5; an empty text otherwise
// The same names under the social windows' name for them.
inline const char* GetProfessionName(int profession) { return GetOccupationName(profession); }
const char* GetClanPositionName(int position);
int IsSpecialMap(int mapId);
int Clamp(int value, int low, int high);
int RandomBelow(int n);
// (rate / 100) x price, the division first, the rate in percent from the feature
// switch (1 without it, which gives 0); saturated at the int range.
int ApplyPriceRate(int price);
int ApplyPriceRate2(int price);

// ---- The same answers as static members ------------------------------------------------------
// Thin wrappers over the host's services for the crafting, pet, social and helper
// windows. The object holds nothing, so its operations are static: windows call
// CHostHelper::FindObject(...) and the like. Missing services give neutral answers.
class CHostHelper {
 public:
  virtual ~CHostHelper() = default;

  static IGameData* GetDataService();
  static int CountItems(IGameData* data, u32 itemTypeId, int amount = 1);
  // The 0x1043 game message: header, u16 param, u8 flag, body; nothing is sent when it
  // does not fit its 1024 bytes.
  static int SendGameMsg(u16 param, u8 flag, const void* body, int len);
  static int ShowSystemMsg(const char* text, int size);
  static int ShowSystemText(const char* text);
  static IGameObject* FindObject(u32 low, u32 high);
  // The object when its kind information calls it usable; else null.
  static IGameObject* FindValidObject(u32 low, u32 high);
  static int HasItem(IGameData* data, u32 itemTypeId) { return CountItems(data, itemTypeId, 1); }

  static int CanAddItems(IGameData* data, u32 itemTypeId, int count);
  static int HasMoney(IGameData* data, u32 amount);
  static int IsEquipSubtype15(u32 itemTypeId);
  static void PlaySound(int soundId);
  static int HasEquipEntries(IGameObject* item);
  static int GetEquipGrade(u32 itemTypeId);
  static int QueryMainBag(IGameData* data, int a, int b);
  static int GetEquipDefValue(u32 itemTypeId, int* out);
  static int CheckActorFlag(u32 low, u32 high);
  static IGameObject* FindEquipObject(u32 low, u32 high);
  static IGameObject* FindItemObject(u32 low, u32 high);
  static int CountAttrEntries(u32 low, u32 high);
  static int GetExtraSocketCount(u32 low, u32 high);
  static int GetSocketCount(u32 low, u32 high);
  static int GetNextAttr4(IGameData* data);
  static IPetInfo* GetWarSoulInfo(const SGuid* key);
  static int GetLevelStep(int index);
  static const char* GetItemName(u32 itemTypeId);
  static int IsItemFlagSet(u32 itemTypeId);
  static int AnyItemFlagged(IItemContainer* container);
  // [OPTION] "WORLD" of the current directory's config.ini; valid until the next call.
  static const char* GetWorldName();
};
