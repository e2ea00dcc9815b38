// Server messages as the host delivers them (registry by message id, kind and
// source), and the packet hub's sub-protocol packets by channel, with the hub's
// automatic play.
#pragma once

#include "contract/HostTypes.h"

HOST_INTERFACE IUpdateEvent {
  virtual u16 GetMsgId() = 0;
  virtual const void* GetData(int* size) = 0;
  virtual int GetKind() = 0;            // low byte: 7 item container, 11 state list
  virtual const void* GetSource() = 0;  // the object that changed (a container, the game data …)

 protected:
  ~IUpdateEvent() = default;
};

HOST_INTERFACE IAction {
  virtual u16 GetMsgId() = 0;
  virtual const void* GetData(int* size) = 0;
  virtual const void* GetSource() = 0;  // the object the message is about (the game data: the player)

 protected:
  ~IAction() = default;
};

HOST_INTERFACE IUpdateListener {
  virtual void OnUpdate(IUpdateEvent* e) = 0;

 protected:
  ~IUpdateListener() = default;
};

HOST_INTERFACE IActionListener {
  virtual void OnAction(IAction* msg) = 0;

 protected:
  ~IActionListener() = default;
};

HOST_INTERFACE INotifyEvent {
  virtual u16 GetMsgId() = 0;
  virtual const void* GetData(int* size) = 0;

 protected:
  ~INotifyEvent() = default;
};

HOST_INTERFACE INotifyListener {
  virtual int OnNotify(INotifyEvent* e) = 0;

 protected:
  ~INotifyListener() = default;
};

// Registration of listeners by message id, kind and source (the object whose changes
// are meant, or null). The tag names the registration in the host's traces.
HOST_INTERFACE IMsgRegistry {
  virtual int RegisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source, const char* tag) = 0;
  virtual int UnregisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source) = 0;
  virtual int RegisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source, const char* tag) = 0;
  virtual int UnregisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source) = 0;
  virtual int RegisterNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source, const char* tag) = 0;
  virtual int UnregisterNotifyListener(INotifyListener* l, u16 msgId, int kind, const void* source) = 0;
  // The game's own action (data may be null) to the listeners of msgId and kind, as if
  // a message had come; sender is the object that raises it.
  virtual void RaiseAction(const void* data, int size, u16 msgId, int kind, IActionListener* sender) = 0;

 protected:
  ~IMsgRegistry() = default;
};

// Sub-protocol packets by channel.
HOST_INTERFACE IPacketListener {
  virtual int OnPacket(const u16* packet, int size) = 0;  // 1 when the packet was taken

 protected:
  ~IPacketListener() = default;
};

HOST_INTERFACE IPacketHub {
  virtual int AddPacketListener(IPacketListener* l, int channel, int subChannel) = 0;
  virtual int RemovePacketListener(IPacketListener* l, int channel, int subChannel) = 0;
  virtual void EnableChannels(int enable) = 0;
  // Hands a block of a server message on to the client's own handlers.
  virtual int Relay(int kind, const void* data, int size) = 0;
  // Automatic play (the helper's fighting mode): mode 0, 1 or 2.
  virtual int StartAutoPlay(int mode) = 0;
  virtual void StopAutoPlay() = 0;
  virtual int IsAutoPlayOn() = 0;
  virtual int GetAutoPlayMode() = 0;
  virtual int IsAutoPlayReady() = 0;

 protected:
  ~IPacketHub() = default;
};
