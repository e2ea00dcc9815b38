// What the two advancement windows (1000026, 1000027) share: the attack-kind and
// direction pictures and tips, the carry level, the model preview and the
// encyclopedia toggle.
#pragma once

#include "contract/GameHost.h"

class XWindow;

struct SSoulAdvanceDef;

// The pictures both windows show, loaded once per window and freed with it.
class CWarSoulPictures {
 public:
  CWarSoulPictures();
  ~CWarSoulPictures();
  CWarSoulPictures(const CWarSoulPictures&) = delete;
  CWarSoulPictures& operator=(const CWarSoulPictures&) = delete;

  // Directions 1..7 only; null otherwise.
  IBitmap* Direction(int direction) const;
  IBitmap* AttackKind(int attackKind) const { return attackKind != 0 ? m_pMagic : m_pPhysical; }

 private:
  IBitmap* m_pPhysical = nullptr;
  IBitmap* m_pMagic = nullptr;
  IBitmap* m_directions[7] = {};
};

namespace warsoul {

constexpr int kAdvanceLevel = 120;
constexpr int kModelChannel = 0;

const SSoulAdvanceDef* AdvanceDef(const void* record);
// Of an advanced war soul: magic for directions 3, 4 and 6.
const char* DirectionTip(int direction);
// Of one that has not advanced, attack kinds 0..5; null for others.
const char* AttackKindTip(int attackKind);
// 20 to 110 for stage bytes 0..6; 0 otherwise.
int CarryLevel(int stage);
// Directions 1..7; an empty text otherwise.
const char* DirectionName(int direction);
void ShowModel(const SSoulAdvanceDef* def);
void RenderModel(XWindow* wnd, ICanvas* canvas, int dx, int dy);
// Hides the encyclopedia when shown; else fills it with the kind and shows it.
void ToggleBible(int kind);
// The desktop's system tooltip at the window's right edge.
void ShowTip(XWindow* at, const char* text);

}  // namespace warsoul
