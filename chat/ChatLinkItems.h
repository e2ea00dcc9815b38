// Clickable parts of chat lines: a player's name that starts a private chat with
// them, and a text that a click appends to an edit of the window owning the line.
#pragma once

#include "platform/orlith/XChatItems.h"

class CPrivateChatLinkText : public XItemLinkText {
 public:
  using XItemLinkText::XItemLinkText;
  ~CPrivateChatLinkText() override = default;
  void Emit() override;
};

class CEditAppendLinkText : public XItemLinkText {
 public:
  using XItemLinkText::XItemLinkText;
  ~CEditAppendLinkText() override = default;
  void SetOwnerEdit(XWindow* edit) { m_pOwnerEdit = edit; }
  void Emit() override;

 private:
  XWindow* m_pOwnerEdit = nullptr;
};
