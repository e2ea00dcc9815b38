/*
 * Turns a record of another player's skill levels into five entries to click and sends the picked
 * one as a service request. The menu event has to come before the show notice: it fills m_player
 * and m_levels, from which OnShow paints the entries. Clicks and mouse moves read the same levels,
 * so a grey entry neither answers a click nor sets the hand-picked cursor.
 */
#include "refine/WorkSkillServiceMenuWnd.h"

#include <cstring>
#include <string>

#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "refine/ServiceRecords.h"

namespace {

constexpr int kTextMax = 127;
const char kNotLearnt[] = "未学会";

uint16_t Grey() { return WPixel(192, 192, 192); }
uint16_t Yellow() { return WPixel(255, 255, 0); }

}  // namespace

int CWorkSkillServiceMenuWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pClose = Require<XButton>(CHILD_CLOSE);
  for (int i = 0; i < kEntries; ++i) m_pEntries[i] = Require<XButton>(CHILD_ENTRY0 + i);
  // Tested before the connects below, which use the pointers without a null check.
  if (!RequiredFound()) return 0;
  m_pClose->m_sigClick.connect(this, [this] { HideSelf(); });
  for (int i = 0; i < kEntries; ++i) m_pEntries[i]->m_sigClick.connect(this, [this, i] { OnEntry(i); });
  EnableShowEvents();
  return 1;
}

int CWorkSkillServiceMenuWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_MENU)
    ReadMenu(reinterpret_cast<const void*>(intptr_t(p1)), reinterpret_cast<const int*>(intptr_t(p2)));
  else if (eventId == EVENT_SHOW_NOTICE && p1 == 1)
    OnShow();
  else if (eventId == EVENT_SHOW_NOTICE)
    OnHide();
  return 1;
}

void CWorkSkillServiceMenuWnd::ReadMenu(const void* record, const int* size) {
  if (!record || !size || *size < int(sizeof(SWorkSkillMenuHead))) return;
  const u8* bytes = static_cast<const u8*>(record);
  memcpy(&m_player, bytes, sizeof m_player);
  // The division drops trailing bytes that do not fill a whole entry; a record of just the head
  // gives 0 pairs and changes only the player.
  int pairs = (*size - int(sizeof(SWorkSkillMenuHead))) / int(sizeof(SWorkSkillMenuEntry));
  for (int i = 0; i < pairs; ++i) {
    SWorkSkillMenuEntry entry;
    memcpy(&entry, bytes + sizeof(SWorkSkillMenuHead) + sizeof entry * size_t(i), sizeof entry);
    // Type 5 lands in index 2; type 2 gives -1 and is skipped. A type listed twice keeps its last
    // level, and one not listed keeps the level it had.
    int index = int(entry.type) - kFirstType;
    if (index >= 0 && index < kEntries) m_levels[index] = entry.level;
  }
}

void CWorkSkillServiceMenuWnd::OnShow() {
  IClientHelper* helper = ClientHelper();
  if (!helper) return;
  for (int i = 0; i < kEntries; ++i) {
    const auto* typeInfo = static_cast<const SWorkSkillTypeInfo*>(helper->GetWorkSkillTypeInfo(kFirstType + i));
    // A type the host does not describe keeps its button's earlier text and colour.
    if (!typeInfo) continue;
    // Copied first: the level lookup may reuse the host's record buffer.
    std::string name = RecordText(typeInfo->name, 0, sizeof typeInfo->name);
    const auto* levelDef = static_cast<const SWorkSkillLevelDef*>(helper->GetWorkSkillLevelDef(kFirstType + i, m_levels[i]));
    // Level 0 wins over any definition found for it. A learnt level without a definition leaves
    // the name followed by a space.
    std::string level = m_levels[i] == 0 ? std::string(kNotLearnt)
                        : levelDef       ? RecordText(levelDef->name, 0, sizeof levelDef->name)
                                         : std::string();
    m_pEntries[i]->SetWindowTextA(StrFormatCut(kTextMax, "%s %s", name.c_str(), level.c_str()).c_str());
    m_pEntries[i]->SetForeColor(m_levels[i] == 0 ? Grey() : Yellow());
  }
}

void CWorkSkillServiceMenuWnd::OnHide() {
  if (!ClientHelper()) return;
  for (int i = 0; i < kEntries; ++i) {
    // Zeroed so that the next showing does not offer the levels of the player shown before.
    m_levels[i] = 0;
    m_pEntries[i]->SetForeColor(Grey());
  }
}

void CWorkSkillServiceMenuWnd::OnEntry(int entry) {
  auto* services = static_cast<IWorkSkillData*>(GetDataObject(GameData(), DATA_WORKSKILLS));
  if (!services || entry < 0 || entry >= kEntries || m_levels[entry] == 0) return;
  services->RequestService(u32(m_player), u32(m_player >> 32), kFirstType + entry);
  HideSelf();
}

BOOL CWorkSkillServiceMenuWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  XWindow* under = GetChildWindowFromPoint(pt.x, pt.y);
  if (!under || under == this) {
    SetCursor(0);
  } else {
    // Over another child, or an entry of level 0, neither SetCursor call runs and the cursor stays
    // as it was.
    for (int i = 0; i < kEntries; ++i)
      if (under == m_pEntries[i] && m_levels[i] > 0) SetCursor(1);
  }
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}
