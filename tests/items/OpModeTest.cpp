// The server's operation commands and marker lists as the host delivers them, and the
// target operations they arm: what windows, the scene, the script caller and the
// message boxes see.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/MsgIds.h"
#include "core/OpRecords.h"
#include "items/OpModeMgr.h"
#include "items/TargetOperations.h"
#include "maps/WorldMapLayers.h"
#include "platform/orlith/XListBox.h"
#include "tests/support/CountingOperation.h"
#include "tests/support/ModuleFixture.h"

namespace {

// A packed field's value (gtest would bind a reference to it).
template <class T>
T Value(T v) {
  return v;
}

// A payload written field by field, as the server lays it out.
struct Payload {
  // The bytes stay in the order they were appended, so the chain of calls is the layout. An offset
  // is the sum of the widths before it.
  std::vector<u8> bytes;
  Payload& Dword(i32 v) { return Raw(&v, 4); }
  Payload& Word(int16_t v) { return Raw(&v, 2); }
  Payload& Byte(u8 v) { return Raw(&v, 1); }
  // Pads a short text with zeros up to the field's width and cuts a longer one. A text that fills
  // the width gets no terminating zero, so a reader can't rely on finding one.
  Payload& Text(const std::string& t, size_t width) {
    std::string field = t;
    field.resize(width, '\0');
    return Raw(field.data(), width);
  }
  // Copies the bytes as they lie in memory, which gives numbers the machine's own byte order.
  // Returning the payload itself lets the calls be chained, even on a temporary.
  Payload& Raw(const void* p, size_t n) {
    const u8* b = static_cast<const u8*>(p);
    bytes.insert(bytes.end(), b, b + n);
    return *this;
  }
  // Sets the total size, not an amount to add. A larger size appends zeros, while a smaller one
  // cuts off the end, which the tests use to make a payload one byte too short.
  Payload& SizeTo(size_t n) {
    bytes.resize(n, 0);
    return *this;
  }
};

// Command 16's record: the name, the question and the selector.
Payload Operation(const std::string& name, const std::string& question, int selector) {
  // The widths add up to 4 + 49 + 257 + 4 = 314 bytes, which puts the question at offset 53 and
  // the selector at offset 310.
  return Payload().Dword(16).Text(name, 49).Text(question, 257).Dword(selector);
}

// Runs each test against a started module with a listening manager and an emptied trace. Commands
// go in through the message registry, and the results are read back as trace records, so a test
// calls none of the manager's handlers directly.
class OpModeTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    // The message box window has to exist before a command asks a question, because the tests
    // answer through its OK button.
    m_vaskel->CreateWnd(WND_MSGBOX);
    m_ops->StartListen();
    // Drops what starting up recorded, so that a test which compares a whole list of records sees
    // just its own.
    Clear();
  }
  void TearDown() override {
    // gtest runs TearDown even when the assertion in SetUp failed, so the pointer is tested first.
    // The cursor is reset before the manager and the module go, so a test may end with an
    // operation still held.
    if (m_vaskel) m_vaskel->ResetCursor();
    m_ops.reset();
    ModuleTest::TearDown();
  }
  void Clear() { m_host->m_trace.Clear(); }
  // Goes to whatever has registered for the id, so the manager must be listening. Marker lists
  // travel under another message and name it explicitly.
  void Deliver(const Payload& p, u16 id = PZUV_OPMODE) { m_host->m_registry.DeliverAction(id, p.bytes); }
  int CursorKind() { return m_vaskel->GetCursorKind(); }
  ICursorOperation* Held() { return m_vaskel->GetCursorState(); }
  // The message box's OK (button 1).
  void Ok() { Click("10/1"); }

  // Held by pointer so that a test can destroy the manager in the middle of its run and check what
  // remains without it.
  std::unique_ptr<COpModeMgr> m_ops = std::make_unique<COpModeMgr>();
};

}  // namespace

TEST(OpRecordsTest, FreshRecordsHoldTheirKindsAndNoTexts) {
  SMapIconRecord marker;
  EXPECT_EQ(Value(marker.op), 0u) << "a marker record is an add, although its head stored 28 first";
  EXPECT_EQ(Value(SRecordBase().kind), 28u);
  SOperationParam param;
  EXPECT_EQ(Value(param.kind), 16u);
  EXPECT_EQ(param.scriptName[0], 0);
  EXPECT_EQ(param.confirmText[0], 0);
  EXPECT_EQ(Value(param.selector), 0u);

  // Fields as the server lays them out; texts without their zero end inside them.
  std::vector<u8> raw(314, 'A');
  // The whole record is filled with 'A', so neither text has a zero of its own. The selector is
  // written at 310, behind the 4-byte kind and the two texts of 49 and 257 bytes.
  const u32 selector = 9;
  memcpy(raw.data() + 310, &selector, 4);
  const SOperationParam read = SOperationParam::FromPayload(raw.data(), int(raw.size()));
  // The last byte of each field must be a zero after reading: 49 bytes give 48 characters, and 257
  // give 256. Without that, the first text would run on into the second.
  EXPECT_EQ(std::string(read.scriptName), std::string(48, 'A'));
  EXPECT_EQ(std::string(read.confirmText), std::string(256, 'A'));
  EXPECT_EQ(Value(read.selector), 9u);
}

TEST_F(OpModeTest, CommandsOpenAndFeedTheWindowsTheyName) {
  m_vaskel->CreateWnd(WND_EQUIP_COMPOSE);
  m_vaskel->CreateWnd(WND_PHARMACY_V2);
  Clear();
  // The window is chosen by the single byte at offset 4. The padding to 8 bytes carries nothing
  // that the command needs, since 5 bytes are enough for it.
  Deliver(Payload().Dword(11).Byte(3).SizeTo(8));
  Deliver(Payload().Dword(11).Byte(7).SizeTo(8));
  Deliver(Payload().Dword(2).Dword(4711));
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_EQUIP_COMPOSE));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_PHARMACY_V2)) << "byte 3 is window 215, not 216";
  EXPECT_EQ(Records("sound"), std::vector<std::string>{"4711"});

  // Command 23: window 249 in mode 1 gets the address of offset 20, another window dword 5.
  Clear();
  // The dwords lie at 0 command, 4 window, 8 event, 12 mode, 16 first value and 20 onward the
  // data. Event 9 therefore arrives with 77 and a pointer to a copy that starts with 0x1234.
  Deliver(Payload().Dword(23).Dword(WND_PET_HEHUN).Dword(9).Dword(1).Dword(77).Dword(0x1234).Dword(0x5678));
  std::vector<std::string> events = Records("event");
  ASSERT_FALSE(events.empty());
  const std::string last = events.back();
  ASSERT_EQ(last.rfind("249:9 77 ", 0), 0u) << last;
  // The trace holds the pointer as a decimal number after the last space, and it is turned back
  // into an address here. Delivery has already returned by now, so the copy has to outlive the
  // call.
  const auto* p2 = reinterpret_cast<const i32*>(intptr_t(std::stoll(last.substr(last.rfind(' ') + 1))));
  EXPECT_EQ(p2[0], 0x1234);
  EXPECT_EQ(p2[1], 0x5678) << "the copy holds what the server sent after offset 20";
  EXPECT_EQ(p2[2], 0) << "and zeros after it";
  Clear();
  // The mode is 1 here as well, so it is the window that decides: this one gets the dword itself,
  // 0x1234, which is 4660 in decimal.
  Deliver(Payload().Dword(23).Dword(WND_CHAT).Dword(9).Dword(1).Dword(77).Dword(0x1234));
  EXPECT_TRUE(HasRecord("event", "70:9 77 4660"));

  // Command 24 only with guard byte 0 or 1.
  Clear();
  // The two bytes sit at offsets 12 and 13. Only the second differs between the two deliveries, so
  // that is the guard: 2 suppresses the event and 1 lets it through.
  Deliver(Payload().Dword(24).Dword(WND_CHAT).Dword(9).Byte(1).Byte(2));
  EXPECT_TRUE(Records("event").empty());
  Deliver(Payload().Dword(24).Dword(WND_CHAT).Dword(9).Byte(1).Byte(1));
  EXPECT_EQ(Records("event").size(), 1u);
  EXPECT_EQ(Records("event")[0].rfind("70:9 ", 0), 0u);
}

// Command 7: a first value below 1 stops the bar and needs nothing after it; any other
// value places the bar by values 2 and 3 and starts it with value 1 and the text at 16.
TEST_F(OpModeTest, TheProgressCommandStopsOrPlacesAndStartsTheBar) {
  const std::string bar = std::to_string(WND_PROCESS_BAR_MOVE) + ":";
  // One delivery: the dword at offset 4, the total payload size and the expected events in order.
  // The events are compared as prefixes, because the last value of the start event is an address
  // that changes between runs.
  struct Case {
    i32 first;
    size_t size;
    std::vector<std::string> events;
  };
  // The rows stand on both sides of two limits. Values 0 and -1 stop the bar with just 8 bytes,
  // while 1 needs 16: at 15 not even the placing event is sent, and at 16 the bar starts although
  // no text bytes follow.
  const Case cases[] = {
      {0, 8, {bar + "3 0 0"}},
      {-1, 8, {bar + "3 0 0"}},
      {0, 15, {bar + "3 0 0"}},
      {1, 15, {}},  // placing and starting read values 2 and 3
      {1, 16, {bar + "4 30 40", bar + "2 1 "}},
  };
  for (const Case& c : cases) {
    Clear();
    Payload p;
    p.Dword(7).Dword(c.first);
    // Values 2 and 3 occupy offsets 8 to 15, so they are written only when the size has room for
    // both. The 15-byte rows hold zeros there instead.
    if (c.size >= 16) p.Dword(30).Dword(40);
    Deliver(p.SizeTo(c.size));
    std::vector<std::string> events = Records("event");
    ASSERT_EQ(events.size(), c.events.size()) << c.first << " in " << c.size << " bytes";
    for (size_t i = 0; i < events.size(); ++i)
      EXPECT_EQ(events[i].rfind(c.events[i], 0), 0u) << events[i] << " for " << c.first << " in " << c.size;
  }
}

TEST_F(OpModeTest, MarkerListsReadEachEntryFromWhereTheLastEnded) {
  // Kind 5 has no body, so the add after it is read from the next bytes; its 70-byte
  // text ends at a whole character within the record's 63.
  const std::string text = std::string(61, 'a') + "\xc9\xbd\xc9\xbd" + "tail!";
  // An add takes 20 bytes before its text: operation, id, three 16-bit values, kind and text
  // length. With 61 + 4 + 5 = 70 bytes of text, the entry is 90 bytes long.
  Payload add;
  add.Dword(0).Dword(42).Word(-7).Word(300).Word(-2).Dword(9).Word(int16_t(text.size())).Raw(text.data(), text.size());
  Payload list;
  // The count is 2 but one event is expected, since the entry of kind 5 sends none. If its body
  // were assumed to exist, the add would be read from the wrong offset and its id would not be 42.
  list.Word(2).Dword(5).Raw(add.bytes.data(), add.bytes.size());
  Deliver(list, PZUV_MSG_10A8);
  std::vector<std::string> events = Records("event");
  ASSERT_EQ(events.size(), 1u);
  ASSERT_EQ(events[0].rfind("174:4 ", 0), 0u) << events[0];
  // Skips the six characters of the window and event prefix. The rest is the address of the
  // record, which must still be readable after delivery.
  const auto* r = reinterpret_cast<const SMapIconRecord*>(intptr_t(std::stoll(events[0].substr(6))));
  EXPECT_EQ(Value(r->op), 0u);
  EXPECT_EQ(Value(r->id), 42u);
  EXPECT_EQ(i32(Value(r->mapId)), -7) << "the 16-bit values are widened with their sign";
  EXPECT_EQ(Value(r->x), 300);
  EXPECT_EQ(Value(r->y), -2);
  EXPECT_EQ(Value(r->kind), 9u);
  // The 61 letters and one two-byte character fill the 63 bytes exactly. The second character and
  // the tail are dropped.
  EXPECT_EQ(std::string(r->text), std::string(61, 'a') + "\xc9\xbd");

  // The rest of a long text is skipped: the remove after it is read in place.
  Clear();
  Payload more;
  // The record keeps 63 of the 70 text bytes, but the reader must move on by all 70. Moving by 63
  // would take the remaining 7 bytes as the start of the next entry and lose the remove of marker
  // 43.
  more.Word(2).Raw(add.bytes.data(), add.bytes.size()).Dword(1).Dword(43);
  Deliver(more, PZUV_MSG_10A8);
  events = Records("event");
  ASSERT_EQ(events.size(), 2u);
  ASSERT_EQ(events[1].rfind("174:5 ", 0), 0u) << events[1];
  r = reinterpret_cast<const SMapIconRecord*>(intptr_t(std::stoll(events[1].substr(6))));
  EXPECT_EQ(Value(r->op), 1u);
  EXPECT_EQ(Value(r->id), 43u);
}

TEST_F(OpModeTest, AMarkerTextLongerThanTheMessageStaysEmpty) {
  // Lengths around what is left after the length field: 4 bytes remain.
  const std::pair<int16_t, std::string> cases[] = {{3, "abc"}, {4, "abcd"}, {5, ""}};
  for (const auto& [length, expected] : cases) {
    Clear();
    Payload list;
    // The text field holds the same 4 bytes in each case and only the stated length changes.
    // Length 5 reaches one byte past the message, so no text is taken at all, yet the marker
    // itself is still added with its id.
    list.Word(1).Dword(0).Dword(42).Word(1).Word(2).Word(3).Dword(4).Word(length).Text("abcd", 4);
    Deliver(list, PZUV_MSG_10A8);
    std::vector<std::string> events = Records("event");
    ASSERT_EQ(events.size(), 1u) << length;
    const auto* r = reinterpret_cast<const SMapIconRecord*>(intptr_t(std::stoll(events[0].substr(6))));
    EXPECT_EQ(Value(r->id), 42u) << length;
    EXPECT_EQ(std::string(r->text), expected) << "length " << length << " of 4 left";
  }
}

TEST_F(OpModeTest, OperationCommandsArmOnlyWithANameAndAKnownSelector) {
  // Two refusals with different reasons: selector 11 has no operation, and the next command has a
  // valid selector but an empty name. Both must leave the cursor free.
  Deliver(Operation("Soul", "问", 11));
  Deliver(Operation("", "问", 1));
  EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE);
  Deliver(Operation("Soul", "问", 1));
  EXPECT_EQ(CursorKind(), CURSOR_KIND_EQUIP_CELL);
  Deliver(Operation("Bag", "", 3));
  EXPECT_EQ(CursorKind(), CURSOR_KIND_BAG_CELL) << "a new operation replaces the held one";
  Deliver(Payload().Dword(3).Text("Pick?a=1", 20));
  EXPECT_EQ(CursorKind(), CURSOR_KIND_CHOOSE_PLAYER);
  Deliver(Payload().Dword(25).Text("", 20));
  EXPECT_EQ(CursorKind(), CURSOR_KIND_CHOOSE_PLAYER) << "an empty name arms nothing";
}

TEST_F(OpModeTest, ArmingHandsTheNewOperationOverWithoutEndingTheCarriedOne) {
  // The operation counts its end through this address, so the counter must live longer than the
  // operation does. That is why the module is stopped inside the test body and not left to the
  // teardown.
  int ended = 0;
  // An operation the player already carries on the cursor (a drag, say).
  m_vaskel->SetCursorImage(nullptr, new CCountingOperation(&ended, CURSOR_KIND_BAG_CELL));
  Deliver(Payload().Dword(3).Text("Pick?a=1", 20));
  EXPECT_EQ(CursorKind(), CURSOR_KIND_CHOOSE_PLAYER);
  EXPECT_EQ(ended, 0) << "arming only loads the image and hands both to the manager";
  // The manager goes first, and the count is checked only after the module has stopped, so the end
  // is counted once over both steps.
  m_ops.reset();
  Stop();
  EXPECT_EQ(ended, 1) << "the manager ends the operation it took the cursor from at its stop";
}

TEST_F(OpModeTest, EachConfirmationCommandCallsItsOwnScriptOnOk) {
  // The fields take 4 + 256 + 64 + 12 = 336 bytes. Of the three closing dwords, the last two
  // become script arguments 1 and 2, printed with their sign; the first doesn't appear in the
  // call.
  Deliver(Payload().Dword(27).Text("要传送吗?", 256).Text("Go", 64).Dword(1).Dword(3).Dword(-4));
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"要传送吗?"});
  Ok();
  EXPECT_EQ(Records("script"), std::vector<std::string>{"Go?1=3&2=-4"});

  Clear();
  Deliver(Payload().Dword(27).Text("一?", 256).Text("SOne", 64).Dword(0).Dword(1).Dword(2));
  Deliver(Payload().Dword(27).Text("二?", 256).Text("STwo", 64).Dword(0).Dword(3).Dword(4));
  EXPECT_EQ(Records("msgbox"), (std::vector<std::string>{"一?", "二?"}));
  // The boxes are answered in the order in which they were asked, so the first OK must call the
  // first script with its own values, not with those of the later command.
  Ok();
  Ok();
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"SOne?1=1&2=2", "STwo?1=3&2=4"}))
      << "a second command leaves the first box to its own answer";
}

// The confirmation keeps what it needs: the player frame that heard the command may go
// before the player answers, and OK still calls the script.
TEST_F(OpModeTest, AConfirmationOutlivesTheManagerThatAskedIt) {
  Deliver(Payload().Dword(27).Text("要传送吗?", 256).Text("Go", 64).Dword(2).Dword(5).Dword(6));
  ASSERT_EQ(Records("msgbox"), std::vector<std::string>{"要传送吗?"});
  m_ops.reset();
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_MSGBOX));
  Ok();
  EXPECT_EQ(Records("script"), std::vector<std::string>{"Go?1=5&2=6"});
}

TEST_F(OpModeTest, WeaponSoulOperationsAskForAWornSoulThenCallWithTheCell) {
  // The refused cell 4 ended the first operation, so the command is sent again before the cell
  // that is accepted.
  Deliver(Operation("WS_Do", "确定吗?", 1));
  Held()->OnTargetCell(4, 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"该操作只能对装备在身上的武魂进行!"});
  EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE) << "a refusal ends the operation";
  Deliver(Operation("WS_Do", "确定吗?", 1));
  Held()->OnTargetCell(10, 0);
  // The cursor is released as soon as the question is asked. The script waits for the answer, so
  // the question has to carry the name, selector 1 and cell 10 by itself.
  EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"确定吗?"});
  EXPECT_TRUE(Records("script").empty());
  Ok();
  EXPECT_EQ(Records("script"), std::vector<std::string>{"WS_Do?1=1&2=10"});
}

TEST_F(OpModeTest, HolySoulOperationNamesAHolySoulOrHandsTheCellToItsWindow) {
  // Three bag cells for three outcomes: 12 holds a holy soul, 13 a soul that isn't holy, and 14 an
  // entry whose object can't be found.
  Set("bag", "12 7001 1 0x500000009");
  Set("object", "0x500000009 4 type=7001");
  Set("object.part", "0x500000009 weaponsoul holy=1");
  Set("bag", "13 7002 1 0x500000010");
  Set("object", "0x500000010 4 type=7002");
  Set("object.part", "0x500000010 weaponsoul holy=0");
  Set("bag", "14 7003 1 0x500000011");  // no object behind it
  Deliver(Operation("Holy", "", 7));
  ASSERT_EQ(CursorKind(), CURSOR_KIND_BAG_CELL);
  // The missing object has to come first, because it leaves the operation held. The next pick, on
  // cell 13, uses that same operation, and its refusal ends it.
  Held()->OnTargetItem(14, 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"只能对物品栏内正常状态的圣武魂使用。"});
  EXPECT_EQ(Records("sysmsgsize"), std::vector<std::string>{"256"});
  EXPECT_EQ(CursorKind(), CURSOR_KIND_BAG_CELL) << "a missing object leaves the pick open";
  Clear();
  Held()->OnTargetItem(13, 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"只能对物品栏内正常状态的圣武魂使用。"});
  EXPECT_EQ(Records("sysmsgsize"), std::vector<std::string>{"256"});
  EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE);
  EXPECT_TRUE(Records("script").empty());
  Deliver(Operation("Holy", "", 7));
  Held()->OnTargetItem(12, 0);
  // The arguments are selector 7, cell 12 and the object's id in two halves: 0x500000009 gives 5
  // for the high half and 9 for the low one.
  EXPECT_EQ(Records("script"), std::vector<std::string>{"Holy&2=7&3=12&4=5&5=9"});
  EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE);

  // Selector 6 prepares window 377 with the cell and the operation's record.
  Clear();
  Deliver(Operation("Up", "", 6));
  Held()->OnTargetItem(12, 0);
  EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_HOLY_WEAPON_SOUL_ATTR_UP));
  // The cast gives null when the control is missing or of another class, and the assertion below
  // then stops the test before the pointer is used.
  auto* list = dynamic_cast<XListBox*>(At("377/1"));
  ASSERT_NE(list, nullptr);
  list->SetCurSel(0);
  // The script is called only now, from the window, long after the pick ended the operation. The
  // name and cell must therefore have been copied, not referred to.
  m_vaskel->SendEvent(WND_HOLY_WEAPON_SOUL_ATTR_UP, 2, 0, 0);
  EXPECT_EQ(Records("script"), std::vector<std::string>{"Up&1=7001&2=1&3=12&4=5&5=9"}) << "the record outlived the operation";
}

TEST_F(OpModeTest, BagOperationsTestTheItemTheyAreHanded) {
  Set("bag", "3 10208 1 0x200000001");
  Set("object", "0x200000001 4 type=10208 equip=1");
  Set("bag", "4 10204 1 0x200000002");
  Set("object", "0x200000002 4 type=10204 equip=1");
  Set("bag", "5 501 1 0x200000003");
  Set("object", "0x200000003 4 type=501");
  // A null text means that no such record may appear. Selector 9 tells type 10208 from 10204, and
  // selector 8 needs an item marked as equipment. Selector 3 doesn't look at the item, so even the
  // empty cell 7 reaches the script.
  struct Case {
    int selector;
    int cell;
    const char* sysmsg;
    const char* script;
    const char* question;
  } cases[] = {
      {9, 3, "只能对物品栏内拥有耐久的星环使用", nullptr, nullptr},
      {9, 4, nullptr, "Ring?1=9&2=4", nullptr},
      {9, 7, "只能对物品栏内拥有耐久的星环使用", nullptr, nullptr},  // an empty cell
      {8, 5, "请选择物品栏内的装备使用。", nullptr, nullptr},
      {8, 4, nullptr, nullptr, "用吗"},
      {3, 7, nullptr, "Ring&2=7&3=3", nullptr},
  };
  for (const Case& c : cases) {
    Clear();
    Deliver(Operation("Ring", "用吗", c.selector));
    ASSERT_EQ(CursorKind(), CURSOR_KIND_BAG_CELL);
    Click(std::to_string(WND_PACKAGE));  // not a cell: the operation stays
    Held()->OnTargetItem(c.cell, 0);
    EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE) << c.selector << " " << c.cell;
    EXPECT_EQ(Records("sysmsg"), c.sysmsg ? std::vector<std::string>{c.sysmsg} : std::vector<std::string>{})
        << c.selector << " " << c.cell;
    EXPECT_EQ(Records("script"), c.script ? std::vector<std::string>{c.script} : std::vector<std::string>{})
        << c.selector << " " << c.cell;
    EXPECT_EQ(HasRecord("msgbox", "用吗"), c.question != nullptr) << c.selector << " " << c.cell;
  }
  Clear();
  // Answers the question left over from the row with selector 8 and cell 4. Clearing the trace
  // doesn't close boxes, and the row after it asked nothing.
  Ok();
  EXPECT_EQ(Records("script"), std::vector<std::string>{"Ring?1=8&2=4"}) << "the use-on-equip question's OK";

  // An equipment cell is always refused by the bag-cell operations with tables.
  Clear();
  Deliver(Operation("Ring", "", 9));
  Held()->OnTargetCell(3, 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"只能对物品栏内的星环使用。"});
}

TEST_F(OpModeTest, SpecialSlotsNeedAWornTopItemWithoutOne) {
  // Cell 2 is the one that fits. Cell 3 wears a type with sub 5 instead of 20, cell 4 differs from
  // cell 2 only by its free special slot, and cell 9 has nothing worn.
  Set("item", "9001 冠 1 1");
  Set("equip", "9001 sub=20");
  Set("item", "9002 帽 1 1");
  Set("equip", "9002 sub=5");
  Set("equipped", "2 9001 0x400000001");
  Set("object", "0x400000001 4 type=9001 equip=1");
  Set("object.item", "0x400000001 special=1");
  Set("equipped", "3 9002 0x400000002");
  Set("object", "0x400000002 4 type=9002 equip=1");
  Set("object.item", "0x400000002 special=1");
  Set("equipped", "4 9001 0x400000003");
  Set("object", "0x400000003 4 type=9001 equip=1");
  Set("object.item", "0x400000003 special=1 freespecial=1");
  // A refusal ends the operation, so each cell gets a command of its own. All three reasons share
  // one message.
  for (int cell : {3, 4, 9}) {
    Clear();
    Deliver(Operation("Slot", "开孔吗", 10));
    Held()->OnTargetCell(cell, 0);
    EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"请选择没有特殊插槽的上品或至尊装备！"}) << cell;
    EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE);
  }
  Clear();
  Deliver(Operation("Slot", "开孔吗", 10));
  Held()->OnTargetCell(2, 0);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"开孔吗"});
  Ok();
  EXPECT_EQ(Records("script"), std::vector<std::string>{"Slot?1=10&2=2"});
}

// An equipment cell handed to a bag-cell operation: refused with its own text by the two
// that name one, ignored (the pick stays open, nothing asked or called) by the others.
TEST_F(OpModeTest, BagCellOperationsHandedAnEquipmentCellRefuseOrIgnoreIt) {
  const struct {
    int selector;
    const char* sysmsg;
  } cases[] = {{3, nullptr}, {4, nullptr}, {8, "只能对物品栏内的装备使用。"}, {9, "只能对物品栏内的星环使用。"}};
  for (const auto& c : cases) {
    Clear();
    Deliver(Operation("Bag", "用吗", c.selector));
    ASSERT_EQ(CursorKind(), CURSOR_KIND_BAG_CELL) << c.selector;
    Held()->OnTargetCell(5, 0);  // a worn weapon soul's cell
    EXPECT_EQ(Records("sysmsg"), c.sysmsg ? std::vector<std::string>{c.sysmsg} : std::vector<std::string>{})
        << c.selector;
    EXPECT_EQ(CursorKind(), c.sysmsg ? CURSOR_KIND_NONE : CURSOR_KIND_BAG_CELL) << c.selector;
    EXPECT_TRUE(Records("msgbox").empty()) << c.selector;
    // With no question open, this click must lead to nothing. It would expose a box that had been
    // asked without leaving a trace record.
    Ok();
    EXPECT_TRUE(Records("script").empty()) << c.selector;
    // Selectors 3 and 4 keep the pick open, so it is dropped here and the next row starts with a
    // free cursor.
    if (IVaskel* vaskel = m_vaskel) vaskel->ResetCursor();
  }
}

TEST_F(OpModeTest, MetasoulClearHandsTheCellToItsWindow) {
  Deliver(Operation("Clear", "", 4));
  Held()->OnTargetItem(5, 0);
  EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE);
  bool told = false;
  // Searches all events for the prefix, since other events may be recorded beside this one and its
  // last value isn't fixed.
  for (const std::string& e : Records("event")) told = told || e.rfind("300:1 5 ", 0) == 0;
  EXPECT_TRUE(told) << "window 300 gets event 1 with the cell";
  EXPECT_TRUE(Records("script").empty());
}

TEST_F(OpModeTest, ChooseOperationsKeepTheCursorForTheWrongObject) {
  Set("object", "0x300000001 1 name=甲");
  Set("object", "0x500000007 2 name=狼");
  Set("object", "0x300000009 3 name=商人");
  IObjectTable* table = m_host->m_objects.GetObjectTable();
  // The lookup takes the low half of the id first and the high half second, so 0x300000001 is
  // found with 1 and 3.
  IGameObject* player = table->Find(1, 3);
  IGameObject* wolf = table->Find(7, 5);
  IGameObject* npc = table->Find(9, 3);

  Deliver(Payload().Dword(3).Text("Duel?x=1", 40));
  // For these operations the cell argument carries the address of the picked object, not a cell
  // number.
  Held()->OnTargetCell(reinterpret_cast<intptr_t>(wolf), 0);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"请选择一个玩家 "});
  EXPECT_EQ(CursorKind(), CURSOR_KIND_CHOOSE_PLAYER);
  Held()->OnTargetCell(reinterpret_cast<intptr_t>(player), 0);
  // The accepted pick ended the operation, so a second command is needed. It has no query in its
  // name: the player's id is then joined with '?', whereas a name that already contains one gets
  // '&'.
  Deliver(Payload().Dword(3).Text("Duel", 40));
  Held()->OnTargetCell(reinterpret_cast<intptr_t>(player), 0);
  const std::string id = std::to_string(player->GetId());
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"Duel?x=1&1=" + id, "Duel?1=" + id}));

  Clear();
  Deliver(Payload().Dword(25).Text("Hunt", 40));
  Held()->OnTargetCell(reinterpret_cast<intptr_t>(npc), 0);
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"请选择一个怪物 "});
  EXPECT_EQ(CursorKind(), CURSOR_KIND_CHOOSE_MONSTER) << "the attack cursor stays";
  // No new command is sent: the refused merchant left the operation held, and the same one now
  // accepts the wolf.
  Held()->OnTargetCell(reinterpret_cast<intptr_t>(wolf), 0);
  EXPECT_EQ(Records("script"), std::vector<std::string>{"Hunt?1=5&2=7"}) << "high half, then low half";
  EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE);
}

TEST_F(OpModeTest, SoulLinkAsksByTheNamesLastCharacter) {
  // A last character of 1, 2 or 3 picks its own question. The bare name ends in 'k' and falls back
  // to the general one.
  const std::pair<const char*, const char*> cases[] = {
      {"Link1", "是否要进行灵魂连接?"},
      {"Link2", "是否要解除灵魂连接?"},
      {"Link3", "是否要增加灵魂连接的锁链持久?"},
      {"Link", "是否要执行?"},
  };
  for (const auto& [name, question] : cases) {
    Clear();
    Deliver(Payload().Dword(15).Text(name, 20));
    ASSERT_EQ(CursorKind(), CURSOR_KIND_SOUL_LINK);
    Held()->OnTargetCell(6, 0);
    EXPECT_EQ(Records("msgbox"), std::vector<std::string>{question}) << name;
  }
  Clear();
  // Four boxes are still open from the loop. They are answered in the order asked, and each must
  // have kept its own name along with cell 6.
  for (int i = 0; i < 4; ++i) Ok();
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"Link1&2=6", "Link2&2=6", "Link3&2=6", "Link&2=6"}))
      << "each operation's question waits for its own answer";
}

TEST_F(OpModeTest, RuneStoneComposeGetsThePayload) {
  Deliver(Payload().Dword(18).Dword(1).Dword(2));
  bool fed = false;
  for (const std::string& e : Records("event"))
    if (e.rfind("238:4 ", 0) == 0) {
      const auto* copy = reinterpret_cast<const i32*>(intptr_t(std::stoll(e.substr(6))));
      // The payload has only three dwords, so the fourth one read here lies past its end. It must
      // be zero, which means the copy is larger than the message and filled up with zeros.
      fed = copy[0] == 18 && copy[1] == 1 && copy[2] == 2 && copy[3] == 0;
    }
  EXPECT_TRUE(fed) << "window 238 gets a copy of the payload with event 4";
}

// Every handler with a payload too short for its last field does nothing; hostile
// bytes of every length are read only inside the payload (ASan watches the reads).
TEST_F(OpModeTest, ShortAndHostilePayloadsAreReadOnlyWithinTheMessage) {
  // Each pair is a command and the smallest size it accepts. Command 6, for instance, reads six
  // dwords and needs 24 bytes, and command 16 needs its full 314.
  const std::pair<int, size_t> needs[] = {{2, 8}, {6, 24}, {7, 8}, {11, 5}, {16, 314},
                                          {23, 24}, {24, 14}, {26, 20}, {27, 336}};
  for (const auto& [index, size] : needs) {
    Clear();
    // One byte less than needed must suppress the whole command, not just its last field, so no
    // kind of record may appear and no operation may be armed.
    Deliver(Payload().Dword(index).SizeTo(size - 1));
    for (const char* kind : {"event", "sound", "shown", "weather", "msgbox", "script"})
      EXPECT_TRUE(Records(kind).empty()) << "command " << index << " of " << size - 1 << " bytes: " << kind;
    EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE) << index;
  }
  for (int index = 0; index < COpModeMgr::kHandlerCount; ++index)
    for (size_t size : {size_t(4), size_t(5), size_t(13), size_t(21), size_t(315), size_t(5000)}) {
      Payload p;
      p.Dword(index);
      // The bytes run from 0xF9 to 0xFF and are never zero. A text read from them finds no end
      // inside the payload, so reading must stop at the payload's size.
      for (size_t i = 4; i < size; ++i) p.Byte(u8(0xFF - i % 7));
      Deliver(p);
      // A long enough payload can arm an operation, so the cursor is freed before the next size is
      // tried.
      m_vaskel->ResetCursor();
    }
  Deliver(Payload().Dword(-1).Dword(0));
  Deliver(Payload().Dword(28).Dword(0));
  // Broken marker lists: one byte where the count needs two, a negative count, a text length of
  // -40 with the second entry absent, and a length of 32000 with 3 bytes left.
  Deliver(Payload().Byte(1), PZUV_MSG_10A8);
  Deliver(Payload().Word(-3), PZUV_MSG_10A8);
  Deliver(Payload().Word(2).Dword(0).Dword(1).Word(2).Word(3).Word(4).Dword(5).Word(-40), PZUV_MSG_10A8);
  Deliver(Payload().Word(1).Dword(0).Dword(1).Word(2).Word(3).Word(4).Dword(5).Word(32000).Text("x", 3),
          PZUV_MSG_10A8);
  EXPECT_EQ(CursorKind(), CURSOR_KIND_NONE);
}

TEST_F(OpModeTest, WithoutARegistryTheStopStillEndsTheBroadcastListener) {
  // Undoes the listening begun in SetUp while the registry is still there, so that the start and
  // stop below run entirely without one.
  m_ops->StopListen();
  IMsgRegistry* registry = m_host->m_pMsgRegistry;
  m_host->m_pMsgRegistry = nullptr;  // a client without a message registry
  m_ops->StartListen();
  Clear();
  m_ops->StopListen();
  // The registry is put back before the test ends, because the teardown works on the same host.
  m_host->m_pMsgRegistry = registry;
  EXPECT_EQ(Records("packethub"), std::vector<std::string>{"remove 5 12"});
}

// Command 6 keeps the kind to 1 to 3 and each value to its range, the bounds themselves
// passing unchanged.
TEST_F(OpModeTest, TheWeatherCommandKeepsEachValueInItsRange) {
  // The first five columns are sent as they stand, and the last is what the scene must receive, in
  // the same order. A kind outside 1 to 3 becomes 0, the second value passes unchanged, density is
  // held to 50 to 500, wind to -100 to 100 and speed to 1 to 10. The first row turns 7 9 20 300 0
  // into 0 9 50 100 1.
  const struct {
    i32 kind, value, density, wind, speed;
    const char* scene;
  } kCases[] = {
      {7, 9, 20, 300, 0, "0 9 50 100 1"},        {0, 0, 49, -101, 0, "0 0 50 -100 1"},
      {1, 5, 50, -100, 1, "1 5 50 -100 1"},      {2, 5, 51, -99, 2, "2 5 51 -99 2"},
      {3, -5, 499, 99, 9, "3 -5 499 99 9"},      {3, 0, 500, 100, 10, "3 0 500 100 10"},
      {4, 0, 501, 101, 11, "0 0 500 100 10"},    {-1, 0, -600, -100000, -3, "0 0 50 -100 1"},
  };
  for (const auto& c : kCases) {
    Clear();
    Deliver(Payload().Dword(6).Dword(c.kind).Dword(c.value).Dword(c.density).Dword(c.wind).Dword(c.speed));
    EXPECT_EQ(Records("weather"), std::vector<std::string>{c.scene}) << c.kind << " " << c.density;
  }
}
