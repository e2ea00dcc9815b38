// The second step of a war soul's advancement (window 1000027): the player picks one
// of seven directions, sees the war soul's attributes after it, the direction's
// description, skills, picture and animation, and sends the advance request after a
// confirmation.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "controls/ControlHandler.h"
#include "core/EventWnd.h"
#include "core/PetRecord.h"
#include "pets/PetSkillViewBoxMgr.h"
#include "pets/WarSoulAdvanceShared.h"

class CStretchBitmap;
class WndCAnimateX;
class XButton;
class XChat;

class CWarSoulDirectionWnd : public CEventGeneralWnd {
 public:
  enum : int {
    CHILD_CLOSE = 4,
    CHILD_FIRST_ROW = 9,  // 9..18 the ten attribute rows, but 11 is the button
    CHILD_BIBLE = 11,
    CHILD_ROW_BESIDE_BIBLE = 19,  // the row the button's id would take
    CHILD_CONFIRM = 27,
    CHILD_DESC = 28,
    CHILD_FIRST_DIRECTION = 29,  // 29..35 directions 1..7
    CHILD_PICTURE = 36,
    CHILD_ANIMATION = 37,
    CHILD_RECOMMEND = 38,
    CHILD_LEVEL = 40,
  };
  enum : int { EVENT_RECORD = 1000, EVENT_ENABLE = 10001, EVENT_ADVANCE = 10002 };
  enum : int { ROW_COUNT = 10, DIRECTION_COUNT = 7 };
  static constexpr int kQuestionParam = 20;
  static constexpr u8 kAdvanceRequest = 16;
  static constexpr int kModelX = 115, kModelY = 224;

  CWarSoulDirectionWnd();
  ~CWarSoulDirectionWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnPaint(ICanvas* canvas) override;

  void SelectDirection(int direction);
  void OnConfirm();
  virtual void DoAdvance();
  void EnableButtons(bool enabled);
  int GetDirection() const { return m_nDirection; }
  CPetSkillViewBoxMgr& Skills() { return *m_skills; }

 private:
  void Refresh();
  void ShowAttackTip(XWindow*, u32, u32, void*);
  void SendAdvance();
  const void* Record() const { return m_bHasRecord ? m_record.data() : nullptr; }

  std::unique_ptr<CPetSkillViewBoxMgr> m_skills;
  XWindow* m_rows[ROW_COUNT] = {};
  XButton* m_directions[DIRECTION_COUNT] = {};
  XButton* m_pClose = nullptr;
  XButton* m_pConfirm = nullptr;
  XChat* m_pDesc = nullptr;
  CStretchBitmap* m_pPicture = nullptr;
  WndCAnimateX* m_pAnimation = nullptr;
  XWindow* m_pRecommend = nullptr;
  XWindow* m_pLevel = nullptr;
  HandlerSlot m_pEnter;
  std::string m_sources[DIRECTION_COUNT];
  CWarSoulPictures m_pictures;
  // The record of event 1000, copied: the sender's buffer is gone after the event.
  std::array<u8, PET_RECORD_SIZE> m_record{};
  bool m_bHasRecord = false;
  int m_nDirection = 0;
  CPendingQuestion m_question;
};
