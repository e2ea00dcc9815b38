// The family homestead's NPC table ("Data\Scp\Family_NPCDF.res") and the icon layer
// of the family map, whose markers are placed in pixels of its picture.
#pragma once

#include <unordered_map>

#include "maps/WorldMapLayers.h"

class CFamilyNpcTable {
 public:
  // 1 when the file was read; its rows replace those of the same NPCID.
  int Load();
  const SMapIconRecord* Find(u32 npcId) const;
  int GetCount() const { return m_nCount; }

 private:
  int m_nCount = 0;
  std::unordered_map<u32, SMapIconRecord> m_rows;
};

extern CFamilyNpcTable g_FamilyNpcTable;

class CFamilyNpcIconLayer : public CWorldMapIconLayer {
 public:
  ~CFamilyNpcIconLayer() override = default;
  void Draw(ICanvas* canvas, int mapId) override;
  const char* GetToolTip(POINT pt, int mapId) override;
  void AddIcon(const SMapIconRecord* r) override;
};
