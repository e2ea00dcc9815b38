// The auto-feed page of the feeding frame (317): four settings chosen from drop-down
// lists, read from the server when the page is chosen and sent back on confirm.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XListBox;

class CMetaSoulAutoFeedWnd : public CTabPageWnd {
 public:
  enum : int { CHILD_CONFIRM = 17 };
  enum : int { WE_AUTOFEED_SETTINGS = 1 };
  static constexpr int kSettings = 4;

  CMetaSoulAutoFeedWnd() = default;
  ~CMetaSoulAutoFeedWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTabShow() override { RequestSettings(); }
  void SetVisible(BOOL visible) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;

  // One decimal digit a setting, setting 1 lowest.
  void ApplySettings(int packed);
  XListBox* GetList(int setting) const { return m_settings[setting - 1].list; }

 private:
  struct SSetting {
    XWindow* display = nullptr;
    XButton* toggle = nullptr;
    XListBox* list = nullptr;
  };
  void RequestSettings();
  void OnConfirm();
  void OnChoose(int setting, int row);

  SSetting m_settings[kSettings];  // by setting number - 1
};
