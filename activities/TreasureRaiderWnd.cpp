/*
 * Runs the treasure map window, tying together the events, the state machine, the map with its
 * piece, the dice and the secret room. A start click checks the player's means and asks the state
 * to start. Event 1 then brings the target step: the dice stop on a face and the state moves the
 * piece. OnStep keeps the piece in view, and OnArrive returns to the stand state and shows the
 * next step. Map, dice, room and label may be absent, so each use tests its pointer.
 */
#include "activities/TreasureRaiderWnd.h"

#include <algorithm>

#include "activities/BoardTaskType.h"
#include "activities/MazeMapCtl.h"
#include "activities/SecretRoomCtrl.h"
#include "contract/WindowIds.h"
#include "controls/FrameAnimate.h"
#include "controls/LayoutProps.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/RelayedRecord.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr size_t kMessageLimit = 127;
const char* const kStars[] = {"", "★", "★★", "★★★", "★★★★", "★★★★★"};
// Six entries, so levels 0 to 5 are valid and 0 shows no star.
constexpr int kStarLevels = int(sizeof kStars / sizeof kStars[0]);

// System messages go out in a 128-byte buffer.
void ShowText(const char* text) { ShowSystemMsgCut(text, int(kMessageLimit + 1)); }

// A window event's p1 that points to the caller's int.
int* IntAt(int p1) { return reinterpret_cast<int*>(intptr_t(p1)); }

}  // namespace

// The states' timers and the bandits' question go with the machine.
CTreasureRaiderWnd::~CTreasureRaiderWnd() { m_registrations.ReleaseAll(); }

XWindow* CTreasureRaiderWnd::MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok) {
  // A control of the window's own whose Create fails is made as a plain widget instead.
  if (IsLayoutType(res, "ViewBoxList")) {
    auto* room = new CSecretRoomCtrl();
    // The room takes its id from the resource, the other controls from their index.
    if (room->Create(helper, this, res, res->GetID())) return m_pSecretRoom = room;
    delete room;
    return nullptr;
  }
  if (IsLayoutType(res, "PictureBox")) {
    auto* box = new CMazePictureBox();
    if (box->Create(helper, this, res, index)) return m_pPicture = box;
    delete box;
    return nullptr;
  }
  if (IsLayoutType(res, "MazeMapCtl")) {
    auto* map = new CMazeMapCtl();
    if (map->Create(helper, this, res, index)) return m_pMap = map;
    delete map;
    return nullptr;
  }
  if (IsLayoutType(res, "animatex")) {
    // Unlike the controls above, the dice are returned even when Create fails, with *ok telling
    // the result. m_pDice is set only on success.
    auto* dice = new CFrameAnimate();
    *ok = dice->Create(helper, this, res, index) != 0;
    if (*ok) m_pDice = dice;
    return dice;
  }
  return nullptr;
}

int CTreasureRaiderWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // MakeOwnChild runs during this call and sets m_pMap, m_pDice and m_pSecretRoom, so they can be
  // tested only after it.
  if (!CreateWithChildren(helper, parent, res, wndId,
                          [&](IResObject* sub, int i, bool* ok) { return MakeOwnChild(helper, sub, i, ok); }))
    return 0;
  if (auto* close = dynamic_cast<XButton*>(FindWindowByID(CHILD_CLOSE)))
    close->m_sigClick.connect(this, [this] { OnCloseClick(); });
  if (auto* start = dynamic_cast<XButton*>(FindWindowByID(CHILD_START)))
    start->m_sigClick.connect(this, [this] { OnStartClick(); });
  // The two reset buttons differ only in the argument, which travels unchanged to the state's
  // OnReset.
  if (auto* reset = dynamic_cast<XButton*>(FindWindowByID(CHILD_RESET)))
    reset->m_sigClick.connect(this, [this] { OnResetClick(0); });
  if (auto* reset = dynamic_cast<XButton*>(FindWindowByID(CHILD_RESET_KEEP)))
    reset->m_sigClick.connect(this, [this] { OnResetClick(1); });
  m_pLevelLabel = FindWindowByID(CHILD_LEVEL);
  if (m_pMap) m_pMap->SetVisible(TRUE);
  if (m_pDice) {
    m_pDice->Pause(TRUE);
    m_pDice->SetSegment(0);
  }
  ChangeState(CTRStateMachine::STATE_STAND);
  EnableShowEvents();
  return 1;
}

// Without a map the piece counts as standing at the start.
int CTreasureRaiderWnd::PieceIndex() const { return m_pMap ? m_pMap->GetPieceIndex() : 0; }

void CTreasureRaiderWnd::PauseDice() {
  if (m_pDice) m_pDice->Pause(TRUE);
}

// The route is as long as its own first value says ((n - 1) / 3 steps of three values,
// then the level and a spare word): p2 is no size of it.
void CTreasureRaiderWnd::LoadRoute(int block) {
  if (!block || !m_pMap) return;
  // The first value alone is read before the length is known. A first value of 31 gives 10 steps
  // and 1 + 30 + 2 = 33 values; 0 or less gives no steps and 3 values. The upper limit caps what a
  // wrong first value could ask for.
  const int64_t steps = std::max<int64_t>(0, (int64_t(BoardTaskRecordOf(block, 1)[0]) - 1) / 3);
  const int64_t values = std::min<int64_t>(1 + 3 * steps + 2, kMaxBoardRecordValues);
  m_pMap->LoadSteps(BoardTaskRecordOf(block, int(values)));
  // The label takes its level from the map, so it follows LoadSteps.
  UpdateLevelText();
}

int CTreasureRaiderWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_TREASURERAIDER_1: {
      PauseDice();
      // Steps arrive counted from 1, the map counts from 0. With p1 = 9 and the piece on 4, the
      // target is 8 and the face 8 - 4 - 1 = 3, the segment for a move of four. The sum is done in
      // 64 bits and the face clamped, so no p1 can overflow or pick a segment outside 0 to
      // kMaxFace.
      int64_t target = int64_t(p1) - 1;
      int64_t face = std::clamp<int64_t>(target - PieceIndex() - 1, 0, kMaxFace);
      if (m_pDice) m_pDice->SetSegment(int(face));
      if (CTRState* state = State()) state->GoTo(ClampToInt(target), this);
      break;
    }
    case WE_TREASURERAIDER_2:
      // p1 is the state's number; anything outside 1 to 5 is ignored.
      if (p1 >= 1 && p1 <= 5) ChangeState(p1);
      break;
    case WE_TREASURERAIDER_3:
      if (m_pMap) {
        m_pMap->JumpToStep(ClampToInt(int64_t(p2) - 1));
        m_pMap->ClearOverlays();
      }
      break;
    case WE_TREASURERAIDER_4:
      // Loads the route whether or not one is loaded, unlike event 9. The old route is reset
      // first, so a null p1 leaves the map reset.
      if (m_pMap) m_pMap->ResetAll();
      LoadRoute(p1);
      if (m_bHideOnLoad == 1) HideSelf();
      m_bRouteLoaded = 1;
      break;
    case WE_TREASURERAIDER_5:
      if (m_pMap) m_pMap->JumpToStep(ClampToInt(int64_t(p2) - 1));
      ChangeState(CTRStateMachine::STATE_STAND);
      break;
    case WE_TREASURERAIDER_6:
      if (m_pMap) m_pMap->ResetToStart();
      ChangeState(CTRStateMachine::STATE_STAND);
      PauseDice();
      break;
    case WE_TREASURERAIDER_7:
      // The piece is put in place before the state resumes from it. The step is in p1 here, but in
      // p2 for events 3 and 5.
      if (m_pMap) m_pMap->JumpToStep(ClampToInt(int64_t(p1) - 1));
      if (CTRState* state = State()) state->OnResume();
      break;
    case WE_TREASURERAIDER_8:
      if (m_pMap) m_pMap->ResetAll();
      // While this is set, a route load hides the window. The loads do not clear it; this event
      // with p1 = 0 does.
      m_bHideOnLoad = p1 != 0;
      if (p1) {
        m_bRouteLoaded = 0;
        HideSelf();
      }
      break;
    case WE_TREASURERAIDER_9:
      // Loads only when no route is marked as loaded. Events 29 and 41, and event 8 with a nonzero
      // p1, open the way for it again.
      if (m_bRouteLoaded) break;
      if (m_bHideOnLoad == 1) HideSelf();
      m_bRouteLoaded = 1;
      if (m_pMap) m_pMap->ResetAll();
      LoadRoute(p1);
      break;
    case WE_TREASURERAIDER_29:
      m_bRouteLoaded = 0;
      break;
    case WE_TREASURERAIDER_30:
      // Answers through the caller's int: 1 when the piece is at the start, otherwise 0.
      if (p1) *IntAt(p1) = PieceIndex() == 0 ? 1 : 0;
      break;
    case WE_TREASURERAIDER_31:
      if (m_pMap) m_pMap->StepOne();
      break;
    case WE_TREASURERAIDER_32: {
      int type = 0;
      uint32_t value = 0;
      // The value of the step the piece stands on becomes the room's target, set before the room
      // is told to stop. Without a map it stays 0.
      if (m_pMap) m_pMap->GetCurrentStepInfo(&type, &value);
      if (m_pSecretRoom) {
        m_pSecretRoom->SetTarget(int(value));
        m_pSecretRoom->Stop();
      }
      if (CTRState* state = State()) state->OnLeaveSecretRoom();
      break;
    }
    case WE_TREASURERAIDER_35:
      // Confirming the question sends event 32, which stops the room started here.
      AskSecretRoom();
      if (m_pSecretRoom) m_pSecretRoom->Start();
      break;
    case WE_TREASURERAIDER_36:
      if (m_pDice) {
        // Rolls again as the frame group's reset does: the stand state paused it.
        m_pDice->ResetFrame();
        m_pDice->SetDelay(kDiceDelayMs);
        m_pDice->Pause(FALSE);
      }
      break;
    case WE_TREASURERAIDER_37:
      if (p1) *IntAt(p1) = PieceIndex();
      break;
    case WE_TREASURERAIDER_38:
      ChangeState(CTRStateMachine::STATE_STAND);
      break;
    case WE_TREASURERAIDER_39:
      // Sent by the reset question once the player confirms; p1 is the button's argument.
      if (CTRState* state = State()) state->OnReset(p1);
      break;
    case WE_TREASURERAIDER_40:
      PauseDice();
      break;
    case WE_TREASURERAIDER_41:
      if (m_pMap) m_pMap->ClearOverlays();
      m_bRouteLoaded = 0;
      break;
    default:
      break;
  }
  return 1;
}

void CTreasureRaiderWnd::OnArrive(int) {
  ChangeState(CTRStateMachine::STATE_STAND);
  if (m_pMap) m_pMap->ShowNextStep();
}

void CTreasureRaiderWnd::OnStep(int) {
  if (m_pMap) m_pMap->FollowPiece();
}

// The first failed test shows its message and ends the check, so the player sees one reason at a
// time.
int CTreasureRaiderWnd::CanStartHunt() {
  IGameData* data = GameData();
  if (data && data->GetAttr(ATTR_EXP) < kMinExperience) {
    ShowText("您当前经验不足3500，无法进行寻宝");
    return 0;
  }
  if (CountFreeBagSlots() < 1) {
    ShowText("您的背包需要有1个空位。");
    return 0;
  }
  // Money held as an item and as an attribute counts together, added in 64 bits so that the sum
  // cannot overflow.
  int64_t money = int64_t(GetItemCount(kMoneyItem)) + (data ? data->GetAttr(ATTR_WENQIAN) : 0);
  if (money < kMinMoney) {
    ShowText("您身上的文钱、文钱(绑)不足，无法冒险。");
    return 0;
  }
  return 1;
}

void CTreasureRaiderWnd::OnStartClick() {
  time_t now = time(nullptr);
  // The clock has whole seconds: after a start at second 10, a click at 11 is ignored and one at
  // 12 is taken. 0 means no start yet.
  if (m_lastStart != 0 && difftime(now, m_lastStart) <= 1.0) return;
  if (!CanStartHunt()) return;
  if (CTRState* state = State()) state->OnStart();
  // Set only after the checks pass, so a refused click does not delay the next one.
  m_lastStart = now;
}

void CTreasureRaiderWnd::OnCloseClick() {
  m_closeQuestion.AskMessage(MakeAnswer([](int result, int, int) {
                               // Only answer 1 resets the map on the server; other answers do
                               // nothing.
                               if (result == 1) CallServerScript("TYK1462_ClientRequest_ResetMap?1=0&2=0");
                             }),
                             "关闭藏宝图您将返回起点，并且藏宝图等级将重置为1星级。请问您确定要关闭吗?", 1, 2, 0);
}

void CTreasureRaiderWnd::OnResetClick(int arg) {
  // At the start there is no progress to lose, so the reset goes through without a question.
  if (PieceIndex() == 0) {
    if (CTRState* state = State()) state->OnReset(arg);
    return;
  }
  // The answer captures the argument by value and not the window. It comes back as event 39, whose
  // handler looks up the current state.
  m_resetQuestion.AskMessage(MakeAnswer([arg](int result, int, int) {
                               if (result != 1) return;
                               if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_TREASURE_RAIDER, WE_TREASURERAIDER_39, arg, 0);
                             }),
                             "重置地图，您将回到起点，确定重置吗?", 1, 2, 0);
}

void CTreasureRaiderWnd::AskSecretRoom() {
  m_secretQuestion.AskMessage(
      MakeAnswer([](int result, int, int) {
        if (result != 1) return;
        // Checked again at the moment of the answer, because the slot found at the start may have
        // been filled since.
        if (CountFreeBagSlots() < 1) {
          ShowText("您的背包需要有1个空位。");
          return;
        }
        if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_TREASURE_RAIDER, WE_TREASURERAIDER_32, 0, 0);
      }),
      "好棒哦！您意外进入了黄金城密室。点击确定即可停止密室中的光圈，可获得光圈停止后所在物品的奖励。请问您准备好了吗？", 1, 0,
      0);
}

void CTreasureRaiderWnd::UpdateLevelText() {
  int level = m_pMap ? m_pMap->GetLevel() : 0;
  // A level outside the star table leaves the label as it was.
  if (level < 0 || level >= kStarLevels || !m_pLevelLabel) return;
  m_pLevelLabel->SetWindowTextA(StrFormatCut(kMessageLimit, "藏宝图等级:%s", kStars[level]).c_str());
}
