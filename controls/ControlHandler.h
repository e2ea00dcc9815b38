// The per-event callbacks the module's controls carry: a control owns the handlers
// stored in it and deletes them with itself.
#pragma once

#include <memory>
#include <utility>

#include "core/EventWnd.h"

// A handler a control can own and delete.
class COwnedHandler : public IMouseEventHandler {
 public:
  virtual ~COwnedHandler() = default;
};

// A handler over a callable taking (sender, a, b, c).
template <class Fn>
class CFnHandler final : public COwnedHandler {
 public:
  explicit CFnHandler(Fn fn) : m_fn(std::move(fn)) {}
  void Invoke(XWindow* sender, u32 a, u32 b, void* c) override { m_fn(sender, a, b, c); }

 private:
  Fn m_fn;
};

template <class Fn>
std::unique_ptr<COwnedHandler> MakeHandler(Fn fn) {
  return std::make_unique<CFnHandler<Fn>>(std::move(fn));
}

// A member-function binder: the owner window and its method.
template <class T>
std::unique_ptr<COwnedHandler> MakeHandler(T* owner, void (T::*method)(XWindow*, u32, u32, void*)) {
  return MakeHandler([owner, method](XWindow* s, u32 a, u32 b, void* c) { (owner->*method)(s, a, b, c); });
}

using HandlerSlot = std::unique_ptr<COwnedHandler>;

inline void Fire(const HandlerSlot& slot, XWindow* sender, u32 a = 0, u32 b = 0, void* c = nullptr) {
  if (slot) slot->Invoke(sender, a, b, c);
}

// A control that tells its handlers of the pointer moving over it, entering and
// leaving, before the library control takes the event.
template <class Base>
class CPointerHandlers : public Base {
 public:
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override {
    Fire(m_pMouseMove, this, flags, keys, &pt);
    return Base::OnMouseMove(flags, keys, pt);
  }
  void OnMouseEnter() override {
    Fire(m_pMouseEnter, this);
    Base::OnMouseEnter();
  }
  void OnMouseExit() override {
    Fire(m_pMouseExit, this);
    Base::OnMouseExit();
  }

  HandlerSlot m_pMouseMove;
  HandlerSlot m_pMouseEnter;
  HandlerSlot m_pMouseExit;
};
