// One item or skill slot of a window: an icon, a count at the bottom right, a short
// text at the top left, tints, the cool-down sweep and the drop highlight. It draws
// and forwards its mouse events to its manager, which decides everything else.
#pragma once

#include <string>

#include "contract/GameHost.h"
#include "controls/ViewBoxMask.h"
#include "core/HostHelpers.h"  // GetItemTypeIcon
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"

class CViewBoxMgr;

// Starts a full cool-down of the given length.
struct ICoolDownStarter {
  virtual void StartCoolDown(int ms) = 0;

 protected:
  ~ICoolDownStarter() = default;
};

// Swaps the icons by icon id; the first value is not used.
struct IIconChanger {
  virtual void ChangeIcon(int unused, u32 normalIconId, u32 hoverIconId) = 0;

 protected:
  ~IIconChanger() = default;
};

class CViewBoxButtonBase : public XButton, public ICoolDownStarter, public IIconChanger {
 public:
  static constexpr int kCountLimit = 3;  // digits shown; more become "..."

  CViewBoxButtonBase();
  ~CViewBoxButtonBase() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);

  void SetOwner(CViewBoxMgr* owner) { m_pOwner = owner; }
  CViewBoxMgr* GetOwner() const { return m_pOwner; }
  void SetIndex(int index) { m_nIndex = index; }
  int GetIndex() const { return m_nIndex; }
  void SetShowTip(int flag) { m_nShowTip = flag; }
  int IsShowTip() const { return m_nShowTip; }
  void SetLeftTopText(const char* text) { m_leftTopText = text ? text : ""; }
  const std::string& GetLeftTopText() const { return m_leftTopText; }
  void SetCountText(const char* text) { m_countText = text ? text : ""; }
  const std::string& GetCountText() const { return m_countText; }
  void SetCount(int n);
  void ClearBitmaps() { SetAllBitmaps(nullptr); }
  // One image on all four states. The cell holds it without a reference.
  void SetAllBitmaps(IBitmap* image);
  void ShowItem(IViewBoxItem* item);
  void SetIcon(int kind, int id);
  void SetBGImage(IBitmap* image) { m_pBackground = image; }
  IBitmap* GetBGImage() const { return m_pBackground; }
  IBitmap* GetBorderImage() const { return m_pBorder; }
  void SetRedMask(int flag) { m_nRed = flag; }
  void SetDarkMask(int flag) { m_nDark = flag; }
  void SetGrayMask(int flag) { m_nGray = flag; }
  int GetRedMask() const { return m_nRed; }
  int GetDarkMask() const { return m_nDark; }
  int GetGrayMask() const { return m_nGray; }
  void StartMask(int totalMs, int remainingMs) { m_mask.SetMaskTime(totalMs, remainingMs); }
  void StopMask() { m_mask.Clear(); }
  CViewBoxMask& GetMask() { return m_mask; }
  void SetItemID(u32 id) { m_dwItemId = id; }
  u32 GetItemID() const { return m_dwItemId; }

  void StartCoolDown(int ms) override { StartMask(ms, ms); }
  void ChangeIcon(int unused, u32 normalIconId, u32 hoverIconId) override;

  BOOL IsTransparent(POINT pt) override;
  BOOL LoadAllImage() override { return TRUE; }
  void ReleaseAllImage() override {}
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;
  void OnEraseBkgnd(ICanvas* canvas) override;

  int ReadParams(IResObject* res);

 protected:
  // Background steps 1 to 3; false when alpha 0 ends the draw after the background.
  bool DrawBackAndIcon(ICanvas* canvas, RECT* inner);
  // The border picture at full alpha at the inner corner.
  void DrawBorder(ICanvas* canvas, const RECT& inner);
  // Fills the inner rectangle with a tint, or draws the cool-down frame.
  void DrawTint(ICanvas* canvas, const RECT& inner, int red, int dark, int gray);

  std::string m_leftTopText;
  std::string m_countText;
  CViewBoxMask m_mask;
  CViewBoxMgr* m_pOwner = nullptr;
  int m_nIndex = -1;
  int m_nShowTip = 1;
  IBitmap* m_pBorder = nullptr;
  IBitmap* m_pBackground = nullptr;
  int m_nRed = 0;
  int m_nDark = 0;
  int m_nGray = 0;
  u32 m_dwItemId = 0;

 private:
  void DrawImage(ICanvas* canvas, IBitmap* image, int x, int y, int w, int h, int alpha);
};
