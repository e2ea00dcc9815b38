// The treasure raider's maze: the maze table's cells, the server's route, the pictures
// placed on the cells ahead of the piece (fixed cells, route cells, secret cells and
// random contents), their drawing over the scrolled background and their hit test.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/TreasureRaiderTables.h"
#include "itemdesc/AvatarToolTipBuilder.h"
#include "platform/win32/Win32.h"

struct ICanvas;
class CRelayedRecord;

struct STRMazeStep {
  int32_t index = -1;  // 0-based cell; -1 in an empty slot
  STRMazeCell cell;    // type, x, y and value
};

// The numbers first..last in an order shuffled once; Next reads on and wraps.
class CShuffledIntList {
 public:
  CShuffledIntList(int first, int last);
  // The element after the read position (the first after the last); 0 when empty.
  int Next();
  const std::vector<int>& Values() const { return m_values; }

 private:
  std::vector<int> m_values;
  size_t m_pos = 0;
};

// The cells and their pictures, drawn at the maze origin (125, 1) plus an offset.
class CTRMazeTileLayer {
 public:
  static constexpr int kOriginX = 125;
  static constexpr int kOriginY = 1;
  static constexpr int kCellSize = 32;

  CTRMazeTileLayer() = default;
  CTRMazeTileLayer(const CTRMazeTileLayer&) = delete;
  CTRMazeTileLayer& operator=(const CTRMazeTileLayer&) = delete;
  ~CTRMazeTileLayer();

  // The cell's picture: an item icon for 10..12, "TreasureRaider\%d.tga" for the other
  // types 0..12, none above.
  IBitmap* LoadCellImage(int type, uint32_t value);
  // Empties the overlays and the pictures; the base cells stay.
  void ClearAll();
  void Paint(ICanvas* canvas, const RECT& clip, POINT offset);
  // The first overlay, then base cell, with a picture under the point, by the last
  // paint's clip and offset; null when none.
  const STRMazeCell* HitTest(POINT pt) const;

  std::vector<STRMazeCell>& BaseCells() { return m_base; }
  const std::vector<STRMazeCell>& BaseCells() const { return m_base; }
  const std::vector<STRMazeCell>& Overlays() const { return m_overlays; }
  void AddOverlay(const STRMazeCell& cell) { m_overlays.push_back(cell); }

 private:
  POINT CellPos(const STRMazeCell& cell) const;
  void PaintCell(ICanvas* canvas, const STRMazeCell& cell, int screenW, int screenH);

  std::vector<IBitmap*> m_pictures;
  std::vector<STRMazeCell> m_base;
  std::vector<STRMazeCell> m_overlays;
  RECT m_clip{0, 0, 0, 0};
  POINT m_offset{0, 0};
};

class CTRMazeData {
 public:
  static constexpr int kViewSlots = 147;
  static constexpr int kLastOverlayCell = 139;
  static constexpr int kLevels = 6;

  CTRMazeData() = default;
  CTRMazeData(const CTRMazeData&) = delete;
  CTRMazeData& operator=(const CTRMazeData&) = delete;

  int Init();
  // The route record: n, then (n - 1) / 3 steps of (cell, type, value), the level and a
  // spare word. Steps the record does not hold whole are not read.
  void LoadSteps(const CRelayedRecord& data);
  int StepNext();
  void ResetSteps();
  void GoToStep(int k);
  int StepCell(int k) const;
  const STRMazeCell* BaseCell(int i) const;
  void ResetAll();
  void ClearOverlays() { m_layer.ClearAll(); }
  int Level() const { return m_nLevel; }
  // The current route step's cell; null when there is none.
  const STRMazeCell* CurrentRouteCell() const { return m_bHasCurrent ? &m_current : nullptr; }
  void Paint(ICanvas* canvas, const RECT& clip, POINT offset) { m_layer.Paint(canvas, clip, offset); }
  const char* GetTipText(POINT pt);
  void PlaceOverlay(int index, int type, uint32_t value);

  int GetStepIndex() const { return int(m_nStep); }
  int GetStepCount() const { return int(m_route.size()); }
  const CTRMazeTileLayer& Layer() const { return m_layer; }
  // The secret cells a level gets, as lowered by the routes loaded since ResetAll.
  static int SecretQuota(int level);
  static void RestoreSecretQuota();

 private:
  struct SSlot {
    int index = -1;
    int type = 0;
    uint32_t value = 0;
  };
  void PlaceSecretCells();
  void BuildView(int pos);
  static void RandomContent(int roll, SSlot& slot);
  bool HasStepAt(int cellIndex) const;
  void SetCurrentToBase0();

  CTRMazeTileLayer m_layer;
  STRMazeCell m_current;
  bool m_bHasCurrent = false;
  CPrizeToolTipBuilder m_tipBuilder;
  uint32_t m_nStep = 0;
  int32_t m_nLevel = 0;
  int32_t m_nSpare = 0;
  std::vector<STRMazeStep> m_route;
};
