// The animation over each equipment cell of the equipment windows (125, 182): the
// metasoul's attack or defence pack, or a glow by the item's effect level.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contract/GameHost.h"

class COrlithHelper;
class IResObject;
class WndCAnimateX;
class XWindow;

// 1 for levels 7-9, 2 for 10-12, 3 for 13-15, 4 for 16-20; 0 otherwise.
int GetTierByLevel(int level);
// The glow pack of tiers 1-4; the empty text for any other.
const char* GetTierEffectFile(int tier);

// A window's overlays (overlay i over cell i) and its layout's animation settings.
class CSlotEffects {
 public:
  // An "AnimateX" child is not made: its "srcAttack", "srcDefend" and "delay" are read.
  // An "ItemViewBox" child becomes a cell and an overlay over it. Null for other types
  // (the window makes those); *ok is the making's answer.
  // notMade: the window's answer for a child it leaves out.
  XWindow* MakeChild(COrlithHelper* helper, XWindow* parent, IResObject* res, int id, bool* ok, XWindow* notMade);

  // objectOf(i): the item object of cell i, or null.
  void Refresh(const std::function<IGameObject*(int)>& objectOf);
  void Hide();

  int GetCount() const { return int(m_overlays.size()); }
  WndCAnimateX* GetOverlay(int i) const { return m_overlays[size_t(i)]; }
  // The pack overlay i last opened ("" before any).
  const std::string& GetPack(int i) const { return m_packs[size_t(i)]; }

 private:
  void Play(int i, const std::string& pack, int frames);

  std::vector<WndCAnimateX*> m_overlays;  // the window owns them
  std::vector<std::string> m_packs;
  std::string m_srcAttack;
  std::string m_srcDefend;
  int m_nDelay = 0;
};
