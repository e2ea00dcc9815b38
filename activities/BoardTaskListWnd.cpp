/*
 * Runs the bulletin board's task list: it fills a three-column list from the category table, sends
 * clicks and the accept button to the server as script calls, and shows what comes back as window
 * events. OnEvent wraps the relayed block in a bounded record and passes it to the group box,
 * which updates the list, the two chats and the labels. A click stores the selected category,
 * which accepting a task, a difficulty change and an empty description event read later. The
 * chosen difficulty is held by another window and is read and set through events. The list must be
 * attached before Init, since BuildList adds nothing without it.
 */
#include "activities/BoardTaskListWnd.h"

#include "activities/BoardTaskTables.h"
#include "activities/DifficulSwitch.h"
#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/MultiColorListBox.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

namespace {

// Indexed by the LABEL_ values. Difficulty and money take a string and the others an int, so a
// change of conversion here needs the matching branch in SetLabel changed too.
const char* const BoardTaskRewardLabels[CZuvBroadGroupBox::LABEL_COUNT] = {
    "任务难度: %s", "人物经验: %d", "澜垣城声望: %d", "金钱: %s", "符玺: %d个",
};
const char* const BoardTaskStarTexts[] = {"★", "★★", "★★★", "★★★★", "★★★★★"};
constexpr int kMaxStars = 5;
// Indexed by the COLUMN_ values, in the order BuildList adds the cells. The minus sign turns into
// printf's left-justify flag.
constexpr int kColumnWidths[] = {-12, -36, -12};
enum : int { COLUMN_NAME, COLUMN_SUMMARY, COLUMN_STARS };
constexpr size_t kCellBytes = 60;
constexpr size_t kStarCellBytes = 30;
constexpr const char* kChatError = "CZuvBroadGroupBox::__SetChatText add xchat err!";

// One star is index 0, so 5 gives the last text; 0, negative and larger counts give an empty cell.
const char* StarText(int stars) { return stars >= 1 && stars <= kMaxStars ? BoardTaskStarTexts[stars - 1] : ""; }

// The star cell's colour by stars, 0 to 5 (above 5 as 0).
const uint8_t BoardTaskStarColors[kMaxStars + 1][3] = {
    {255, 255, 255}, {255, 255, 255}, {51, 255, 255}, {0, 0, 255}, {255, 51, 255}, {255, 0, 0},
};

// Unlike StarText, the colour table has a row for 0, so the count is the index itself: 3 picks {0,
// 0, 255}, while 6 or -1 falls back to row 0.
uint16_t StarColour(int stars) {
  const uint8_t* c = BoardTaskStarColors[stars >= 0 && stars <= kMaxStars ? stars : 0];
  return WPixel(c[0], c[1], c[2]);
}

// A list cell: the text left-aligned in its column's width ("%%%ds" gives "%-12s").
std::string CellText(int column, const char* text, size_t maxBytes) {
  std::string format = StrFormat("%%%ds", kColumnWidths[column]);
  return FormatChecked(format.c_str(), {text}, maxBytes);
}

// Event 1's record says its own length first: n = 2k + 3, n included. A shorter n still
// holds the difficulty and the flag.
constexpr int kStarsFixedCount = 3;
// The length has to be read before the record can be sized, so the block is opened twice. With
// seven pairs n is 17: n, the difficulty, 14 pair values and the flag. An n below 3 is raised to
// 3, and BoardTaskRecordOf caps one that is too large.
CRelayedRecord StarsRecordOf(int block) {
  const int n = BoardTaskRecordOf(block, 1)[0];
  return BoardTaskRecordOf(block, n > kStarsFixedCount ? n : kStarsFixedCount);
}

}  // namespace

// ---- the group box ----------------------------------------------------------------------

int CZuvBroadGroupBox::LineOfCategory(int category) {
  static const int kLines[] = {-1, 0, 1, 2, 0, 3, 4, 5, 6};
  return category >= 1 && category <= 8 ? kLines[category] : -1;
}

// The casts leave a chat pointer null when the child is of another type.
int CZuvBroadGroupBox::Init() {
  m_pDesc = dynamic_cast<XChat*>(m_pOwner->FindWindowByID(CBoardTaskListWnd::CHILD_DESC));
  m_pGoal = dynamic_cast<XChat*>(m_pOwner->FindWindowByID(CBoardTaskListWnd::CHILD_GOAL));
  m_pLabels[LABEL_DIFFICULTY] = m_pOwner->FindWindowByID(CBoardTaskListWnd::CHILD_LABEL_DIFFICULTY);
  // The four reward labels have consecutive child ids: LABEL_EXP is 18 and LABEL_SEAL is 21. The
  // next id, 22, is already the accept button.
  for (int i = LABEL_EXP; i < LABEL_COUNT; ++i)
    m_pLabels[i] = m_pOwner->FindWindowByID(CBoardTaskListWnd::CHILD_FIRST_REWARD_LABEL + i - LABEL_EXP);
  // Both loads come before BuildList, which walks the category table.
  CBoardTaskTable::GetInstance()->Load(g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr);
  CBoardTaskTextTable::GetInstance()->Load();
  BuildList();
  return 1;
}

// The list receives ownership of the handler, while the handler keeps a plain pointer to this box.
// The box must therefore outlive any click the list can deliver.
void CZuvBroadGroupBox::SetListBox(CMultiColorListBox* list) {
  m_pList = list;
  if (list) list->SetClickHandler(std::make_unique<CBoardTaskLineHandler>(this));
}

// Each record yields three cells, the first starting a line and the other two joining it, plus one
// m_lines entry, so an index means the same row in both. The category ID travels with the name
// cell. Stars start empty until a star event arrives.
void CZuvBroadGroupBox::BuildList() {
  m_lines.clear();
  if (!m_pList) return;
  m_pList->Clear();
  ITTFont* font = m_pOwner->GetFont();
  const uint16_t white = WPixel(255, 255, 255);
  for (const BoardTaskRecord& rec : *CBoardTaskTable::GetInstance()) {
    m_pList->AddLine(new XItemText(CellText(COLUMN_NAME, rec.Name, kCellBytes).c_str(), font, white), true, rec.ID);
    m_pList->AddLine(new XItemText(CellText(COLUMN_SUMMARY, rec.Summary, kCellBytes).c_str(), font, white), false, -1);
    m_lines.push_back({rec.ID, 0});
    m_pList->AddLine(new XItemText(CellText(COLUMN_STARS, StarText(0), kCellBytes).c_str(), font, WPixel(10, 100, 100)),
                     false, -1);
  }
}

void CZuvBroadGroupBox::SetLabel(int index, int value) {
  if (index < 0 || index >= LABEL_COUNT) return;
  std::string text;
  if (index == LABEL_DIFFICULTY) {
    text = StrFormat(BoardTaskRewardLabels[index], BoardTaskDifficultyName(value));
  } else if (index == LABEL_MONEY) {
    char money[64] = {};
    FormatMoney(money, sizeof money, u32(value));
    text = StrFormat(BoardTaskRewardLabels[index], money);
  } else {
    text = StrFormat(BoardTaskRewardLabels[index], value);
  }
  if (m_pLabels[index]) m_pLabels[index]->SetWindowTextA(GbkPrefix(text, 255).c_str());
}

// The receiver writes its answer through the address passed as the first parameter, so the value
// is read only after SendEvent returns. Without a manager, or if nothing writes to it, the result
// is 0.
int CZuvBroadGroupBox::AskDifficulty() {
  int difficulty = 0;
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_BOARD_TASK_DIFFICULTY, CDifficulSwitch::EVENT_GET, int(intptr_t(&difficulty)), 0);
  return difficulty;
}

void CZuvBroadGroupBox::AskTaskDesc(int difficulty) {
  CallServerScript(
      StrFormat("TYK1471_CheckTaskDesc_ClientCallback?1=%d&2=%d", m_nSelected, difficulty).substr(0, 255).c_str());
}

void CZuvBroadGroupBox::OnLineClick(int line, u32 data) {
  if (line < 0 || line >= int(m_lines.size())) return;
  int difficulty = AskDifficulty();
  m_nSelected = int(data);
  AskTaskDesc(difficulty);
}

void CZuvBroadGroupBox::Accept() {
  // The difficulty window is created and kept hidden first, so that AskDifficulty has a window to
  // ask even if the player has not opened it.
  if (IVaskel* vaskel = Manager()) {
    vaskel->CreateWnd(WND_BOARD_TASK_DIFFICULTY);
    vaskel->ShowWnd(WND_BOARD_TASK_DIFFICULTY, SHOW_MODE_HIDE);
  }
  int difficulty = AskDifficulty();
  // Sent also before any line was clicked: the server answers category 0.
  CallServerScript(StrFormat("TYK1471_AcceptTask_ClientCallback?1=%d&2=%d", m_nSelected, difficulty).c_str());
}

// Returns false, changing nothing on screen, unless the length and the difficulty are both there.
// With n = 7 there are two pairs, read at 2 and 4, and the flag is at 6.
bool CZuvBroadGroupBox::UpdateStars(const CRelayedRecord& r, bool* unfinished) {
  *unfinished = false;
  if (!r.Holds(2)) return false;
  const int n = r[0];
  SetLabel(LABEL_DIFFICULTY, r[1]);
  const int pairs = n >= 3 ? (n - 3) / 2 : 0;
  for (int i = 0; i < pairs; ++i) {
    const int at = 2 + 2 * i;
    if (!r.Holds(at + 2)) break;  // n above what a record may hold
    const int category = r[at];
    const int stars = r[at + 1];
    const int line = LineOfCategory(category);
    // An unknown category skips only its own pair. Categories 1 and 4 share a line, so the table
    // lookup also keeps one the table doesn't list from overwriting the other's stars.
    if (line < 0 || !CBoardTaskTable::GetInstance()->FindById(category)) continue;
    // Stored before the cell is looked up, so the count is kept even if the cell can't be found.
    if (line < int(m_lines.size())) m_lines[size_t(line)].stars = u8(stars);
    auto* cell = m_pList ? dynamic_cast<XItemText*>(m_pList->GetLineItem(line, COLUMN_STARS)) : nullptr;
    if (!cell) continue;
    cell->SetText(CellText(COLUMN_STARS, StarText(stars), kStarCellBytes).c_str());
    cell->SetTextColor(StarColour(stars));
  }
  // A record too short to reach the flag counts as not unfinished.
  const int flagAt = 2 + 2 * pairs;
  *unfinished = r.Holds(flagAt + 1) && r[flagAt] != 0;
  if (m_pList) m_pList->InvalidRect(nullptr);
  return true;
}

// The first value picks the type object, which then says through RecordIn how much of the block to
// read. Those objects are reused between calls, so Reset must come before SetData or old values
// could show through. An unknown type is shown as no task.
void CZuvBroadGroupBox::ShowTaskDesc(int block) {
  m_pCurrent = m_types.Get(BoardTaskRecordOf(block, 1)[0]);
  if (!m_pCurrent) {
    ClearTexts();
    return;
  }
  m_pCurrent->Reset();
  m_pCurrent->SetData(m_pCurrent->RecordIn(block));
  ShowBoardTaskTexts(*m_pCurrent, m_pDesc, m_pGoal, m_pOwner->GetFont(), kChatError);
  m_pCurrent = nullptr;
}

// Describes the selected category in one chat and reports the accepted task, if there is one, in
// the other. An accepted category missing from the table still gives the message, with an empty
// name. The reward labels go to 0, but the difficulty label keeps its text.
void CZuvBroadGroupBox::ShowAcceptState(int selected, int accepted) {
  if (m_pCurrent) m_pCurrent->Reset();
  CBoardTaskTable* table = CBoardTaskTable::GetInstance();
  std::string message = "你还没有接任务!";
  if (accepted != 0) {
    const BoardTaskRecord* rec = table->FindById(accepted);
    message = GbkPrefix(StrFormat("您已经接了%s任务!", rec ? rec->Name : ""), 127);
  }
  if (m_pDesc) m_pDesc->Clear();
  if (m_pGoal) m_pGoal->Clear();
  // Before any line was clicked there is no category to describe.
  if (const BoardTaskRecord* rec = table->FindById(selected)) AddBoardTaskLine(m_pDesc, rec->Desc, m_pOwner->GetFont(), kChatError);
  AddBoardTaskLine(m_pGoal, message, m_pOwner->GetFont(), kChatError);
  for (int i = LABEL_EXP; i < LABEL_COUNT; ++i) SetLabel(i, 0);
}

// A null record clears the page, whereas a type that isn't known leaves it as it was.
void CZuvBroadGroupBox::ShowTaskReward(const CRelayedRecord& r) {
  if (r.IsNull()) {
    ClearTexts();
    return;
  }
  m_pCurrent = m_types.Get(r[0]);
  if (!m_pCurrent) return;
  m_pCurrent->Reset();
  // From(1) skips the type, so that SetProgress finds the experience at index 0. The getters below
  // read what it stores.
  m_pCurrent->SetProgress(r.From(1));
  SetLabel(LABEL_EXP, m_pCurrent->GetExp());
  SetLabel(LABEL_REPUTATION, m_pCurrent->GetReputation());
  SetLabel(LABEL_MONEY, m_pCurrent->GetMoney());
  SetLabel(LABEL_SEAL, m_pCurrent->GetSealCount());
  const int difficulty = m_pCurrent->GetDifficulty();
  SetLabel(LABEL_DIFFICULTY, difficulty);
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_BOARD_TASK_DIFFICULTY, CDifficulSwitch::EVENT_SET_CHECKED, difficulty, 0);
  m_pCurrent = nullptr;
}

void CZuvBroadGroupBox::ClearTexts() {
  if (m_pCurrent) m_pCurrent->Reset();
  if (m_pDesc) m_pDesc->Clear();
  if (m_pGoal) m_pGoal->Clear();
  AddBoardTaskLine(m_pDesc, "当前没有接受任务", m_pOwner->GetFont(), kChatError);
  for (int i = LABEL_EXP; i < LABEL_COUNT; ++i) SetLabel(i, 0);
}

void CBoardTaskLineHandler::OnItemClick(CListBox*, int index, const char*, u32 data) { m_pBox->OnLineClick(index, data); }

// ---- the window -------------------------------------------------------------------------

int CBoardTaskListWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Called for the layout's sub-objects; null means this one is not ours. The list reaches the
  // group box only after its own Create succeeded, which happens before Init runs further down.
  auto own = [helper, this](IResObject* sub, int id, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "MultiColorListBox")) return nullptr;
    auto* list = new CMultiColorListBox;
    *ok = list->Create(helper, this, sub, id) != 0;
    if (*ok) m_groupBox.SetListBox(list);
    return list;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* accept = Require<XButton>(CHILD_ACCEPT);
  XButton* home = Require<XButton>(CHILD_HOME);
  XButton* difficulty = Require<XButton>(CHILD_DIFFICULTY);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  accept->m_sigClick.connect(this, [this] { m_groupBox.Accept(); });
  home->m_sigClick.connect(this, [this] {
    HideSelf();
    CallServerScript("TYK1471_ReturnToHome");
  });
  difficulty->m_sigClick.connect(this, [this] { OnDifficulty(); });
  // Has to follow CreateWithChildren, because it looks up the children and needs the attached
  // list.
  m_groupBox.Init();
  EnableShowEvents();
  return 1;
}

int CBoardTaskListWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_STARS: {
      bool unfinished = false;
      // A star record can only raise the flag. One without it does not lower it again; that is
      // left to EVENT_FINISHED.
      if (m_groupBox.UpdateStars(StarsRecordOf(p1), &unfinished) && unfinished) m_nUnfinished = 1;
      break;
    }
    case EVENT_TASK_DESC:
      if (p1)
        m_groupBox.ShowTaskDesc(p1);
      else
        m_groupBox.ShowAcceptState(m_groupBox.GetSelectedType(), p2);
      break;
    case EVENT_TASK_REWARD:
      m_groupBox.ShowTaskReward(BoardTaskRecordOf(p1, 1 + CBoardTaskType::kRewardCount));
      break;
    case EVENT_FINISHED:
      if (IVaskel* vaskel = Manager())
        vaskel->SendEvent(WND_BOARD_TASK_DIFFICULTY, CDifficulSwitch::EVENT_SET_CHECKED, 1, 0);
      m_nUnfinished = 0;
      break;
    case EVENT_DIFFICULTY_CHANGED:
      // Before the first click there is no category to ask the server about.
      if (m_groupBox.GetSelectedType() != 0) m_groupBox.AskTaskDesc(p2);
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) m_groupBox.ClearTexts();
      break;
    default:
      break;
  }
  return 1;
}

void CBoardTaskListWnd::OnDifficulty() {
  OpenBoardTaskDifficulty(m_nUnfinished == 1);
}
