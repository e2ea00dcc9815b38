// Signals of the widget library: a control emits, the connected objects are called
// in the order they were connected. A signal owns its connections; a SlotHolder
// takes back, when it goes, every connection made on its behalf.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class SlotHolder;

// What a SlotHolder asks of a signal it was connected to.
class SignalBase {
 public:
  // Removes every connection made on behalf of holder.
  virtual void dropHolder(const SlotHolder* holder) = 0;

 protected:
  ~SignalBase() = default;
  friend class SlotHolder;
  // Shared with every holder connected to the signal: false once the signal is gone.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class SlotHolder {
 public:
  SlotHolder() = default;
  SlotHolder(const SlotHolder&) = delete;
  SlotHolder& operator=(const SlotHolder&) = delete;
  virtual ~SlotHolder() { disconnectAll(); }

  // Connects fn (a member of this holder's class, or any callable) to signal.
  template <class Signal, class Fn>
  void connectTo(Signal& signal, Fn fn) {
    signal.connect(this, std::move(fn));
  }

  // Takes back every connection made on this holder's behalf from the signals still there.
  void disconnectAll() {
    std::vector<Tracked> tracked = std::move(m_tracked);
    m_tracked.clear();
    for (Tracked& t : tracked)
      if (*t.alive) t.signal->dropHolder(this);
  }

  // Called by a signal when it connects on behalf of this holder.
  void track(SignalBase* signal) {
    for (Tracked& t : m_tracked)
      if (t.signal == signal && *t.alive) return;
    m_tracked.push_back({signal, signal->m_alive});
  }

 private:
  struct Tracked {
    SignalBase* signal;
    std::shared_ptr<bool> alive;
  };
  std::vector<Tracked> m_tracked;
};

// The SlotHolder an object is, or null.
template <class T>
constexpr SlotHolder* HolderOf(T* obj) {
  if constexpr (std::is_base_of_v<SlotHolder, T>)
    return obj;
  else
    return nullptr;
}

template <class... Args>
class BasicSignal : public SignalBase {
 public:
  struct Connection {
    virtual ~Connection() = default;
    virtual void Invoke(Args... args) = 0;
    virtual const void* Target() const = 0;
    // The SlotHolder the connection was made for, if any.
    virtual SlotHolder* Holder() const { return nullptr; }
  };

  // A member handler of an owner.
  template <class T>
  struct MemberConnection : Connection {
    T* obj;
    void (T::*fn)(Args...);
    MemberConnection(T* o, void (T::*f)(Args...)) : obj(o), fn(f) {}
    void Invoke(Args... args) override { (obj->*fn)(args...); }
    const void* Target() const override { return obj; }
    SlotHolder* Holder() const override { return HolderOf(obj); }
  };

  BasicSignal() = default;
  ~BasicSignal() { *m_alive = false; }
  BasicSignal(const BasicSignal&) = delete;
  BasicSignal& operator=(const BasicSignal&) = delete;

  void connect(Connection* c) {
    m_connections.emplace_back(c);
    if (SlotHolder* holder = c->Holder()) holder->track(this);
  }

  template <class T>
  void connect(T* obj, void (T::*fn)(Args...)) {
    connect(new MemberConnection<T>(obj, fn));
  }

  // Any callable on behalf of owner, a SlotHolder: the connection goes when the owner
  // goes, or with disconnect(owner).
  template <class T, class Fn>
    requires std::is_invocable_v<Fn&, Args...>
  void connect(T* owner, Fn fn) {
    static_assert(std::is_base_of_v<SlotHolder, T>, "the owner of a callable connection must be a SlotHolder");
    connect(new Callable<T, Fn>(owner, std::move(fn)));
  }

  // Removes every connection to obj.
  void disconnect(const void* obj) {
    std::erase_if(m_connections, [obj](const auto& c) { return c->Target() == obj; });
  }
  void dropHolder(const SlotHolder* holder) override {
    std::erase_if(m_connections, [holder](const auto& c) { return c->Holder() == holder; });
  }
  void disconnectAll() { m_connections.clear(); }
  bool empty() const { return m_connections.empty(); }

  // A handler may disconnect while the signal runs, or destroy the control that owns
  // it: the list is walked by copy and the walk ends with the signal.
  void emit(Args... args) {
    std::shared_ptr<bool> alive = m_alive;
    std::vector<Connection*> now;
    for (auto& c : m_connections) now.push_back(c.get());
    for (Connection* c : now) {
      if (!*alive) return;
      if (contains(c)) c->Invoke(args...);
    }
  }

 private:
  template <class T, class Fn>
  struct Callable : Connection {
    T* owner;
    Fn fn;
    Callable(T* o, Fn f) : owner(o), fn(std::move(f)) {}
    void Invoke(Args... args) override { fn(args...); }
    const void* Target() const override { return owner; }
    SlotHolder* Holder() const override { return owner; }
  };

  bool contains(const Connection* c) const {
    for (auto& own : m_connections)
      if (own.get() == c) return true;
    return false;
  }
  std::vector<std::unique_ptr<Connection>> m_connections;
};

using Signal0 = BasicSignal<>;
template <class A>
using Signal1 = BasicSignal<A>;
template <class A, class B>
using Signal2 = BasicSignal<A, B>;

// The connection types by their library names.
template <class T>
using BasicConnection0 = Signal0::MemberConnection<T>;
template <class T, class A>
using BasicConnection1 = typename Signal1<A>::template MemberConnection<T>;
