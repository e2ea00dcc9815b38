/*
 * Fills two text children from the record that comes with event 201, then shows the window; Create
 * must have found both children first.
 */
#include "activities/DefenceWaveWnd.h"

#include <cstring>

#include "core/Utility.h"

int CDefenceWaveWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pEscapeText = Require<XWindow>(CHILD_ESCAPE);
  m_pWaveText = Require<XWindow>(CHILD_WAVE);
  return RequiredFound() ? 1 : 0;
}

int CDefenceWaveWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId != WE_DEFENCEWAVE_201) return 0;
  const u8* data = reinterpret_cast<const u8*>(intptr_t(p2));
  // p1 is the data's size: a shorter record is not read.
  if (!data || p1 < kWaveSize) return 1;
  // Three 32-bit values, copied out so that the record needs no alignment: 3, 2, 20 reads as wave
  // 3 with 2/20 escaped.
  u32 values[3];
  memcpy(values, data, sizeof values);
  m_pWaveText->SetWindowTextA(StrFormat("第%d轮进攻", int(values[0])).c_str());
  m_pWaveText->SetVisible(TRUE);
  m_pEscapeText->SetWindowTextA(StrFormat("逃脱怪物数量 %d/%d", int(values[1]), int(values[2])).c_str());
  m_pEscapeText->SetVisible(TRUE);
  SetVisible(TRUE);
  return 1;
}
