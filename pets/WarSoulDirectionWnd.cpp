/*
 * Previews what each direction would do to a war soul and sends the chosen one to the server.
 * EVENT_RECORD must deliver the record before the window is shown, since hiding forgets both
 * record and direction; the show notice then runs Refresh. SelectDirection fills the rows, skills,
 * picture and animation for one direction. OnConfirm checks the conditions, disables the buttons
 * and asks a question, whose answer returns as EVENT_ADVANCE or EVENT_ENABLE. DoAdvance then sends
 * the request, enables the buttons and hides the window.
 */
#include "pets/WarSoulDirectionWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ChatText.h"
#include "controls/LayoutProps.h"
#include "controls/StretchBitmap.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/ChildPicture.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

namespace {

const char kDataFailed[] = "战魂数据获取失败,请关闭该界面后重新操作";
const char kRecallFirst[] = "请先收回召唤的战魂，再进行操作";
const char kEarlyWarning[] = "推荐战魂达到130级再进行进阶,在130级之前提前进阶,将会在进阶后损失小部分的战魂属性.";
// Advancing is allowed from level 120, so war souls of 120 to 129 get the longer question with the
// warning in front.
constexpr int kWarnBelowLevel = 130;
constexpr int kFreeSlotsNeeded = 8;
constexpr int kSoulValues = 44;
constexpr int kRecommendKind = 16;

struct SRow {
  const char* format;
  int delta;  // of the direction's ten
  int attr;   // of the war soul's computed values
};
// The display order follows neither index: the third row adds deltas[3] to attribute 11, and the
// last adds deltas[2] to attribute 0. Each format must take a number and then a text, in that
// order.
const SRow kRows[CWarSoulDirectionWnd::ROW_COUNT] = {
    {"物理攻击：%d %s", 0, 6},   {"法术攻击：%d %s", 1, 7}, {"电法术防御：%d %s", 3, 11},
    {"暗法术防御：%d %s", 4, 12}, {"火法术防御：%d %s", 5, 9}, {"冰法术防御：%d %s", 6, 10},
    {"物理防御：%d %s", 7, 8},   {"命中：%d %s", 8, 13},    {"回避：%d %s", 9, 14},
    {"生命：%d %s", 2, 0}};

const SSoulDirectionDef* DirectionDef(int direction) {
  IDataCenter* dc = DataCenter();
  return dc ? static_cast<const SSoulDirectionDef*>(dc->GetSoulExtraPropC(u8(direction))) : nullptr;
}

void Refuse(const char* text) { ShowSystemMsgCut(text, 64); }

// Rows 0..9 are children 9..18, but 11 is the encyclopedia button: its row is child 19.
int RowChild(int row) {
  const int id = CWarSoulDirectionWnd::CHILD_FIRST_ROW + row;
  return id == CWarSoulDirectionWnd::CHILD_BIBLE ? CWarSoulDirectionWnd::CHILD_ROW_BESIDE_BIBLE : id;
}

}  // namespace

CWarSoulDirectionWnd::CWarSoulDirectionWnd() : m_skills(std::make_unique<CPetSkillViewBoxMgr>()) {}

CWarSoulDirectionWnd::~CWarSoulDirectionWnd() {
  DisableShowEvents();
  // An open question must not outlive the window, and the picture must drop its handler before
  // m_pEnter is destroyed.
  m_question.Withdraw();
  if (m_pPicture) m_pPicture->SetMouseEnterHandler(nullptr);
}

int CWarSoulDirectionWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Gets a say in how each layout child is made. It returns null to leave the child to the usual
  // creation, and makes the skill cells itself because they belong to m_skills.
  auto own = [this, helper](IResObject* sub, int index, bool* ok) -> XWindow* {
    if (IsLayoutType(sub, "AnimateX")) {
      for (int d = 0; d < DIRECTION_COUNT; ++d) {
        // The layout counts from 1 and the array from 0: direction 1 has its animation in src1,
        // kept as m_sources[0].
        const std::string name = "src" + std::to_string(d + 1);
        const char* src = sub->GetPropertyString(name.c_str());
        m_sources[d] = src ? src : "";
      }
      return nullptr;  // made as the module's animation
    }
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    auto* cell = new CViewBoxButtonBase();
    *ok = cell->Create(helper, this, sub, index) != 0;
    if (!*ok) {
      // No one has taken over the cell yet, so it has to be released here; m_skills gets it only
      // after a successful Create.
      cell->Release();
      return this;  // not null: the failure stands
    }
    m_skills->AddCell(cell);
    return NotMade();
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  m_pClose = Require<XButton>(CHILD_CLOSE);
  auto* bible = Require<XButton>(CHILD_BIBLE);
  m_pConfirm = Require<XButton>(CHILD_CONFIRM);
  for (int d = 0; d < DIRECTION_COUNT; ++d) m_directions[d] = Require<XButton>(CHILD_FIRST_DIRECTION + d);
  for (int i = 0; i < ROW_COUNT; ++i) m_rows[i] = Require<XWindow>(RowChild(i));
  m_pDesc = Require<XChat>(CHILD_DESC);
  m_pPicture = Require<CStretchBitmap>(CHILD_PICTURE);
  m_pAnimation = Require<WndCAnimateX>(CHILD_ANIMATION);
  m_pRecommend = Require<XWindow>(CHILD_RECOMMEND);
  m_pLevel = Require<XWindow>(CHILD_LEVEL);
  // Must stay before the connections below, which use the pointers without a test.
  if (!RequiredFound()) return 0;
  m_pClose->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pConfirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  bible->m_sigClick.connect(this, [this] {
    if (const void* record = Record()) warsoul::ToggleBible(petrecord::U8(record, PET_KIND));
  });
  // d is captured by value, so each button keeps its own number; the button at index 0 selects
  // direction 1.
  for (int d = 0; d < DIRECTION_COUNT; ++d)
    m_directions[d]->m_sigClick.connect(this, [this, d] { SelectDirection(d + 1); });
  m_pEnter = MakeHandler(this, &CWarSoulDirectionWnd::ShowAttackTip);
  m_pPicture->SetMouseEnterHandler(m_pEnter.get());
  m_pAnimation->m_pStopCallback = MakeHandler([](XWindow*, u32, u32, void*) {});
  m_pAnimation->SetVisible(FALSE);
  m_pAnimation->SelectSegment(0);
  EnableShowEvents();
  return 1;
}

int CWarSoulDirectionWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        Refresh();
      } else {
        // Without the record and direction, a later showing cannot carry on with the last war
        // soul; a new EVENT_RECORD has to come first.
        m_bHasRecord = false;
        m_nDirection = 0;
        m_pAnimation->Stop();
        warsoul::ShowModel(nullptr);
        TakeChildPicture(m_pPicture);
      }
      break;
    case EVENT_RECORD:
      if (p1) {
        // The sender's buffer may be a local variable that is gone after the event, so the whole
        // record is copied.
        memcpy(m_record.data(), reinterpret_cast<const void*>(intptr_t(p1)), m_record.size());
        m_bHasRecord = true;
        // A new war soul starts with no direction, which makes the next Refresh clear the rows,
        // description and skills of the one before.
        m_nDirection = 0;
      }
      break;
    case EVENT_ENABLE:
      EnableButtons(true);
      break;
    case EVENT_ADVANCE:
      DoAdvance();
      break;
    default:
      break;
  }
  return 0;
}

void CWarSoulDirectionWnd::Refresh() {
  const void* record = Record();
  const SSoulAdvanceDef* def = warsoul::AdvanceDef(record);
  if (def) {
    EnableButtons(true);
    m_pLevel->SetWindowTextA(StrFormatCut(19, "%d级", int(petrecord::U8(record, PET_LEVEL))).c_str());
    IDataCenter* dc = DataCenter();
    const SActorDef* actor = dc ? dc->GetActorDef(def->actorId) : nullptr;
    if (actor && actor->kind == u32(kRecommendKind)) {
      const bool physical = actor->attack == 76925 || actor->attack == 76952;
      m_pRecommend->SetWindowTextA(physical ? "推荐选择：盾战、斧战、魔医、弓手" : "推荐选择：法师、神医、暗巫");
    }
    warsoul::ShowModel(def);
    if (m_nDirection == 0) {
      for (XWindow* row : m_rows) row->SetVisible(FALSE);
      m_pDesc->Clear();
      m_skills->LoadSkills(nullptr);
      m_skills->RefreshCells(-1);
    }
  }
  // Hidden first and shown again only with a chosen direction, so no picture is left from an
  // earlier choice.
  m_pPicture->SetVisible(FALSE);
  if (m_nDirection) {
    GiveChildPicture(m_pPicture, m_pictures.Direction(m_nDirection));
    m_pPicture->SetVisible(TRUE);
  }
}

void CWarSoulDirectionWnd::SelectDirection(int direction) {
  // A disabled button counts as no choice. This keeps the direction fixed while the question is
  // open: its text names the direction, and SendAdvance reads m_nDirection only after the answer.
  if (direction < 1 || direction > DIRECTION_COUNT || !m_directions[direction - 1]->IsEnabled()) return;
  m_nDirection = direction;
  const SSoulDirectionDef* def = DirectionDef(direction);
  const void* record = Record();
  IDataCenter* dc = DataCenter();
  if (!def || !dc) return;
  i32 values[kSoulValues] = {};
  const i32* attrs = nullptr;
  if (record) {
    // Works in two steps: the first call fills values from the record, the second turns them into
    // the attributes using the definition of the war soul's present advance stage. The chosen
    // direction's deltas are added to these. attrs also stays null when there is no record, which
    // ends in the failure notice.
    dc->GetSoulExtraPropB(record, values, kSoulValues);
    attrs = dc->GetSoulExtraPropA(record, values, dc->GetSoulExtraPropC(petrecord::U8(record, PET_ADVANCE_STAGE)));
  }
  if (!attrs) {
    ShowSystemMsgCut(kDataFailed, 40);
    return;
  }
  for (int i = 0; i < ROW_COUNT; ++i) {
    const int delta = def->deltas[kRows[i].delta];
    // Added in 64 bits so that the sum cannot overflow before it is clamped. An attribute of 100
    // with a delta of -150 gives -50 and is shown as 0 with a down arrow; with a delta of 30 it is
    // shown as 130 with an up arrow.
    const int64_t sum = int64_t(attrs[kRows[i].attr]) + delta;
    const int value = sum < 1 ? 0 : ClampToInt(sum);
    const char* arrow = delta >= 1 ? "↑" : delta < 0 ? "↓" : "";
    XWindow* row = m_rows[i];
    row->SetWindowTextA(StrFormatCut(511, kRows[i].format, value, arrow).c_str());
    if (delta >= 1)
      row->SetForeColor(WPixel(0, 255, 0));
    else if (delta < 0)
      row->SetForeColor(WPixel(255, 0, 0));
    row->SetVisible(TRUE);
  }
  m_pDesc->Clear();
  const std::string desc = FieldText(def->desc);
  AddChatText(m_pDesc, desc.c_str(), GetFont(), WPixel(255, 245, 200), true, "CWarSoulDirectionWnd::SelectDirection");
  // LoadSkills reads skills out of a pet record, so the direction's skills are laid into an
  // otherwise zero one. A skill id of 0 leaves its entry zero.
  std::array<u8, PET_RECORD_SIZE> skills{};
  for (int i = 0; i < PET_SKILL_COUNT; ++i) {
    if (def->skills[i] == 0) continue;
    const int at = PET_SKILLS + i * PET_SKILL_ENTRY_SIZE;
    memcpy(&skills[size_t(at)], &def->skills[i], sizeof def->skills[i]);
    skills[size_t(at + 2)] = 1;
  }
  m_skills->LoadSkills(skills.data());
  m_skills->RefreshCells(-1);
  GiveChildPicture(m_pPicture, m_pictures.Direction(direction));
  m_pPicture->SetVisible(TRUE);
  m_pAnimation->Stop();
  // The old animation is stopped before the new source is opened. If the source does not open, the
  // other details stay and no animation is started.
  if (m_pAnimation->Open(m_sources[direction - 1].c_str())) {
    const SAniSegment segment = {0, 10, 1};
    m_pAnimation->SetSegments(&segment, 1);
    m_pAnimation->SelectSegment(0);
    m_pAnimation->SetVisible(TRUE);
    m_pAnimation->Play();
  }
}

void CWarSoulDirectionWnd::ShowAttackTip(XWindow*, u32, u32, void*) {
  const SSoulAdvanceDef* def = warsoul::AdvanceDef(Record());
  if (!def) return;
  // Until a direction is chosen the picture is explained by the war soul's own attack kind,
  // afterwards by the direction.
  warsoul::ShowTip(m_pPicture,
                   m_nDirection ? warsoul::DirectionTip(m_nDirection) : warsoul::AttackKindTip(def->attackType));
}

void CWarSoulDirectionWnd::EnableButtons(bool enabled) {
  // The close button is switched as well, so the window cannot be closed with it while the
  // question is open.
  m_pClose->SetEnabled(enabled);
  m_pConfirm->SetEnabled(enabled);
  for (XButton* button : m_directions) button->SetEnabled(enabled);
}

void CWarSoulDirectionWnd::OnConfirm() {
  // Any summoned war soul blocks the step here, not only the one being advanced.
  if (GetCurrentPetInfo()) return Refuse(kRecallFirst);
  const void* record = Record();
  if (!record) return Refuse(kDataFailed);
  if (m_nDirection < 1 || m_nDirection > DIRECTION_COUNT) return Refuse("请为该战魂选择正确的进阶方向");
  if (!warsoul::AdvanceDef(record)) return Refuse(kDataFailed);
  if (petrecord::IsAdvanced(record)) return Refuse("该战魂已进阶");
  IGameData* data = GameData();
  if (!data || !data->IsAdvanced()) return Refuse("您还未进阶");
  const int level = petrecord::U8(record, PET_LEVEL);
  if (level < warsoul::kAdvanceLevel) return Refuse("战魂等级较低，无法进阶");
  if (CountFreeBagSlots() < kFreeSlotsNeeded) return Refuse("您的物品栏空间不足，至少需要8个空位");
  // Comes after the last refusal, so a failed check leaves the buttons usable. From here on,
  // EVENT_ENABLE or DoAdvance has to enable them again.
  EnableButtons(false);
  const std::string name = petrecord::Name(record);
  const char* direction = warsoul::DirectionName(m_nDirection);
  const std::string text =
      level >= kWarnBelowLevel
          ? StrFormatCut(511, "是否确认让'%s'选择'%s'修炼方向？", name.c_str(), direction)
          : StrFormatCut(511, "%s是否确认让'%s'选择'%s'修炼方向？", kEarlyWarning, name.c_str(), direction);
  // The answer handler captures nothing and reaches the window by its id through the manager, so
  // it holds no pointer to this object. Result 0 only enables the buttons. Result 1 advances if
  // the window is still visible, since hiding has dropped the record; otherwise it too just
  // enables them.
  m_question.AskMessage(MakeAnswer([](int result, int, int) {
                          IVaskel* vaskel = Manager();
                          if (!vaskel) return;
                          if (result == 0)
                            vaskel->SendEvent(WND_WARSOUL_DIRECTION, EVENT_ENABLE, 0, 0);
                          else if (result == 1)
                            vaskel->SendEvent(WND_WARSOUL_DIRECTION,
                                              vaskel->IsWndVisible(WND_WARSOUL_DIRECTION) ? EVENT_ADVANCE : EVENT_ENABLE,
                                              0, 0);
                        }),
                        text.c_str(), 1, 2, 0, 0, kQuestionParam);
}

void CWarSoulDirectionWnd::DoAdvance() {
  // Tested a second time because a war soul may have been summoned while the question was open.
  if (GetCurrentPetInfo()) {
    Refuse(kRecallFirst);
    EnableButtons(true);
    return;
  }
  // Must come before HideSelf: the hide notice clears the record and the direction that the
  // request is built from.
  SendAdvance();
  EnableButtons(true);
  HideSelf();
}

void CWarSoulDirectionWnd::SendAdvance() {
  const void* record = Record();
  if (!record) return;
  u8 buffer[2048];
  CDataArchive archive(buffer, sizeof buffer);
  // The write order is the message layout: header, request code, the war soul's key, then the
  // direction in one byte.
  archive.WriteValue(SMsgHeader(PZUV_PETPOTENTIAL));
  archive.WriteValue(kAdvanceRequest);
  archive.WriteValue(petrecord::Key(record));
  archive.WriteValue(u8(m_nDirection));
  SendArchive(archive);
}

void CWarSoulDirectionWnd::OnPaint(ICanvas* canvas) {
  CEventGeneralWnd::OnPaint(canvas);
  if (IsVisible() && Record()) warsoul::RenderModel(this, canvas, kModelX, kModelY);
  // With no direction chosen, as after a new record, an animation left from an earlier choice is
  // hidden here.
  if (m_nDirection == 0) m_pAnimation->SetVisible(FALSE);
}
