// The queue rules the message box and the input box share. Requests wait first in,
// first out; the front one is on screen, and the next comes up when the box is idle:
// hidden with the queue on. Each box keeps its own event numbers and maps them here.
#pragma once

#include <cstring>
#include <deque>
#include <memory>

#include "core/EventWnd.h"
#include "core/HostPtr.h"
#include "core/PendingQuestion.h"

// The event numbers a box maps onto the queue's operations.
struct SQueueEvents {
  int request;    // p1 a request block of p2 bytes
  int queueMode;  // p1 2 holds the queue, anything else lets it go on
  int timer;      // p1 1 starts the raising timer, anything else stops it
  int frontTag;   // p1 an int that gets the tag of the request on screen
  int dropAll;    // every request goes unanswered
};

template <class Request>
class CQueuedBox : public CEventGeneralWnd, public ITimerCallback, public IQuestionBox {
 public:
  // Requests still queued go unanswered; their askers hear that they ended.
  ~CQueuedBox() override {
    *m_alive = false;
    std::deque<Request> left = std::move(m_queue);
    m_queue.clear();
    m_pCallback = nullptr;
    for (const Request& req : left) QuestionDropped(req.callback);
  }

  size_t GetQueueSize() const { return m_queue.size(); }

 protected:
  // The box is window boxId to the manager and to the requesters' callbacks; timerName
  // is what its 200 ms timer is known by.
  CQueuedBox(int boxId, const char* timerName, SQueueEvents events)
      : m_nBoxId(boxId), m_szTimerName(timerName), m_events(events) {}

  // The queue's own events; false for any other, which the box takes itself.
  bool OnQueueEvent(int eventId, int p1, int p2) {
    if (eventId == m_events.request) {
      if (Request* req = PushRequest(p1, p2)) {
        CutTexts(req);
        ShowNextIfIdle();
      }
    } else if (eventId == m_events.queueMode) {
      SetQueueMode(p1);
    } else if (eventId == m_events.timer) {
      SwitchTimer(p1);
    } else if (eventId == m_events.frontTag) {
      StoreFrontTag(p1);
    } else if (eventId == m_events.dropAll) {
      DropAll();
    } else {
      return false;
    }
    return true;
  }

  // The texts of a request just queued are shown as zero-terminated whatever the sender wrote.
  virtual void CutTexts(Request* req) = 0;

  // Takes the request's callback and puts the box on screen with it.
  virtual void ShowRequest(const Request* req) = 0;

  // A ShowWnd mode; without a manager the box does it itself.
  void ShowSelf(int mode) {
    if (IVaskel* vaskel = Manager())
      vaskel->ShowWnd(m_nBoxId, mode);
    else
      SetVisible(mode == SHOW_MODE_SHOW);
  }

  void ShowNextIfIdle() {
    if (!IsVisible() && m_nMode == 1 && !m_queue.empty()) ShowRequest(&m_queue.front());
  }

  // A copy of a block of exactly the request's size goes to the back; null for any other.
  Request* PushRequest(int p1, int p2) {
    if (p2 != int(sizeof(Request)) || !p1) return nullptr;
    m_queue.emplace_back();
    memcpy(&m_queue.back(), reinterpret_cast<const void*>(intptr_t(p1)), sizeof(Request));
    return &m_queue.back();
  }

  void SetQueueMode(int p1) {
    if (p1 == 2) {
      m_nMode = 0;
    } else {
      m_nMode = 1;
      ShowNextIfIdle();
    }
  }

  void SwitchTimer(int p1) {
    if (p1 == 1)
      m_registrations.SetTimer(this, kTimerId, 200, m_szTimerName);
    else
      m_registrations.KillTimer(this, kTimerId);
  }

  // A hidden box holds no request to tell.
  void StoreFrontTag(int p1) {
    if (int* out = reinterpret_cast<int*>(intptr_t(p1))) *out = IsVisible() && !m_queue.empty() ? m_queue.front().tag : 0;
  }

  // Every request goes unanswered; the askers own their answer objects and hear that
  // their questions ended, once the queue is empty.
  void DropAll() {
    ShowSelf(SHOW_MODE_HIDE);
    std::deque<Request> dropped = std::move(m_queue);
    m_queue.clear();
    ++m_frontsGone;
    m_pCallback = nullptr;
    for (const Request& req : dropped) QuestionDropped(req.callback);
  }

  // RemoveRequest for a request withdrawn from outside: its asker hears of it.
  void DropRequest(typename std::deque<Request>::iterator it) {
    IMsgBoxCallback* callback = it->callback;
    RemoveRequest(it);
    QuestionDropped(callback);
  }

  // Takes the request out without answering it; the box then shows what is left at the
  // front, or hides (itself, not through the manager) when nothing is left. Only a
  // shown box changes what it shows.
  void RemoveRequest(typename std::deque<Request>::iterator it) {
    if (it == m_queue.begin()) ++m_frontsGone;
    m_queue.erase(it);
    if (!IsVisible()) return;
    if (m_queue.empty()) {
      SetVisible(0);
      m_pCallback = nullptr;
    } else {
      ShowRequest(&m_queue.front());
    }
  }

  // Its asker freed the answer object: no request may call it any more.
  void ForgetQuestion(IMsgBoxCallback* callback) override {
    if (!callback) return;
    for (auto it = m_queue.begin(); it != m_queue.end();) {
      if (it->callback != callback) {
        ++it;
        continue;
      }
      bool front = it == m_queue.begin();
      if (!front || !IsVisible()) {
        if (front) ++m_frontsGone;
        it = m_queue.erase(it);
        continue;
      }
      m_pCallback = nullptr;
      RemoveRequest(it);
      it = m_queue.begin();
    }
    if (m_pCallback == callback) m_pCallback = nullptr;
  }

  // Hide, answer, clear, drop the answered request, show the next. The callback may
  // withdraw or drop that request itself, or destroy the box: the drop is the answered
  // request's only while it is still at the front. False when the box is gone: the caller
  // must not touch it any more.
  bool Answer(int result, int p1, int p2) {
    IMsgBoxCallback* callback = m_pCallback;
    ShowSelf(SHOW_MODE_HIDE);
    unsigned front = m_frontsGone;
    std::shared_ptr<bool> alive = m_alive;
    if (callback) callback->OnMsgBoxResult(m_nBoxId, result, p1, p2);
    if (!*alive) return false;
    m_pCallback = nullptr;
    if (front == m_frontsGone && !m_queue.empty()) PopFront();
    if (!m_queue.empty() && m_nMode == 1) ShowRequest(&m_queue.front());
    return true;
  }

  void PopFront() {
    m_queue.pop_front();
    ++m_frontsGone;
  }

  IMsgBoxCallback* m_pCallback = nullptr;  // of the request on screen
  std::deque<Request> m_queue;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // false once destroyed
  unsigned m_frontsGone = 0;  // how many times the front request left the queue

 private:
  static constexpr int kTimerId = 0;

  int m_nBoxId;
  const char* m_szTimerName;
  SQueueEvents m_events;
  int m_nMode = 1;  // 1 on, 0 held
};
