// Signals of the widget library: a control emits, the connected objects are called
// in the order they were connected. A signal owns its connections.
#pragma once

#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class BasicSignal {
 public:
  struct Connection {
    virtual ~Connection() = default;
    virtual void Invoke(Args... args) = 0;
    virtual const void* Target() const = 0;
  };

  BasicSignal() = default;
  ~BasicSignal() { *m_alive = false; }
  BasicSignal(const BasicSignal&) = delete;
  BasicSignal& operator=(const BasicSignal&) = delete;

  void connect(Connection* c) { m_connections.emplace_back(c); }

  template <class T>
  void connect(T* obj, void (T::*fn)(Args...)) {
    struct Member : Connection {
      T* obj;
      void (T::*fn)(Args...);
      Member(T* o, void (T::*f)(Args...)) : obj(o), fn(f) {}
      void Invoke(Args... args) override { (obj->*fn)(args...); }
      const void* Target() const override { return obj; }
    };
    connect(new Member(obj, fn));
  }

  // Removes every connection to obj.
  void disconnect(const void* obj) {
    std::erase_if(m_connections, [obj](const auto& c) { return c->Target() == obj; });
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
  bool contains(const Connection* c) const {
    for (auto& own : m_connections)
      if (own.get() == c) return true;
    return false;
  }
  std::vector<std::unique_ptr<Connection>> m_connections;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

using Signal0 = BasicSignal<>;
template <class A>
using Signal1 = BasicSignal<A>;
template <class A, class B>
using Signal2 = BasicSignal<A, B>;
