// The icon of one buff or debuff: it flashes once fewer than 3000 ms remain.
#pragma once

#include "controls/ControlHandler.h"
#include "platform/orlith/TimeAxis.h"
#include "platform/orlith/XStaticBitmap.h"

class XStateIconBitmap : public CPointerHandlers<XStaticBitmap>, public ITimerCallback {
 public:
  enum : int { TIMER_WAIT = 0, TIMER_FLASH = 1 };
  static constexpr int kFlashFromMs = 3000;
  static constexpr int kFlashPeriodMs = 150;

  // Gives the icon resources every state icon shared back to the host, as the module
  // is released.
  static void ReleaseIcons();

  ~XStateIconBitmap() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  void SetState(int iconId, int stateId);
  void SetRemainTime(int ms);
  int GetState() const { return m_nState; }
  void Clear();
  IBitmap* GetIcon() const { return m_pIcon; }

  void OnTimer(int timerId) override;

 private:
  // The icon is the icon resource's, not the image loader's: the window only shows it.
  void Show(IBitmap* icon);

  int m_nState = -1;
  IBitmap* m_pIcon = nullptr;
  IBitmap* m_pLayoutPicture = nullptr;  // what the layout gave, until another picture shows
};
