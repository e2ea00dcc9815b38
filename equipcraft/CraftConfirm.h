// The confirmation of a crafting window. The question belongs to the window's id, not
// to the window: when the window goes while the box is open, the answer still comes and
// finds no window, so the player is told the window has closed rather than nothing.
#pragma once

#include <functional>
#include <memory>

class CCraftConfirm {
 public:
  explicit CCraftConfirm(int wndId) : m_nWndId(wndId) {}
  CCraftConfirm(const CCraftConfirm&) = delete;
  CCraftConfirm& operator=(const CCraftConfirm&) = delete;
  // An open question forgets this window; its answer then acts as for a closed one.
  ~CCraftConfirm() = default;

  // IVaskel::MessageBox (text, 1, 2, 0) with the tag. Button 1 runs onConfirm when this
  // window stands and is visible, else shows the closed-window tip; the other button
  // runs onCancel when this window stands. Each answer ends the question.
  void Ask(const char* text, int tag, std::function<void()> onConfirm, std::function<void()> onCancel);
  bool IsPending() const;

  static constexpr char kClosedTip[] = "您操作的窗口已关闭，请重新进行操作";

 private:
  struct SOwner {
    int wndId;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
  };
  int m_nWndId;
  std::shared_ptr<SOwner> m_pOwner;
};
