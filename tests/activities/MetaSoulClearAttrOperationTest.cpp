// The attribute-removal target operation on its own, behind a window manager that
// holds it as the real one does and notes what it is asked, in order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "activities/MetaSoulClearAttrOperation.h"
#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "platform/orlith/XListBox.h"
#include "tests/support/ModuleFixture.h"
#include "tests/support/NullVaskel.h"

namespace {

// Stands in for the manager that owns the operation: held is the single owner slot, and the calls
// that matter are written to one list so that their order can be compared.
class CHoldingVaskel : public CNullVaskel {
 public:
  // Answers null, so the show and the event that the test expects next must go by window id and
  // not through the returned pointer.
  XWindow* CreateWnd(int id) override {
    calls.push_back("create " + std::to_string(id));
    return nullptr;
  }
  int ShowWnd(int id, int mode) override {
    calls.push_back("show " + std::to_string(id) + " " + std::to_string(mode));
    return 0;
  }
  int SendEvent(int id, int event, int p1, int p2) override {
    calls.push_back("event " + std::to_string(id) + ":" + std::to_string(event) + " " + std::to_string(p1));
    // The record is valid only during the call: the receiver copies it.
    const auto* record = reinterpret_cast<const u8*>(intptr_t(p2));
    // Copies the bytes now, because the test compares them after the operation, and the record
    // inside it, are gone.
    received.assign(record, record + sizeof(SOperationParam));
    return 1;
  }
  // Takes over the operation without releasing an earlier one, so a test arms at most once between
  // resets.
  void SetCursorImage(IBitmap*, ICursorOperation* op) override { held = op; }
  ICursorOperation* GetCursorState() override { return held; }
  int GetCursorKind() override { return held ? held->GetKind() : CURSOR_KIND_NONE; }
  void ResetCursor() override {
    calls.push_back("reset");
    // The slot is emptied before the release, so the kind already reads CURSOR_KIND_NONE while the
    // operation goes, and a nested reset would find nothing to release twice.
    ICursorOperation* op = held;
    held = nullptr;
    if (op) op->Release();
  }

  std::vector<std::string> calls;
  std::vector<u8> received;
  ICursorOperation* held = nullptr;
};

class MetaSoulClearAttrOperationTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    g_pGameHost = m_host.get();
    // The operation is constructed from its record alone; the global host and the manager attached
    // to it are what lead its calls here.
    m_host->AttachModule(&m_manager);
    // 13 bytes are the 12 characters of the name and its terminating zero.
    memcpy(m_param.scriptName, "MS_ClearAttr", 13);
    memcpy(m_param.confirmText, "确定?", 6);
    m_param.selector = 4;
  }
  void TearDown() override {
    // Frees an operation the test left armed, and does so while the host is still set. After a
    // test that ended its operation this finds an empty slot.
    m_manager.ResetCursor();
    g_pGameHost = nullptr;
    ModuleTest::TearDown();
  }
  // Returns a borrowed pointer: the manager owns the operation, so the pointer dangles after the
  // first reset. The list is cleared last, so a test sees just what its own calls cause.
  CMetaSoulClearAttrOperation* Arm() {
    auto* op = new CMetaSoulClearAttrOperation(m_param);
    m_manager.SetCursorImage(nullptr, op);
    m_manager.calls.clear();
    return op;
  }

  CHoldingVaskel m_manager;
  SOperationParam m_param;
};

TEST_F(MetaSoulClearAttrOperationTest, ABagCellGoesToWindow300WithTheRecordAndEndsTheOperation) {
  CMetaSoulClearAttrOperation* op = Arm();
  EXPECT_EQ(m_manager.GetCursorKind(), 12);
  EXPECT_EQ(memcmp(&op->GetOwnParam(), &m_param, sizeof m_param), 0);
  EXPECT_EQ(memcmp(&op->GetParam(), &m_param, sizeof m_param), 0) << "the base keeps its copy too";

  // The cell number 20 comes back as the first parameter of event 1. From here op must not be
  // touched; the checks below read the manager alone.
  op->OnTargetItem(20, 0);
  const std::vector<std::string> expected{"create 300", "show 300 0", "event 300:1 20", "reset"};
  EXPECT_EQ(m_manager.calls, expected) << "made, hidden, told, and the cursor reset last";
  // Fatal on purpose: with no event received the vector is empty and memcmp would read past it.
  ASSERT_EQ(m_manager.received.size(), sizeof m_param);
  EXPECT_EQ(memcmp(m_manager.received.data(), &m_param, sizeof m_param), 0);
  EXPECT_EQ(m_manager.GetCursorKind(), CURSOR_KIND_NONE);
  EXPECT_EQ(m_manager.held, nullptr) << "the operation is gone";
}

TEST_F(MetaSoulClearAttrOperationTest, SlotsAndScenePointsChangeNothingAndAResetSendsNothing) {
  CMetaSoulClearAttrOperation* op = Arm();
  EXPECT_EQ(op->OnTargetCell(3, 0), 0);
  const POINT at{10, 20};
  EXPECT_EQ(op->OnTargetPoint(&at, 0), 0);
  EXPECT_EQ(op->GetCarriedItem(), nullptr);
  EXPECT_TRUE(m_manager.calls.empty());
  EXPECT_EQ(m_manager.GetCursorKind(), 12) << "still held";

  m_manager.ResetCursor();
  EXPECT_EQ(m_manager.calls, std::vector<std::string>{"reset"}) << "no event to window 300";
  EXPECT_EQ(m_manager.GetCursorKind(), CURSOR_KIND_NONE);
}

// On the module, with window 300 as the factory makes it: an open window is hidden and
// then prepared for the new cell, and the record it keeps outlives the operation.
class MetaSoulClearAttrOperationModuleTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    m_vaskel->CreateWnd(WND_MSGBOX);
    // The name already carries argument 0; the window appends the arguments from 1 on, as the last
    // check shows.
    memcpy(m_param.scriptName, "MS_Clear?0=4", 13);
    m_param.selector = 4;
    Set("bag", "15 700 1 0x700000001");
    Set("object", "0x700000001 4 type=700");
    // Slots 1 and 3 are filled and 2 is left out, so row numbers and slot numbers differ: row 1 of
    // the list is slot 3.
    Set("object.part", "0x700000001 metasoul slot.1=11:\"力量+5\" slot.3=33:\"体质+9\"");
  }
  SOperationParam m_param;
};

TEST_F(MetaSoulClearAttrOperationModuleTest, TheClickedCellPreparesWindow300WithTheOperationsRecord) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_METASOUL_CLEAR_ATTR), nullptr);
  // Opened beforehand, so the visibility checked at the end has to survive the hide that the
  // operation sends first.
  m_vaskel->ShowWnd(WND_METASOUL_CLEAR_ATTR, 5);
  auto* op = new CMetaSoulClearAttrOperation(m_param);
  m_vaskel->SetCursorImage(nullptr, op);
  EXPECT_EQ(m_vaskel->GetCursorKind(), 12);
  m_host->m_trace.Clear();

  op->OnTargetItem(15, 0);
  const std::vector<std::string> events = Records("event");
  ASSERT_EQ(events.size(), 1u);
  // A starts-with test: the window, event and cell are compared, and what follows them is left
  // open.
  EXPECT_EQ(events[0].rfind("300:1 15 ", 0), 0u) << events[0];
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_METASOUL_CLEAR_ATTR)) << "the window showed itself for the cell's item";
  auto* list = dynamic_cast<XListBox*>(At("300/1"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 2);

  // The window's own copy of the record names the script once the operation is gone.
  list->SetCurSel(1);
  Click("300/6");
  Click("10/1");
  // Row 1 gives 2=3, its slot; 1=700 is the item's type and 3=15 the clicked bag cell.
  EXPECT_EQ(Records("script"), std::vector<std::string>{"MS_Clear?0=4&1=700&2=3&3=15"});
}

}  // namespace
