// A check box: a button whose click toggles its state (0 unticked, 1 ticked) and
// reports the new state.
#pragma once

#include "platform/orlith/XButton.h"

class ORLITH_API XCheckBox : public XButton {
 public:
  XCheckBox();
  ~XCheckBox() override;

  // "checked" (int), besides the button's own.
  void ReadLayout(IResObject* res);

  // Setting the state from the program reports nothing.
  void SetState(int state) { m_checked = state ? 1 : 0; }
  int GetState() const { return m_checked; }
  void SetCheck(BOOL check) { SetState(check); }
  BOOL GetCheck() const { return m_checked; }
  bool IsChecked() const override { return m_checked != 0; }

  // The button's images, then "checkimage" and "uncheckimage".
  BOOL LoadAllImage() override;
  void ReleaseAllImage() override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

  Signal1<int> m_sigState;

 protected:
  void OnClicked() override;

  int m_checked = 0;
  IBitmap* m_pCheck = nullptr;
  IBitmap* m_pUncheck = nullptr;
};

// Layout type "checkboxex": a check box that tells its id before a click changes its
// state, so that the handler may still set the state the click then toggles.
class ORLITH_API XCheckBoxEx : public XCheckBox {
 public:
  Signal1<int> m_sigChange;

 protected:
  void OnClicked() override;
};
