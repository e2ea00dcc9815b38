// The input-method selector (window 73): the machine's keyboard layouts with an image
// for each known input method. A click switches layout; the chat window's method
// button follows every switch, also one made with the system's keys.
#pragma once

#include <string>
#include <vector>

#include "core/EventWnd.h"

class XDesktop;

class CImeSelectWnd : public CEventMainWnd {
 public:
  enum : int { EVENT_SHUTDOWN = 5 };
  enum : int { KIND_COUNT = 8, KIND_ENGLISH = 0, KIND_OTHER = 7 };
  static constexpr int kMaxRows = 32;
  static constexpr int kRowHeight = 26;
  static constexpr int kWidth = 200;

  ~CImeSelectWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  void OnDraw(ICanvas* canvas, const RECT* update) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  void OnActivate(BOOL active) override;
  BOOL IsTransparent(POINT pt) override;
  void OnEraseBkgnd(ICanvas* canvas) override { XWindow::OnEraseBkgnd(canvas); }

  // The kind of a layout's description: the first short name found, in table order.
  static int KindOf(const char* description);
  int GetRowCount() const { return int(m_rows.size()); }
  // "英文" for row 0, else the description or "未知输入法".
  std::string RowText(int row) const;

 private:
  struct SRow {
    HKL layout;
    std::string description;
    int kind;
  };

  void ListLayouts();
  void PlaceWindow();
  void OnInputLanguage(HKL* layout);

  std::vector<SRow> m_rows;
  IBitmap* m_kindImages[KIND_COUNT] = {};
  IBitmap* m_pSelection = nullptr;
  POINT m_origin{0, 0};
  int m_nHover = -1;
  XDesktop* m_pSignalDesktop = nullptr;  // whose input-language signal the window hears
};
