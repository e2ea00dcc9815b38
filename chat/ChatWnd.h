// The chat line at the bottom of the game screen (window 70): the channel button, the
// receiver field, the chat edit, the buttons of the chat popups and the channel
// switches of the host's chat display. Enter sends the line on the selected channel.
#pragma once

#include <cstdint>

#include "core/EventWnd.h"

class CButtonEx;
class CChatEditEx;
class CEditEx;
class XCheckBox;

class CChatWnd : public CEventMainWnd {
 public:
  enum : int {
    EVENT_IME_CHANGED = 4,      // p1 the method's image, p2 its row
    EVENT_ITEM_LINK = 5,        // p1 points to the item's object id, low half first
    EVENT_PRIVATE_CHAT = 70,    // p1 the receiver's name
    EVENT_APPEND_TEXT = 71,     // p1 the text
    EVENT_FACE_IMAGE = 72,      // p1 an IBitmap** that gets emoticon p2
    EVENT_CHAT_COLOR = 73,      // p1 a u16* that gets colour p2
    EVENT_CHANNEL = 100,        // p1 the channel's image, p2 the channel
    EVENT_ENTER_GAME = 1000,
    EVENT_LEAVE_GAME = 1001,
    EVENT_FOCUS_EDIT = 9999,
  };
  enum : int {
    CHANNEL_SYSTEM = 0,
    CHANNEL_NEARBY = 1,
    CHANNEL_PRIVATE = 2,
    CHANNEL_COUNT = 8,
  };
  static constexpr int kNotStepped = -99999999;
  static constexpr int kMaxLine = 128;
  static constexpr int kChatLevel = 10;
  static constexpr int kSpeakMapCount = 315;

  CChatWnd();
  ~CChatWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  BOOL OnAccelKey(uint32_t key, uint32_t modifier) override;

  static const char* ChannelName(int channel);
  bool IsSpeakMap(int mapId) const;
  int GetChannel() const { return m_nChannel; }
  CChatEditEx* GetChatEdit() const { return m_pChatEdit; }

 private:
  struct SPopupButton {
    int childId;
    CButtonEx* button;
  };

  // Whether the line was taken (sent or refused); false lets the key go on.
  bool SendLine();
  void StepHistory(bool receivers, int direction);
  void TogglePopup(CButtonEx* button);
  void FocusEdit();
  void SetButtonImages(CButtonEx* button, IBitmap* image);
  void OnSwitch(int channel, int state);
  void OnReceiverKillFocus();

  int m_nChannel = CHANNEL_NEARBY;
  int m_nReceiverPos = kNotStepped;
  int m_nLinePos = kNotStepped;
  int m_nImeIndex = 0;
  int m_speakMaps[kSpeakMapCount] = {};
  bool m_bCacheMade = false;

  CButtonEx* m_pChannelButton = nullptr;
  CButtonEx* m_pImeButton = nullptr;
  CEditEx* m_pReceiver = nullptr;
  CChatEditEx* m_pChatEdit = nullptr;
};
