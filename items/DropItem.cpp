/*
 * Runs one dropped icon on two timers that never need the parent's help: the hold timer fires once
 * and starts the fall timer, whose ticks move the window down until it passes m_nTargetTop. A left
 * click stops the animation and calls the server script with the drop's id, but leaves the item in
 * place.
 */
#include "items/DropItem.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/easel/Easel.h"
#include "platform/orlith/OrlithHelper.h"

CDropItem::~CDropItem() {
  m_ani.Stop();
  m_timers.KillTimer(this, STEP_HOLD);
  m_timers.KillTimer(this, STEP_FALL);
  if (m_pIcon) CImageLoader::GetInstance()->FreeImage(m_pIcon);
}

int CDropItem::Create(XWindow* parent, int dropId, int picture, const char* scriptName, int x, int y, int targetTop) {
  SetParent(parent);
  if (parent) parent->AddWindow(this);
  m_nDropId = dropId;
  m_pIcon = CImageLoader::GetInstance()->LoadImageA(StrFormatCut(254, "DropScroll\\%03d.tga", picture).c_str());
  m_script = scriptName ? scriptName : "";
  SetWindowPos(RECT{x, y, x + kSize, y + kSize});
  m_ani.Load("DropScroll\\xiao.tga");
  m_ani.SetOwner(this);
  m_ani.Start();
  StartDrop(STEP_HOLD, targetTop);
  return 1;
}

// Also called with STEP_FALL on an item that has landed, when its column closes up: the new target
// is stored and the fall timer set again.
void CDropItem::StartDrop(int step, int targetTop) {
  if (step != STEP_HOLD && step != STEP_FALL) {
    LogPrintf(HostLogger(), "VASKEL::CDropItem::StartDrop 传入步骤数非法");
    return;
  }
  m_nTargetTop = targetTop;
  m_timers.SetTimer(this, step, step == STEP_HOLD ? kHoldMs : kFallMs, "CDropItem::StartDrop");
}

void CDropItem::OnTimer(int timerId) {
  if (timerId == STEP_HOLD) {
    m_timers.KillTimer(this, STEP_HOLD);
    m_timers.SetTimer(this, STEP_FALL, kFallMs, "CDropItem::__DropStep1_Process");
    return;
  }
  if (timerId != STEP_FALL) {
    LogPrintf(HostLogger(), "CDropItem::OnTimer收到不明事件");
    return;
  }
  // The fall overshoots and is then pulled back to the exact target. From top 100 to target 104 it
  // goes 103, 106, then moves by -2 to 104.
  if (m_nTargetTop < m_rect.top) {
    MoveWindow(0, m_nTargetTop - m_rect.top);
    m_timers.KillTimer(this, STEP_FALL);
    return;
  }
  MoveWindow(0, kFallPixels);
}

BOOL CDropItem::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  if (button == MOUSE_LEFT) {
    m_ani.Stop();
    CallServerScript(StrFormatCut(127, "%s?1=%d", m_script.c_str(), m_nDropId).c_str());
  }
  return XWindow::OnMouseDown(button, keys, x, y);
}

void CDropItem::OnEraseBkgnd(ICanvas* canvas) {
  if (!canvas) return;
  if (!m_pIcon)
    canvas->FillRect(m_rect, WPixel(200, 200, 200), 0, 255);
  else
    m_pIcon->Draw(canvas, m_rect.left + 2, m_rect.top + 2, m_pIcon->GetWidth(), m_pIcon->GetHeight(), 0, 0, BLIT_ALPHA);
  if (m_ani.IsPlaying()) m_ani.Draw(canvas, &m_rect);
}
