/*
 * Builds frame animations from layout objects and steers a set of them through one shared group.
 * The group acts on the array last given to SetAnimations, so a window must register its own
 * before steering it.
 */
#include "controls/FrameAnimate.h"

#include "controls/LayoutProps.h"

int CFrameAnimate::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!helper || !parent || !res) return 0;
  AttachControl(helper, this, parent, res, id);
  SetFrameCount(res->GetPropertyInt("frame", 1));
  SetDelay(res->GetPropertyInt("delay", 200));
  return 1;
}

CFrameAnimateGroup* CFrameAnimateGroup::GetInstance() {
  static CFrameAnimateGroup group;
  return &group;
}

void CFrameAnimateGroup::PauseAll() {
  if (!m_ppList || !m_nCount) return;
  for (int i = 0; i < m_nCount; ++i) m_ppList[i]->Pause(TRUE);
}

void CFrameAnimateGroup::ResetAll() {
  for (int i = 0; m_ppList && i < m_nCount; ++i) {
    m_ppList[i]->ResetFrame();
    m_ppList[i]->SetDelay(60);
    m_ppList[i]->Pause(FALSE);
  }
}

void CFrameAnimateGroup::ResetAllFrames() {
  for (int i = 0; m_ppList && i < m_nCount; ++i) m_ppList[i]->ResetFrame();
}

// An index outside the list is ignored. With 8 frames in a segment, segment 2 starts at frame 16.
void CFrameAnimateGroup::ShowSegment(int index, int segment) {
  if (!m_ppList || index < 0 || index > m_nCount - 1) return;
  m_ppList[index]->Pause(TRUE);
  m_ppList[index]->SetSegment(segment);
}
