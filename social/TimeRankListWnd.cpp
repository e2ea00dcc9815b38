/*
 * Keeps one record for each stage in m_stages and shows the records as list rows with a total
 * below. The window listens on the rank channel from construction to destruction, so OnPacket can
 * run while it is hidden or before Create has found the child windows. A single record only
 * updates the map, while a list packet replaces the map and then rebuilds the rows through
 * FillList. WE_TIMERANKLIST_101 empties both the map and the rows.
 */
#include "social/TimeRankListWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ListCtrl.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

CTimeRankListWnd::CTimeRankListWnd() { m_registrations.AddPacketListener(this, kRankChannel, 0); }

CTimeRankListWnd::~CTimeRankListWnd() {
  // Removed whether or not the hub took it, as the constructor's add is always undone.
  m_registrations.RemovePacketListener(this, kRankChannel, 0);
}

int CTimeRankListWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pList = Require<CListCtrl>(CHILD_LIST);
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pStage = Require<XWindow>(CHILD_STAGE);
  m_pTotal = Require<XWindow>(CHILD_TOTAL);
  auto* caption = Require<XWindow>(CHILD_CAPTION);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_TIME_RANK_LIST, SHOW_MODE_HIDE);
  });
  m_font.Give(caption);
  SetWndTraits(0x100, 1);
  return 1;
}

int CTimeRankListWnd::OnEvent(int eventId, int, int) {
  if (eventId == WE_TIMERANKLIST_101) Reset();
  return 0;
}

int CTimeRankListWnd::OnPacket(const u16* packet, int size) {
  const int subType = RankSubType(packet, size);
  if (subType < 0) return 0;
  const u8* bytes = reinterpret_cast<const u8*>(packet);
  if (subType == RANK_STAGE_ONE) {
    ReadOne(bytes, size);
  } else if (subType == RANK_STAGE_LIST) {
    ReadList(bytes, size);
    // Runs even when ReadList took nothing; it then redraws the records already held, provided an
    // earlier packet set m_bChanged.
    FillList();
  }
  return 1;
}

void CTimeRankListWnd::ReadOne(const u8* packet, int size) {
  if (size < int(sizeof(u16) + sizeof(STimeRankRecord))) return;
  auto record = CopyRankRecord<STimeRankRecord>(packet + sizeof(u16));
  // operator[] makes an empty slot for a stage not seen before, which is why the next test asks
  // for null first.
  auto& slot = m_stages[record->stage];
  // The better score is kept; an equal one replaces it.
  if (!slot || slot->score <= record->score) slot = std::move(record);
  m_bChanged = true;
}

void CTimeRankListWnd::ReadList(const u8* packet, int size) {
  int count = ReadStageListCount(packet, size);
  if (count < 1) return;
  m_stages.clear();
  const u8* at = packet + sizeof(u16) + sizeof(int32_t);
  for (int i = 0; i < count; ++i, at += sizeof(STimeRankRecord)) {
    auto record = CopyRankRecord<STimeRankRecord>(at);
    // std::move is only a cast here: the key is read before the assignment empties record. A stage
    // sent twice keeps its last record, whatever the scores.
    m_stages[record->stage] = std::move(record);
  }
  m_bChanged = true;
}

void CTimeRankListWnd::FillList() {
  if (!m_bChanged || !m_pList) return;
  m_pList->DeleteAllItems();
  // The list is walked from the number of records down, so a gap in the stages hides
  // the stages above it.
  const int n = int(m_stages.size());
  // Summed in 64 bits, as many int scores can exceed an int; the total is clamped only when it is
  // shown.
  int64_t total = 0;
  for (int k = n; k >= 1; --k) {
    // The keys are u8, so a k of 256 would wrap to 0 and find another stage; it counts as absent
    // instead.
    auto it = k <= 0xFF ? m_stages.find(u8(k)) : m_stages.end();
    if (it == m_stages.end()) continue;
    const STimeRankRecord& r = *it->second;
    // Both texts are copied into strings, so they hold whatever the later FormatRankValue call for
    // the score returns.
    std::string first = FormatRankValue(r.first, true), second = FormatRankValue(r.second, true);
    const char* time = FormatClearTime(r.seconds);
    const SRankCell cells[] = {{GetStageName(r.stage), r.stage},
                               {first.c_str(), r.first},
                               {second.c_str(), r.second},
                               {time, u32(r.seconds)},
                               {FormatRankValue(r.score, true), u32(r.score)},
                               {GetGradeName(r.grade), r.grade}};
    AddRankRow(m_pList, cells, int(std::size(cells)));
    total += r.score;
  }
  const char* stage = n <= 0xFF ? GetStageName(u8(n)) : nullptr;
  m_pStage->SetWindowTextA(stage ? stage : "");
  m_pTotal->SetWindowTextA(FormatRankValue(ClampToInt(total), true));
}

void CTimeRankListWnd::Reset() {
  m_stages.clear();
  if (!m_pList) return;
  m_pList->DeleteAllItems();
  m_pStage->SetWindowTextA("");
  m_pTotal->SetWindowTextA("");
}
