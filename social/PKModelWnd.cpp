/*
 * Keeps the confirmed choice in m_mask and treats the boxes as a draft of it. Showing the window
 * copies the mask to the boxes; only OK copies the boxes back, writes the file and fires the
 * event. Cancel just hides the window, and the next showing overwrites the abandoned ticks.
 */
#include "social/PKModelWnd.h"

#include <cstdio>

#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/win32/Win32.h"

namespace {

constexpr char kConfig[] = ".\\config.ini";
constexpr char kSection[] = "Option";
constexpr char kKey[] = "PKModel";
constexpr u32 kTraitNoEscape = 256;

void Hide(int wndId) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(wndId, SHOW_MODE_HIDE);
}

}  // namespace

// The mask is read once, here, so later edits to the file are not noticed; a missing key gives the
// default.
CPKModelWnd::CPKModelWnd() : m_mask(u32(GetPrivateProfileIntA(kSection, kKey, int(kDefaultMask), kConfig))) {}

int CPKModelWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pOk = Require<XButton>(CHILD_OK);
  m_pCancel = Require<XButton>(CHILD_CANCEL);
  for (int i = 0; i < kBoxes; ++i) m_boxes[i] = Require<XCheckBox>(CHILD_FIRST_BOX + i);
  if (!RequiredFound()) return 0;
  m_pOk->m_sigClick.connect(this, [this] { OnOkClick(); });
  m_pCancel->m_sigClick.connect(this, [this] { OnCancelClick(); });
  MoveWindow(250, 200);
  SetWndTraits(kTraitNoEscape, TRUE);
  // Made on the PK button's first right press, and shown by that press.
  SetVisible(TRUE);
  EnableShowEvents();
  ApplyMask();
  return 1;
}

int CPKModelWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SHOW_NOTICE && p1 == 1) ApplyMask();
  return 0;
}

void CPKModelWnd::ApplyMask() {
  // Bit i belongs to box i: 34 is 2 + 32, which ticks boxes 1 and 5.
  for (int i = 0; i < kBoxes; ++i) m_boxes[i]->SetState((m_mask >> i) & 1);
}

void CPKModelWnd::SaveMask() {
  m_mask = 0;
  // Runs from the last box down, so that box 0 ends in the lowest bit, matching ApplyMask. Boxes 1
  // and 5 alone build 1, 2, 4, 8, 17, 34.
  for (int i = kBoxes - 1; i >= 0; --i) m_mask = m_mask * 2 + (m_boxes[i]->GetState() == 1 ? 1 : 0);
  char text[128];
  snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(m_mask));
  WritePrivateProfileStringA(kSection, kKey, text, kConfig);
}

void CPKModelWnd::OnOkClick() {
  SaveMask();
  // Comes after SaveMask, which sets the m_mask that is passed on.
  if (IVaskel* vaskel = Manager()) vaskel->FireEvent(GetID(), UI_PKMODEL_1, int(m_mask), 0);
  Hide(GetID());
}

void CPKModelWnd::OnCancelClick() { Hide(GetID()); }
