/*
 * Turns server events into two stacks of CDropItem windows. IsScroll picks the column from the id,
 * both when adding and when removing, so the set of scroll ids must not change while drops exist.
 * A drop's index in its vector fixes its resting place, counted up from the window's bottom. The
 * vectors own the drops, and DestroyDrop is the one way out.
 */
#include "items/DropScrollWnd.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "items/DropItem.h"

namespace {

constexpr int kSmallClient = 1;
constexpr int kSmallLimit = 6;

// The record of events 1 and 2: the first value is the sender's own; the script name
// ends within the record the sender copied (its buffer is zero after the data).
struct SDropRecord {
  i32 handler;
  i32 dropId;
  i32 picture;
  char script[CDropScrollWnd::kScriptNameMax + 1];
};

}  // namespace

CDropScrollWnd::CDropScrollWnd() : m_scrollIds{150, 6000001, 6000011}, m_scripts{{150, "PELQUS_TestReelGo"}} {}

CDropScrollWnd::~CDropScrollWnd() { ClearDrops(); }

int CDropScrollWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  const bool small = g_pGameHost && g_pGameHost->GetClientType() == kSmallClient;
  MoveWindow(small ? 716 : 940, 154);
  if (small) m_nLimit = kSmallLimit;
  return 1;
}

int CDropScrollWnd::OnEvent(int eventId, int p1, int) {
  const auto* record = reinterpret_cast<const SDropRecord*>(intptr_t(p1));
  switch (eventId) {
    case WE_DROPSCROLL_1:
      if (record) {
        char name[kScriptNameMax + 1];
        CopyGbkCut(name, FieldName(record->script).c_str());
        AddDrop(record->dropId, record->picture, name);
      }
      break;
    case WE_DROPSCROLL_2:
      if (record) RemoveDrop(record->dropId);
      break;
    case WE_DROPSCROLL_3:
      ClearDrops();
      break;
    case WE_DROPSCROLL_4:
      ReportScrolls();
      break;
    default:
      break;
  }
  return 1;
}

void CDropScrollWnd::AddDrop(int id, int picture, const char* name) {
  auto* drop = new CDropItem;
  std::vector<CDropItem*>& column = IsScroll(id) ? m_left : m_right;
  const int n = int(column.size());
  const int x = m_rect.left + (IsScroll(id) ? 0 : kRightColumnX);
  // With bottom at 500, the second drop (n = 1) comes to rest with its top at 500 - 2 * 36 = 428.
  drop->Create(this, id, picture, name, x, m_rect.top, m_rect.bottom - (n + 1) * CDropItem::kSize);
  // Past the limit it waits hidden in its place until a lower one goes.
  if (n >= m_nLimit) drop->SetVisible(0);
  column.push_back(drop);
}

// Removes the first drop with this id and lets those after it fall one place; k counts the
// survivors. With ten drops and a limit of 8, removing index 2 gives the hidden one at index 8
// place 7, so it appears.
void CDropScrollWnd::RemoveDrop(int id) {
  std::vector<CDropItem*>& column = IsScroll(id) ? m_left : m_right;
  bool removed = false;
  int k = 0;
  for (size_t i = 0; i < column.size();) {
    CDropItem* drop = column[i];
    if (!removed && drop->GetDropId() == id) {
      column.erase(column.begin() + long(i));
      DestroyDrop(drop);
      removed = true;
      continue;
    }
    if (removed) {
      if (k < m_nLimit) drop->SetVisible(1);
      drop->StartDrop(CDropItem::STEP_FALL, m_rect.bottom - (k + 1) * CDropItem::kSize);
    }
    ++k;
    ++i;
  }
}

void CDropScrollWnd::DestroyDrop(CDropItem* drop) {
  // The parent must forget the window before it is deleted, or it would keep a dangling pointer.
  RemoveWindow(drop);
  delete drop;
}

void CDropScrollWnd::ClearDrops() {
  for (std::vector<CDropItem*>* column : {&m_right, &m_left}) {
    for (CDropItem* drop : *column) DestroyDrop(drop);
    column->clear();
  }
}

void CDropScrollWnd::ReportScrolls() {
  for (CDropItem* drop : m_left) {
    // A scroll id without a script is passed over. Two drops of id 150 send the script twice.
    auto it = m_scripts.find(drop->GetDropId());
    if (it != m_scripts.end()) CallServerScript(StrFormatCut(kScriptNameMax, "%s?2=1", it->second.c_str()).c_str());
  }
}

BOOL CDropScrollWnd::IsTransparent(POINT pt) {
  for (const std::vector<CDropItem*>* column : {&m_right, &m_left}) {
    for (CDropItem* drop : *column) {
      RECT r;
      drop->GetWindowRect(&r);
      if (PtInRect(&r, pt)) return FALSE;
    }
  }
  return TRUE;
}
