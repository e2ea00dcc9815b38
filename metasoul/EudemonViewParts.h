// The pictures and effects of a eudemon view (the info window 362 and the other
// player's view 900): the background, the portrait cell, the seven cell glows, the
// quality effect of a complete set and the full-set effect.
#pragma once

#include <functional>

#include "contract/GameHost.h"
#include "metasoul/EudemonData.h"

class COrlithHelper;
class CViewBoxButtonBase;
class CViewBoxMgr;
class IResObject;
class WndCAnimateX;
class XWindow;

// A eudemon view's own maker of its children: an "ItemViewBox" becomes a plain cell of
// owner appended to cells; notMade then, and for a null child, which the views leave
// out; null for any other type. A cell that cannot be made sets *ok false.
XWindow* MakeEudemonViewCell(COrlithHelper* helper, XWindow* owner, IResObject* sub, int index, CViewBoxMgr* cells,
                             bool* ok, XWindow* notMade);

class CEudemonViewParts {
 public:
  // Quality 1 to 5's effect files, index 0 unused.
  using QualityFiles = const char* const[6];

  CEudemonViewParts() = default;
  CEudemonViewParts(const CEudemonViewParts&) = delete;
  CEudemonViewParts& operator=(const CEudemonViewParts&) = delete;
  ~CEudemonViewParts();

  // The children as the window found them; onFullStopped runs when the full-set effect
  // stops. Opens the effects, stopped and hidden.
  void Setup(XWindow* background, CViewBoxButtonBase* portrait, WndCAnimateX* const cellEffects[7],
             WndCAnimateX* quality, WndCAnimateX* full, std::function<void()> onFullStopped);

  void SetBackground(const char* name);
  // "%s\Data\Pic\Eudemon\%d.tga" (complete) or "%d_L.tga" on the portrait cell, shown.
  void ShowPortrait(int quality, bool complete);
  // The portrait cell without pictures, shown or hidden.
  void ClearPortrait(bool show);
  void PlayCellEffect(int cell);  // 1 to 7
  // Every effect stopped and hidden, the portrait cleared and hidden.
  void StopEffects();
  void StopQualityEffect();
  // Only while the owner is visible and for quality 1 to 5.
  void PlayQualityEffect(XWindow* owner, int quality, QualityFiles files);
  // The full-set effect once, when it exists and is not playing; false otherwise.
  bool PlayFullEffect();
  // The look of a set read without a stop: complete, its quality effect (or first the
  // full-set effect, when playFull and it can play) over bg4 with the whole portrait;
  // otherwise bg2, the lowest quality's portrait while the star ring is there.
  void ShowSet(XWindow* owner, const SEudemonSetReading& set, QualityFiles files, bool playFull);

 private:
  void FreePortrait();

  XWindow* m_pBackground = nullptr;
  CViewBoxButtonBase* m_pPortrait = nullptr;
  WndCAnimateX* m_cellEffects[7] = {};
  WndCAnimateX* m_pQuality = nullptr;
  WndCAnimateX* m_pFull = nullptr;
  IBitmap* m_pPortraitImage = nullptr;  // the cell keeps no reference of its own
};

// Stops and hides every effect of a group whose stop handlers stop the group: the
// handlers run while *stopping is set, and then do nothing.
void StopAllEffects(WndCAnimateX* const* effects, int count, bool* stopping);
