// What the character-screen tests share: the module started on the stand-in host,
// character records made in code, and a listener that keeps the fired notices.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "login/ActorSlotInfo.h"
#include "tests/support/ModuleFixture.h"

inline SActorSlotInfo MakeActor(const char* name, u32 id, u32 level, u32 profession, u32 banned = 0) {
  SActorSlotInfo a;
  memset(&a, 0, sizeof a);
  strncpy(a.name, name, sizeof a.name - 1);
  a.id = id;
  a.body = 1;
  a.level = level;
  a.profession = profession;
  a.banned = banned;
  return a;
}

// A list block as the host hands it in: the count (the number of records unless
// given), 48 unread bytes, the records.

inline std::string MakeActorList(const std::vector<SActorSlotInfo>& actors, int32_t n) {
  std::string block(kActorListHeaderBytes, '\0');
  memcpy(block.data(), &n, sizeof n);
  for (const SActorSlotInfo& a : actors) block.append(reinterpret_cast<const char*>(&a), sizeof a);
  return block;
}
inline std::string MakeActorList(const std::vector<SActorSlotInfo>& actors) {
  return MakeActorList(actors, int32_t(actors.size()));
}

// Fired notices of one window event: p1 and p2 as numbers, p2 also as the text it
// points at when textual.
class CNoticeRecorder final : public IWndListener {
 public:
  explicit CNoticeRecorder(bool textP2) : m_bTextP2(textP2) {}
  void OnWndEvent(int p1, int p2, int*) override {
    m_p1.push_back(p1);
    m_texts.push_back(m_bTextP2 && p2 ? reinterpret_cast<const char*>(intptr_t(p2)) : "");
  }
  std::vector<int> m_p1;
  std::vector<std::string> m_texts;

 private:
  bool m_bTextP2;
};

class Login2Test : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  int Send(int wndId, int eventId, int p1 = 0, int p2 = 0) { return m_vaskel->SendEvent(wndId, eventId, p1, p2); }
  int SendText(int wndId, int eventId, const std::string& block) {
    return Send(wndId, eventId, int(intptr_t(block.data())), int(block.size()));
  }
  void Show(int wndId) { m_vaskel->ShowWnd(wndId, 5); }
  void Hide(int wndId) { m_vaskel->ShowWnd(wndId, 0); }
  void Listen(int wndId, int eventId, CNoticeRecorder* r) { ASSERT_TRUE(m_vaskel->AddListener(wndId, eventId, r)); }
  void Advance(uint32_t ms) { m_host->m_timers.Advance(ms); }
  // The data centre's default model of a profession's part for a body.
  void SetDefaultPart(int profession, int part, int body, int32_t model) {
    std::vector<u8> bytes(sizeof model);
    memcpy(bytes.data(), &model, sizeof model);
    m_host->m_gameState.m_dataCenter.m_records.Set("GetDefaultPartModel", {profession, part, body}, bytes);
  }
};
