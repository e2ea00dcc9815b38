// A drop-down chooser made of four layout children: the text field (id 0), the drop
// button (1), the frame behind the list (2) and the list (3).
#pragma once

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/Signal.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"
#include "platform/orlith/XWindow.h"

class CComboBox final : public XWindow, public SlotHolder {
 public:
  static constexpr int kClosedHeight = 17;
  static constexpr int kClosedByClickHeight = 20;

  int Create(COrlithHelper* widgets, XWindow* parent, IResObject* res);
  void ClearItems();
  void AddString(const char* text);
  int IsDropped() const { return m_bDropped; }
  XWindow* GetEdit() const { return m_pEdit; }
  XListBox* GetList() const { return m_pList; }
  XButton* GetButton() const { return m_pButton; }

  BOOL IsTransparent(POINT) override { return FALSE; }
  void SetWindowTextA(const char* text) override;
  void OnKillFocus() override { OnActivate(FALSE); }
  void OnActivate(BOOL active) override;

  Signal1<int> m_sigSelChanged;

 private:
  void SetBottom(int height);
  void ShowList(BOOL show);
  void OnToggle();
  void OnItemChosen(int row);
  void OnListClicked();

  XWindow* m_pEdit = nullptr;
  XWindow* m_pFrame = nullptr;
  XButton* m_pButton = nullptr;
  XListBox* m_pList = nullptr;
  int m_bDropped = 0;
  int m_nListHeight = 0;
};
