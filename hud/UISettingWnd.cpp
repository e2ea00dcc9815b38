/*
 * Holds six display options of the character, plus a resolution box, and puts them into effect.
 * Load reads the stored values into m_values and the boxes, then Apply sends them to the other
 * windows; the OK button goes the other way, from the boxes through Apply to Save. A short timer
 * repeats the camp labels and the family name until the scene has objects. The resolution choice
 * goes to the client's config instead of the character's settings.
 */
#include "hud/UISettingWnd.h"

#include "contract/WindowIds.h"
#include "core/ClientConfig.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "hud/GraphicSettingWnd.h"
#include "hud/HudShared.h"
#include "hud/UserSetting.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

namespace {

// The order of these keys must match kBoxIds and the indexes of m_values, as all three are walked
// with the same i.
const char* const kKeys[6] = {"DispActorName",   "DispHP",        "DispExtraShortCut",
                              "DispPetShortCut", "DisFamilyName", "DisTrainLv"};
constexpr int kBoxIds[6] = {CUISettingWnd::CHILD_DISP_ACTOR_NAME,    CUISettingWnd::CHILD_DISP_HP,
                            CUISettingWnd::CHILD_DISP_EXTRA_SHORTCUT, CUISettingWnd::CHILD_DISP_PET_SHORTCUT,
                            CUISettingWnd::CHILD_DIS_FAMILY_NAME,     CUISettingWnd::CHILD_DIS_TRAIN_LV};
constexpr int kApplyTimer = 1;
constexpr int kEquipFamilyName = 11;  // event of the equipment window
constexpr int kCampLabel = 36;
// Skills that give the extra bar, and those that give the pet command bar.
constexpr u16 kExtraBarSkills[] = {17, 34, 51, 68, 240};
constexpr u16 kPetBarSkills[] = {52, 58};
constexpr int kAttrOccupation = 6;
constexpr int kPetOccupation = 4;

// Character settings are read and written only once an actor name is set.
bool HasCharacterKey() { return CUserSetting::GetInstance()->GetActorName()[0] != 0; }

void ShowBar(int wndId, bool shown) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(wndId, shown ? SHOW_MODE_SHOW : SHOW_MODE_HIDE);
}

bool HasSummonedSoul() {
  IGameData* game = GameData();
  return game && game->HasSummonedSoul() == 1;
}

ICultivationData* CampOf(IGameObject* obj) { return static_cast<ICultivationData*>(obj->GetService(DATA_CULTIVATION)); }

}  // namespace

CUISettingWnd::~CUISettingWnd() {
  // Going writes the client type once more and nothing else: the show broadcast stays on.
  m_registrations.KeepShowEvent(GetID());
  WriteClientType();
}

int CUISettingWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* ok = Require<XButton>(CHILD_OK);
  for (int i = 0; i < 6; ++i) m_boxes[i] = Require<XCheckBox>(kBoxIds[i]);
  // The last three children are found by id from the child count: with 12 children they are 9, 10
  // and 11. They are optional, so they are looked up after the required check and tested before
  // use.
  int n = res->GetSubObjCount();
  if (!RequiredFound()) return 0;
  XWindow* label = FindWindowByID(n - 3);
  m_pResolution = dynamic_cast<XCheckBox*>(FindWindowByID(n - 2));
  XWindow* caption = FindWindowByID(n - 1);
  if (m_pResolution) m_pResolution->SetState(0);
  bool small = IsSmallLayout();
  if (label) label->SetWindowTextA(small ? "当前分辨率：800*600" : "当前分辨率1024*768");
  if (caption)
    caption->SetWindowTextA(small ? "切换成1024*768分辨率(重启客户端生效)" : "切换成800*600分辨率(重启客户端生效)");
  CentreOnSmallScreen(this);
  EnableShowEvents();

  close->m_sigClick.connect(this, [this] { OnCloseClick(); });
  ok->m_sigClick.connect(this, [this] { OnOkClick(); });
  Load();
  return 1;
}

int CUISettingWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_LOAD:
      Load();
      break;
    // The shortcut bars stay hidden while this flag is 0. Loading again at 1 brings them up,
    // because an earlier Apply could only hide them.
    case EVENT_BARS_READY:
      m_nBarsReady = p1;
      if (p1 == 1) Load();
      break;
    case EVENT_FAMILY_NAME:
      SendFamilyName();
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) Load();
      break;
    default:
      break;
  }
  return 1;
}

// Without an actor name the present values are kept and applied again. The boxes are set before
// Apply because ApplyCampLabels reads its flag back from a box.
void CUISettingWnd::Load() {
  if (HasCharacterKey())
    for (int i = 0; i < 6; ++i) m_values[i] = CUserSetting::GetInstance()->GetInt(kKeys[i], 0, 1);
  for (int i = 0; i < 6; ++i) m_boxes[i]->SetState(m_values[i]);
  Apply();
}

void CUISettingWnd::Save() {
  if (!HasCharacterKey()) return;
  for (int i = 0; i < 6; ++i) CUserSetting::GetInstance()->SetInt(kKeys[i], m_values[i], 1);
}

void CUISettingWnd::Apply() {
  if (IVaskel* vaskel = Manager()) {
    vaskel->FireEvent(WND_GRAPHIC_SETTING, CGraphicSettingWnd::EVENT_DISP_ACTOR_NAME, m_values[DISP_ACTOR_NAME], 0);
    vaskel->FireEvent(WND_GRAPHIC_SETTING, CGraphicSettingWnd::EVENT_DISP_HP, m_values[DISP_HP], 0);
  }
  ApplyExtraBar();
  // The client type is not written when ApplyPetBar returns false, which happens when the bar is
  // shown for occupation and soul without a pet skill.
  if (ApplyPetBar()) WriteClientType();
  SendFamilyName();
  ApplyCampLabels();
  // Started after the direct call to ApplyCampLabels, which kills this timer once it finds
  // objects; in the reverse order that call could stop it before its first tick.
  m_registrations.SetTimer(this, kApplyTimer, 50, "CUISettingWnd::__ApplySetting");
}

// The bar needs a summoned soul or a level in one of the listed skills. If neither is there, the
// option itself is cleared, and a following Save stores it as 0.
void CUISettingWnd::ApplyExtraBar() {
  if (!m_values[DISP_EXTRA_SHORTCUT] || !m_nBarsReady) {
    ShowBar(WND_EXTRASHORTCUT, false);
    return;
  }
  bool allowed = HasSummonedSoul();
  for (u16 skill : kExtraBarSkills) allowed = allowed || GetSkillLevel(skill) != 0;
  if (allowed)
    ShowBar(WND_EXTRASHORTCUT, true);
  else
    m_values[DISP_EXTRA_SHORTCUT] = 0;
}

// A pet skill alone is enough; without one, the pet occupation and a summoned soul are both
// needed. If neither way fits, the option is cleared.
bool CUISettingWnd::ApplyPetBar() {
  if (!m_values[DISP_PET_SHORTCUT] || !m_nBarsReady) {
    ShowBar(WND_PETCMD, false);
    return true;
  }
  bool hasSkill = false;
  for (u16 skill : kPetBarSkills) hasSkill = hasSkill || GetSkillLevel(skill) != 0;
  IGameData* game = GameData();
  if (hasSkill) {
    ShowBar(WND_PETCMD, true);
  } else if (game && game->GetAttr(kAttrOccupation) == kPetOccupation && HasSummonedSoul()) {
    ShowBar(WND_PETCMD, true);
    return false;
  } else {
    m_values[DISP_PET_SHORTCUT] = 0;
  }
  return true;
}

// 1 keeps or chooses the small layout, 2 chooses the large one from the small, 0 keeps
// the large one; it takes effect at the next start.
void CUISettingWnd::WriteClientType() {
  if (!m_pResolution) return;
  // With the box state as 0 or 1, a ticked box gives 1 + 1 = 2 from the small layout and 1 + 0 = 1
  // from the large one.
  int value = m_pResolution->GetState() + (IsSmallLayout() ? 1 : 0);
  // The start-up reads it from the current directory's config.
  WriteClientOption(nullptr, "ClientType", std::to_string(value).c_str());
}

void CUISettingWnd::SendFamilyName() {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_EQUIPMENT, kEquipFamilyName, m_values[DIS_FAMILY_NAME], 0);
}

void CUISettingWnd::ApplyCampLabels() {
  IObjectService* objects = g_pGameHost ? g_pGameHost->m_pObjects : nullptr;
  if (!objects) return;
  // Taken from the box, not from the stored settings, so a timer tick uses the state the box has
  // at that moment.
  m_values[DIS_TRAIN_LV] = m_boxes[DIS_TRAIN_LV]->GetState();
  IObjectTable* table = objects->GetObjectTable();
  int count = 0;
  IGameObject* const* list = table ? table->GetObjects(&count) : nullptr;
  if (!list || count < 1) return;
  // The scene holds its characters now: the labels are set once.
  m_registrations.KillTimer(this, kApplyTimer);
  for (int i = 0; i < count; ++i) {
    IGameObject* obj = list[i];
    if (!obj) continue;
    u64 id = obj->GetGuid();
    if (GetObjectKind(u32(id), u32(id >> 32)) != OBJKIND_PLAYER) continue;
    ICultivationData* campData = CampOf(obj);
    int campBefore = campData ? campData->GetCamp() : 0;
    // A character with a summoned soul shows no camp text, but the label's values still carry the
    // real camp. Camp 3 gives 魔 without a soul and an empty text with one, and values[1] is 3 both
    // times.
    int camp = obj->HasSummonedSoul() == 1 ? 0 : campBefore;
    const char* text = camp == 0 ? "" : camp % 2 == 0 ? "神" : "魔";
    int values[3] = {campData && campBefore != 0 ? campData->GetCultivationLevel() : 0, campBefore,
                     m_values[DIS_TRAIN_LV]};
    if (IGameModel* model = obj->GetModel()) model->SetLabel(kCampLabel, text, values);
  }
}

void CUISettingWnd::OnTimer(int) {
  ApplyCampLabels();
  SendFamilyName();
}

// Apply must run before Save: it clears the bar options the character doesn't qualify for, and
// Save then stores the corrected values.
void CUISettingWnd::OnOkClick() {
  for (int i = 0; i < 6; ++i) m_values[i] = m_boxes[i]->GetState();
  Apply();
  Save();
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
}

// Closes without reading the boxes, so changed ticks are dropped; the show notice loads the stored
// values again at the next opening.
void CUISettingWnd::OnCloseClick() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
}
