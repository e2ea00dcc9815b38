// What the new-player lead tests share: the module started on the stand-in host with a
// lead table of the test's own, target windows that keep the events they get, and the
// player's input and server messages as the host hands them over.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/PlayerLeadBubbleWnd.h"
#include "activities/PlayerLeadController.h"
#include "core/EventWnd.h"
#include "tests/support/ModuleFixture.h"

// Leads on the main bar (90), the bag (130) and the NPC dialog (166). Lead 2 follows
// lead 1; 5 and 6 are server leads of notice value 1, 6 the fallback; 7 fills the
// experience and 8 is forced.
extern const char* const kLeadTable;

// A window the lead points into: a plain main window that keeps its events.
class CTargetWnd : public CEventMainWnd {
 public:
  int OnEvent(int eventId, int p1, int p2) override {
    m_events.push_back({eventId, p1, p2});
    return 0;
  }
  std::vector<std::array<int, 3>> m_events;
};

// A server message whose source is the object it is about.
class CTestAction : public IAction {
 public:
  CTestAction(u16 id, const void* source, std::vector<u8> data = {}) : m_id(id), m_source(source), m_data(data) {}
  u16 GetMsgId() override { return m_id; }
  const void* GetData(int* size) override {
    *size = int(m_data.size());
    return m_data.empty() ? nullptr : m_data.data();
  }
  const void* GetSource() override { return m_source; }

 private:
  u16 m_id;
  const void* m_source;
  std::vector<u8> m_data;
};

class LeadTest : public ModuleTest {
 protected:
  // Starts the module with kLeadTable (or table) and a level-1 player.
  void StartWith(const char* table = kLeadTable, int level = 1);
  void SetLevel(int level) { m_host->m_gameData.m_attrs[4] = level - 1; }

  CTargetWnd* AddTarget(int wndId, RECT rect, const char* title = "");
  static CPlayerLeadBubbleWnd* BubbleOn(XWindow* target);
  static bool BubbleShownOn(XWindow* target);
  CPlayerLeadController* Lead() { return CPlayerLeadController::GetInstance(); }

  // The player's actor is born / logs off, as the game data reports it.
  void Born();
  void LogOff() { m_host->m_registry.DeliverAction(0x102A, {}); }


  std::string ProgressPath(u32 characterId);  // in the work folder
  std::string ReadBytes(const std::string& path);
  void WriteBytes(const std::string& path, const std::string& bytes);
  int CountLogs(const std::string& start);
};

// The little-endian bytes of 32-bit values, as a text and as a message body.
std::string Words(std::initializer_list<u32> values);
std::vector<u8> Body(std::initializer_list<u32> values);
