// Window 383, the wedding's overlay: a main animation followed by a message with two
// links, a second animation, a repeating third one and up to five placed light
// effects, each driven by the client's window events. Clicks pass through it except
// over the two links.
#pragma once

#include <vector>

#include "core/EventWnd.h"

class WndCAnimateX;
class XChat;
class XLinkText;

// The body of event 105.
struct SWeddingLightEffect {
  i32 slot;  // 1..5
  i32 pack;
  i32 smallLeft, smallTop;  // the 800 x 600 layout
  i32 left, top;            // the other layout
  i32 width, height;
  i32 firstFrame, lastFrame;
  i32 startDelay;  // ms before the effect starts
  i32 frameDelay;
  i32 mode;
  i32 repeats;  // plays in all; 0 and 1 both play once
} __attribute__((packed));
static_assert(sizeof(SWeddingLightEffect) == 56, "wedding light effect layout");

struct SWeddingEffectSlot {
  int pack = 0;
  int firstFrame = 0;
  int lastFrame = 0;
  int frameDelay = 0;
  int mode = 0;
  int repeats = 0;
};

class CWeddingEffectWnd : public CEventMainWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int { CHILD_MAIN = 0, CHILD_TEXT = 1, CHILD_THIRD = 2, CHILD_SECOND = 3, CHILD_CLOSE = 4, CHILD_WEB = 5 };
  enum : int { EVENT_MAIN = 100, EVENT_SECOND = 101, EVENT_CENTER_TEXT = 102, EVENT_THIRD = 103, EVENT_LIGHT = 105 };
  static constexpr int kPoolSize = 5;
  static constexpr int kFullScreenPack = 742;

  CWeddingEffectWnd();
  ~CWeddingEffectWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL IsTransparent(POINT pt) override;
  void OnEscape() override { Close(); }

  void ShowGeneralLightEffect(const SWeddingLightEffect& effect);
  void Close();

  WndCAnimateX* GetPoolControl(int i) const { return i >= 0 && i < int(m_pool.size()) ? m_pool[size_t(i)] : nullptr; }
  const SWeddingEffectSlot& GetSlot(int i) const { return m_slots[size_t(i)]; }
  int GetRepeatCounter() const { return m_nRepeats; }

 private:
  // Loads "res\magic\N.mfp" into the control when N is not the one it holds.
  void LoadPack(WndCAnimateX* anim, int* loaded, int pack);
  void ShowSelf();
  void OnMainEnd();
  void OnThirdEnd();
  void OnPoolEnd(WndCAnimateX* anim);

  ITTFont* m_pFont;
  WndCAnimateX* m_pMain = nullptr;
  WndCAnimateX* m_pSecond = nullptr;
  WndCAnimateX* m_pThird = nullptr;
  XChat* m_pText = nullptr;
  XLinkText* m_pClose = nullptr;
  XLinkText* m_pWeb = nullptr;
  int m_nMainPack = 0;
  int m_nSecondPack = 0;
  int m_nThirdPack = 0;
  int m_nRepeats = 0;
  std::vector<WndCAnimateX*> m_pool;
  std::vector<SWeddingEffectSlot> m_slots;
};
