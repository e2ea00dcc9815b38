/*
 * Shows one button line for each equipped metasoul slot and sends a feeding script for one slot or
 * for all of them. The four pages share this code and differ in the SKind record their
 * constructors pass: script, value text, attributes and tier rule. Refresh reads the equipped list
 * anew and rewrites the lines, while FeedSlot checks that there is something to feed before it
 * calls the server. Slots count from 0 in the list but from 1 in FeedSlot and the scripts.
 */
#include "metasoul/MetaSoulFeedPointWnd.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "metasoul/MetasoulData.h"
#include "platform/orlith/XButton.h"

namespace {

const char* const kLineKinds[] = {"未知", "武", "英"};

// Each group is numbered from 1. For a second group starting at slot 8, 8 - 7 gives 1 and slot 11
// gives 4.
int SlotNumber(int slot) { return slot < METASOUL_HEROIC_SLOTS ? slot + 1 : slot - 7; }

IItemContainer* SlotList() {
  auto* service = static_cast<IMetasoulService*>(GetDataObject(GameData(), DATA_METASOUL));
  return service ? service->GetEquippedList() : nullptr;
}

// A missing list, an empty cell, an object that is not found and one without a metasoul all give
// null, so callers need a single test.
IMetasoul* SlotMetasoul(IItemContainer* list, int cell) {
  IViewBoxItem* item = list ? list->GetItem(cell) : nullptr;
  u64 id = item ? item->GetObjectId() : 0;
  IGameObject* obj = item ? FindObject(u32(id), u32(id >> 32)) : nullptr;
  return obj ? obj->GetMetasoul() : nullptr;
}

}  // namespace

// The two point pages use one script and tell it the kind of points by the second argument, 2 here
// and 1 for the physical page. The cap attribute 0 selects the stage's points cap.
CMetaSoulFeedMagicWnd::CMetaSoulFeedMagicWnd()
    : CMetaSoulFeedPointWnd({"BVQ_FeedActor_FeedPoint?1=%d&2=2", "(法术积分: %d/%d)", MSATTR_MAGICPOINTS, 0, false}) {}
CMetaSoulFeedPhysWnd::CMetaSoulFeedPhysWnd()
    : CMetaSoulFeedPointWnd({"BVQ_FeedActor_FeedPoint?1=%d&2=1", "(物理积分: %d/%d)", MSATTR_PHYSPOINTS, 0, false}) {}
// Life and sap have a maximum of their own on the metasoul, and their value is shown for tier 0
// only.
CMetaSoulFeedLifeWnd::CMetaSoulFeedLifeWnd()
    : CMetaSoulFeedPointWnd({"KHS_FeedActor_FeedLife?1=%d", "(寿元: %d/%d)", MSATTR_LIFE, MSATTR_LIFEMAX, true}) {}
CMetaSoulFeedSapWnd::CMetaSoulFeedSapWnd()
    : CMetaSoulFeedPointWnd({"KHS_FeedActor_FeedSap?1=%d", "(元气: %d/%d)", MSATTR_SAP, MSATTR_SAPMAX, true}) {}

int CMetaSoulFeedPointWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* all = Require<XButton>(CHILD_ALL);
  for (int k = 0; k < METASOUL_SLOTS; ++k) m_pSlots[k] = Require<XButton>(CHILD_FIRST_SLOT + k);
  if (!RequiredFound()) return 0;
  all->m_sigClick.connect(this, [this] { FeedSlot(kAllSlots); });
  // The lambda copies k and passes it on counted from 1, as the scripts expect.
  for (int k = 0; k < METASOUL_SLOTS; ++k) m_pSlots[k]->m_sigClick.connect(this, [this, k] { FeedSlot(k + 1); });
  MoveWindow(300, 80);
  EnableShowEvents();
  return 1;
}

int CMetaSoulFeedPointWnd::OnEvent(int eventId, int p1, int) {
  // A plain refresh is ignored while the page is hidden; the show notice brings the lines up to
  // date when it appears.
  if ((eventId == WE_FEEDPOINT_REFRESH && IsVisible()) || (eventId == EVENT_SHOW_NOTICE && p1 == 1)) Refresh();
  return 1;
}

bool CMetaSoulFeedPointWnd::FormatSlotLine(IMetasoul* soul, int slot, std::string* out) const {
  const int level = soul->GetProp(MSATTR_LEVEL), tier = soul->GetProp(MSATTR_TIER);
  const int kind = soul->GetProp(MSATTR_KIND);
  // The kind indexes kLineKinds, so only 1 and 2 pass and its entry 0 is not reached from here.
  if (level > METASOUL_MAX_LEVEL || tier < 0 || tier > 3 || kind < 1 || kind > 2) return false;
  // Integer division truncates, so levels down to -8 still fall in stage 0; only a
  // stage before the table's first is refused. Wide, so that no level wraps.
  const long long stageIndex = (static_cast<long long>(level) - 1) / 10;
  // A stage spans ten levels: level 27 gives index 2 and is shown as level 7 of that stage, and
  // level 30 gives index 2 and level 10.
  const SMetasoulStage* stage = stageIndex < 0 ? nullptr : MetasoulStage(int(stageIndex));
  if (!stage) return false;
  std::string value;
  if (m_kind.valueText && (!m_kind.onlyTierZero || tier == 0)) {
    const int cap = m_kind.capAttr ? soul->GetProp(m_kind.capAttr) : stage->pointsCap;
    value = StrFormatCut(63, m_kind.valueText, soul->GetProp(m_kind.valueAttr), cap);
  }
  *out = StrFormatCut(127, "元神(%s)%d      %s%s%d级%s", kLineKinds[kind], SlotNumber(slot), MetasoulTierPrefix(tier),
                      stage->name, (level - 1) % 10 + 1, value.c_str());
  return true;
}

void CMetaSoulFeedPointWnd::Refresh() {
  IItemContainer* list = SlotList();
  if (!list) return;
  for (int i = 0; i < METASOUL_SLOTS; ++i) {
    // The text of an empty slot is prepared first. It stays when there is no metasoul, and also
    // when FormatSlotLine refuses one and leaves the line untouched.
    std::string line = StrFormatCut(127, i < METASOUL_HEROIC_SLOTS ? "元神(英)%d      (无元神)" : "元神(武)%d      (无元神)",
                                    SlotNumber(i));
    if (IMetasoul* soul = SlotMetasoul(list, i)) FormatSlotLine(soul, i, &line);
    m_pSlots[i]->SetWindowTextA(line.c_str());
  }
}

void CMetaSoulFeedPointWnd::FeedSlot(int n) {
  IGameData* data = GameData();
  if (!data || data->IsPlayerDead()) return;
  if (!GetDataObject(data, DATA_METASOUL)) return;
  IItemContainer* list = SlotList();
  // A number from 1 to 12 is one slot and an empty one ends silently; other numbers, such as
  // kAllSlots, need at least one equipped metasoul.
  if (n >= 1 && n <= METASOUL_SLOTS) {
    if (!SlotMetasoul(list, n - 1)) return;
  } else {
    int count = 0;
    // A null list counts as no metasoul at all, so it leads to the message too.
    for (int i = 0; i < METASOUL_SLOTS; ++i) count += SlotMetasoul(list, i) != nullptr;
    if (count == 0) {
      char text[64] = "没有装备元神，无法转化!";
      ShowSystemMsg(text, int(sizeof text));
      return;
    }
  }
  CallServerScript(StrFormatCut(127, m_kind.script, n).c_str());
}

BOOL CMetaSoulFeedPointWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  for (XButton* b : m_pSlots) {
    // Slots are null until Create has found the buttons.
    if (!b) continue;
    RECT r;
    b->GetWindowRect(&r);
    // Left and top edges belong to the button, right and bottom do not, so two touching buttons
    // are not highlighted together.
    const bool in = pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
    b->SetForeColor(in ? RGB565(220, 0, 0) : RGB565(255, 245, 100));
  }
  return CTabPageWnd::OnMouseMove(flags, keys, pt);
}
