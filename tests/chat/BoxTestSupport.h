// What the message-box and input-box tests share: the module started on the stand-in
// host, a callback that keeps every answer, and input sent through the manager as the
// host sends it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/ModuleFixture.h"

struct SAnswer {
  int wndId, result, param, checked;
  std::string text;  // the input box's typed text, copied during the call
  bool operator==(const SAnswer& o) const {
    return wndId == o.wndId && result == o.result && param == o.param && checked == o.checked && text == o.text;
  }
};

inline std::ostream& operator<<(std::ostream& os, const SAnswer& a) {
  return os << "(" << a.wndId << ", " << a.result << ", " << a.param << ", " << a.checked << ", \"" << a.text << "\")";
}

class CAnswers : public IMsgBoxCallback {
 public:
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override {
    SAnswer a{wndId, result, param, checked, ""};
    if (wndId == 20 && result == 3) {
      a.text.assign(reinterpret_cast<const char*>(intptr_t(param)), size_t(checked));
      a.param = 0;  // a pointer: the text above stands for it
    }
    m_answers.push_back(a);
    return 1;
  }
  std::vector<SAnswer> m_answers;
};

class BoxTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }

  CAnswers m_cb;
};

// An asker that closes the box from its callback, as a window going away may do.
class CClosingAnswer : public IMsgBoxCallback {
 public:
  CClosingAnswer(IVaskel* vaskel, int wndId) : m_pVaskel(vaskel), m_nWndId(wndId) {}
  int OnMsgBoxResult(int, int result, int, int) override {
    m_results.push_back(result);
    m_pVaskel->DestroyWnd(m_nWndId);
    return 1;
  }
  std::vector<int> m_results;

 private:
  IVaskel* m_pVaskel;
  int m_nWndId;
};
