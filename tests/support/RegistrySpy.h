// What a window takes back from the host's message registry, seen on the way through,
// in order; the host's own registry is put back when the spy goes.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "contract/GameHost.h"

class CRemovalSpy final : public IMsgRegistry {
 public:
  // Sources are written as nameSource gives them; by default "source", or "0" for none.
  explicit CRemovalSpy(IMsgRegistry*& slot, std::function<std::string(const void*)> nameSource = nullptr)
      : m_slot(slot), m_inner(slot), m_nameSource(std::move(nameSource)) {
    m_slot = this;
  }
  ~CRemovalSpy() { m_slot = m_inner; }
  int RegisterUpdateListener(IUpdateListener* l, u16 id, int kind, const void* source, const char* tag) override {
    return m_inner->RegisterUpdateListener(l, id, kind, source, tag);
  }
  int UnregisterUpdateListener(IUpdateListener* l, u16 id, int kind, const void* source) override {
    Note("update", id, kind, source);
    return m_inner->UnregisterUpdateListener(l, id, kind, source);
  }
  int RegisterActionListener(IActionListener* l, u16 id, int kind, const void* source, const char* tag) override {
    return m_inner->RegisterActionListener(l, id, kind, source, tag);
  }
  int UnregisterActionListener(IActionListener* l, u16 id, int kind, const void* source) override {
    Note("action", id, kind, source);
    return m_inner->UnregisterActionListener(l, id, kind, source);
  }
  int RegisterNotifyListener(INotifyListener* l, u16 id, int kind, const void* source, const char* tag) override {
    return m_inner->RegisterNotifyListener(l, id, kind, source, tag);
  }
  int UnregisterNotifyListener(INotifyListener* l, u16 id, int kind, const void* source) override {
    Note("notify", id, kind, source);
    return m_inner->UnregisterNotifyListener(l, id, kind, source);
  }
  void RaiseAction(const void* data, int size, u16 id, int kind, IActionListener* sender) override {
    m_inner->RaiseAction(data, size, id, kind, sender);
  }

  // "update|action|notify ID KIND SOURCE", ID in four hex digits.
  std::vector<std::string> removals;

 private:
  void Note(const char* what, u16 id, int kind, const void* source) {
    char line[48];
    snprintf(line, sizeof line, "%s %04X %d ", what, id, kind);
    removals.push_back(line + (m_nameSource ? m_nameSource(source) : std::string(source ? "source" : "0")));
  }
  IMsgRegistry*& m_slot;
  IMsgRegistry* m_inner;
  std::function<std::string(const void*)> m_nameSource;
};
