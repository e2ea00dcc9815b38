// Window 381, the feast table, and window 382, the wedding feast: a centre dish and
// eight around it, the player's four plates, how full the stomach is and the digestion
// bar. The server sends what lies where; a click fetches or eats.
#pragma once

#include <array>

#include "activities/FeastButton.h"
#include "core/EventWnd.h"

class CLinkTextItem;
class CProcessBarEx;

class CFeastWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res. The dishes and plates
  // are made by the window: desk dish i is child 100 + i, plate i child 110 + i.
  enum : int { CHILD_FRESH_DESK = 2, CHILD_STOMACH = 4, CHILD_CLOSE = 5, CHILD_BAR_FRAME = 7, CHILD_BAR = 8,
               CHILD_DIGEST_TEXT = 9, CHILD_FIRST_DISH = 100, CHILD_FIRST_PLATE = 110 };
  enum : int { EVENT_DESK = 100, EVENT_DESK_SLOT = 101, EVENT_PLATES = 102, EVENT_PLATE_SLOT = 103,
               EVENT_STOMACH = 104, EVENT_DIGEST = 105 };
  enum : int { TIMER_DIGEST = 0, TIMER_DIGEST_END = 1 };
  static constexpr int kDeskSlots = 9;
  static constexpr int kPlates = 4;
  static constexpr int kStomachLevels = 5;
  static constexpr int kShortestDigestMs = 101;
  static constexpr int kDigestEndMs = 200;

  // The texts, calls and pictures that tell the two feasts apart.
  struct SKind {
    int wndId;
    int imageKind;  // CFeastButton::ImageName's table
    const char* fetchCall;
    const char* eatCall;
    const char* freshCall;
    const char* digestTimer;
    const char* endTimer;
    const char* foodTips[CFeastButton::kFoodCount];
    const char* foodNames[CFeastButton::kFoodCount];
  };
  static const SKind kFeast;
  static const SKind kWeddingFeast;

  CFeastWnd() : CFeastWnd(kFeast) {}
  ~CFeastWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  const SKind& Kind() const { return m_kind; }
  CFeastButton* Button(int kind, int index) const;
  // What a button's click asks of the server.
  void OnButtonReleased(const CFeastButton* button);

 protected:
  explicit CFeastWnd(const SKind& kind);

 private:
  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok);
  CFeastButton* AddButton(int index, int image, int kind, const RECT& r);
  void LayoutTable(int cx, int cy);
  void SetSlot(int kind, int index, int food, int count);
  void SetPairs(int kind, int p1, int p2);
  void SetStomach(int level);
  void StartDigest(int durationMs);
  void DigestStep();
  void HideDigest();

  const SKind& m_kind;
  std::array<CFeastButton*, kDeskSlots + kPlates> m_buttons = {};
  CLinkTextItem* m_pFreshDesk = nullptr;
  XWindow* m_pStomach = nullptr;
  CProcessBarEx* m_pBar = nullptr;
  XWindow* m_pBarFrame = nullptr;
  XWindow* m_pDigestText = nullptr;
  int m_nDigestFood = 0;
};

class CWeddingFeastWnd : public CFeastWnd {
 public:
  CWeddingFeastWnd() : CFeastWnd(kWeddingFeast) {}
};
