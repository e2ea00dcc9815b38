// The treasure raider's map: a wide background scrolled by a bar along the bottom, the
// maze's cell pictures over it, the piece (a red square) on its cell and the cells'
// tooltips. It owns the maze model; the window reaches the maze only through it.
// Layout types "MazeMapCtl" and "PictureBox".
#pragma once

#include "activities/TRMazeData.h"
#include "platform/orlith/XWindow.h"

class COrlithHelper;
class XScrollBar;

class CMazeMapCtl : public XWindow {
 public:
  static constexpr int kScrollUnit = 20;
  static constexpr int kPieceSize = 29;
  static constexpr int kPieceShownWidth = 28;

  CMazeMapCtl() = default;
  ~CMazeMapCtl() override;

  using XWindow::IsTransparent;
  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void OnEraseBkgnd(ICanvas* canvas) override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  // "BGsrc", else "TreasureRaider\MazeMap.tga"; the scroll range follows the picture.
  int LoadProperties(IResObject* res);
  void OnScroll(int pos);

  void LoadSteps(const CRelayedRecord& data);
  void StepOne();
  int GetPieceIndex() const { return m_nPiece; }
  void JumpToStep(int k);
  void ResetToStart();
  void ShowNextStep() { m_data.StepNext(); }
  // Outputs untouched when there is no current route cell.
  void GetCurrentStepInfo(int* type, uint32_t* value) const;
  void ResetAll() { m_data.ResetAll(); }
  void ClearOverlays() { m_data.ClearOverlays(); }
  int GetLevel() const { return m_data.Level(); }
  void FollowPiece();

  CTRMazeData& Data() { return m_data; }
  XScrollBar* GetScrollBar() const { return m_pScroll; }
  int GetScrollOffset() const { return m_nOffset; }
  IBitmap* GetBackground() const { return m_pBackground; }
  POINT GetPiecePos() const { return m_piecePos; }
  // The base cell under the piece; null when the piece has none.
  const STRMazeCell* GetPieceCell() const { return m_data.BaseCell(m_nPiece); }

 private:
  void SetBackground(IBitmap* picture);

  CTRMazeData m_data;
  XScrollBar* m_pScroll = nullptr;  // a child: the widget tree frees it
  IBitmap* m_pBackground = nullptr;
  int m_nOffset = 0;
  int m_nPiece = 0;  // -1: no cell
  POINT m_piecePos{0, 0};
};

// A picture with a hidden scroll bar; its drawing is the stock one.
class CMazePictureBox : public XWindow {
 public:
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  XScrollBar* GetScrollBar() const { return m_pScroll; }

 private:
  XScrollBar* m_pScroll = nullptr;
};
