// The war-soul encyclopedia (252): the entries of one kind, each with its description,
// levels and model. Child ids match client/layouts/pets.res.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XChat;
class XListBox;

class CPetBibleWnd : public CEventGeneralWnd {
 public:
  enum : int {
    CHILD_LIST = 4,
    CHILD_CLOSE = 7,
    CHILD_TYPENAME = 8,
    CHILD_LEVEL = 10,
    CHILD_DESC = 12,
    CHILD_CARRY_LEVEL = 13,
  };
  // p2's low byte: the war-soul kind whose entries the list shows.
  enum : int { EVENT_FILL = 0 };
  static constexpr int kModelChannel = 1;
  static constexpr int kModelX = 118, kModelY = 281;
  static constexpr int kMoveX = 300, kMoveY = 150;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnPaint(ICanvas* canvas) override;

 private:
  void OnSelectedAPet();

  XListBox* m_pList = nullptr;
  XChat* m_pDesc = nullptr;
  XWindow* m_pTypeName = nullptr;
  XWindow* m_pLevel = nullptr;
  XWindow* m_pCarryLevel = nullptr;
};
