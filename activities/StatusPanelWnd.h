// Window 399, the event status board: the server fills it by a packet on its channel
// with two values, a time, a score with its rating picture and a grade picture.
#pragma once

#include "core/EventWnd.h"

class CStatusPanelWnd : public CEventGeneralWnd, public IPacketListener {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int { CHILD_CLOSE = 0, CHILD_SCORE = 3, CHILD_VALUE_A = 5, CHILD_VALUE_B = 7, CHILD_TIME = 9,
               CHILD_SCORE_PICTURE = 11, CHILD_GRADE_PICTURE = 13 };
  static constexpr int kChannel = 21;
  static constexpr int kStatusType = 5;
  static constexpr int kStatusSize = 17;

  CStatusPanelWnd();
  ~CStatusPanelWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int, int, int) override { return 0; }
  int OnPacket(const u16* packet, int size) override;

  // The rating picture of a score; the grade picture of a grade, null outside 1..4.
  static const char* ScorePicture(int score);
  static const char* GradePicture(int grade);

 private:
  void ShowStatus(const u8* status);
  static void ShowPicture(XWindow* child, const char* path);
  void OnClose();

  XWindow* m_pScoreText = nullptr;
  XWindow* m_pValueAText = nullptr;
  XWindow* m_pValueBText = nullptr;
  XWindow* m_pTimeText = nullptr;
  XWindow* m_pScorePicture = nullptr;
  XWindow* m_pGradePicture = nullptr;
  ITTFont* m_pFont = nullptr;
};
