// The confirmation text (1000011) and the safe-protect pages (1000045, 1000048, 1000049,
// 1000050, 1000061) as the player and the host see them: requests, rows, texts, colours.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ListBox.h"
#include "core/EventWnd.h"
#include "core/Utility.h"
#include "items/SafeProtectPetWnd.h"
#include "items/SafeProtectWhiteListWnd.h"
#include "platform/host/Hex.h"
#include "platform/orlith/XLinkText.h"
#include "tests/controls/ControlsFixture.h"

namespace {

class SafeProtectTest : public ControlsTest {
 protected:
  void Show(int wnd) {
    m_vaskel->CreateWnd(wnd);
    m_vaskel->ShowWnd(wnd, SHOW_MODE_SHOW);
  }
  std::string Text(const std::string& path) {
    char text[512] = {};
    if (XWindow* w = At(path)) w->GetWindowTextA(text, sizeof text);
    return text;
  }
  // A war soul record: the name at byte 40, the mark deadline at 124.
  void SetSoul(const std::string& key, const char* name, u32 deadline) {
    u8 record[149] = {};
    memcpy(record + 40, name, strlen(name));
    memcpy(record + 124, &deadline, 4);
    Set("pet", key);
    Set("pet.record", key + " " + ToHex(record, sizeof record));
  }
  void ClickRow(const std::string& listPath, int row) {
    XWindow* list = At(listPath);
    RECT r;
    list->GetWindowRect(&r);
    ClickAt(r.left + 10, r.top + 18 * row + 9);
  }
};

// The white-list record of event 31.
struct SEntry {
  u32 id;
  const char* name;
  u32 added;
};
std::vector<u8> WhiteList(u32 now, u32 count, std::initializer_list<SEntry> entries) {
  std::vector<u8> r(128, 0);
  memcpy(r.data(), &now, 4);
  memcpy(r.data() + 4, &count, 4);
  int i = 0;
  for (const SEntry& e : entries) {
    memcpy(r.data() + 8 + 40 * i, &e.id, 4);
    memcpy(r.data() + 12 + 40 * i, e.name, std::min<size_t>(strlen(e.name), 32));
    memcpy(r.data() + 44 + 40 * i, &e.added, 4);
    ++i;
  }
  return r;
}

}  // namespace

// ---- the confirmation text ----------------------------------------------------------------

TEST_F(SafeProtectTest, TheSimpleTextAnswersTheLatestAskerAndOnlyOnConfirm) {
  m_vaskel->CreateWnd(WND_SIMPLE_TEXT);
  m_vaskel->SendEvent(WND_SIMPLE_TEXT, 99, 1, 0);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SIMPLE_TEXT)) << "an event other than 100 changes nothing";
  const char text[] = "确定要合成吗?";
  m_vaskel->SendEvent(WND_SIMPLE_TEXT, 100, 214, int(intptr_t(text)));
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_SIMPLE_TEXT));
  EXPECT_EQ(At("1000011/0")->GetShownText(), text);
  Click("1000011/1");
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SIMPLE_TEXT));
  EXPECT_FALSE(HasRecord("event", "214:101 1 0")) << "closing sends no answer";

  m_vaskel->SendEvent(WND_SIMPLE_TEXT, 100, 214, int(intptr_t(text)));
  m_vaskel->SendEvent(WND_SIMPLE_TEXT, 100, 215, 0);
  EXPECT_EQ(At("1000011/0")->GetShownText(), text) << "a null text keeps the previous one";
  Click("1000011/2");
  EXPECT_TRUE(HasRecord("event", "215:101 1 0"));
  EXPECT_FALSE(HasRecord("event", "214:101 1 0"));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SIMPLE_TEXT));
}

// ---- marking items ------------------------------------------------------------------------

TEST_F(SafeProtectTest, TheGoodsSlotFollowsTheItemsMarkAndSendsFourByteRequests) {
  Set("workskill", "76 cells=1");
  u8 op[300] = {};
  strcpy(reinterpret_cast<char*>(op + 36), "标记后不可交易");
  strcpy(reinterpret_cast<char*>(op + 236), "已标记");
  Set("helper.record", "GetItemOpDef 501 " + ToHex(op, sizeof op));
  Set("object", "0x100000001 4 type=501");
  Set("object.item", "0x100000001 safemark=2147483647");
  Show(WND_SAFE_PROTECT_GOOD);
  EXPECT_FALSE(At("1000049/4")->IsVisible());

  Set("workskill.cell", "76 0 501 1 0x100000001");
  EXPECT_FALSE(At("1000049/2")->IsEnabled()) << "a marked item can only be unmarked";
  EXPECT_TRUE(At("1000049/3")->IsEnabled());
  EXPECT_TRUE(At("1000049/4")->IsVisible());
  EXPECT_EQ(Text("1000049/4"), "已标记");

  Set("object.item", "0x100000001 safemark=0");
  Set("workskill.cell", "76 0 501 1 0x100000001");
  EXPECT_TRUE(At("1000049/2")->IsEnabled());
  EXPECT_FALSE(At("1000049/3")->IsEnabled());
  EXPECT_EQ(Text("1000049/4"), "标记后不可交易");

  ClearTrace();
  Click("1000049/2");
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"76 request 01000000"});
  Set("object.item", "0x100000001 safemark=2147483647");
  Set("workskill.cell", "76 0 501 1 0x100000001");
  ClearTrace();
  Click("1000049/3");
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"76 request 02000000"});

  Set("workskill.cell", "76 0 0 0");
  EXPECT_TRUE(At("1000049/2")->IsEnabled()) << "an empty slot enables both";
  EXPECT_TRUE(At("1000049/3")->IsEnabled());
  EXPECT_FALSE(At("1000049/4")->IsVisible());
}

// ---- marking war souls ------------------------------------------------------------------

TEST_F(SafeProtectTest, HidingAndClosingUnregisterEvenWhatIsNoLongerRegistered) {
  Set("workskill", "76 cells=1");
  Show(1000049);
  Show(1000050);
  m_vaskel->ShowWnd(1000049, 0);
  m_vaskel->ShowWnd(1000050, 0);
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(1000049, 99, 0, 0);  // a second hide: the slot and the bag once more
  m_vaskel->SendEvent(1000050, 99, 0, 0);
  m_vaskel->DestroyWnd(1000049);  // the bag once more
  EXPECT_EQ(Records("registry"),
            (std::vector<std::string>{"unregister update 0x0001 7 object", "unregister update 0x0001 7 object",
                                      "unregister action 0x4077 3 gamedata", "unregister update 0x0001 7 object"}));
}

TEST_F(SafeProtectTest, WarSoulRowsTellTheMarkAndTheTimeAnUnmarkingStillTakes) {
  const u32 now = 1700000000;
  struct {
    u32 deadline;
    const char* row;
  } cases[] = {
      {0, "青龙"},
      {0x7FFFFFFF, "青龙[已安全标记]"},
      {now + 30, "青龙[解除标记：0小时1分]"},
      {now + 2 * 3600 + 5 * 60, "青龙[解除标记：2小时5分]"},
      {now - 30, "青龙[解除标记：0小时1分]"},  // within the last minute: nothing left
      {now - 61, "青龙"},                    // long passed: no mark any more
  };
  for (const auto& c : cases) EXPECT_EQ(CSafeProtectPetWnd::RowText("青龙", c.deadline, now), c.row) << c.deadline;
}

TEST_F(SafeProtectTest, TheWarSoulRequestCarriesTheKeyAndFollowsTheListClick) {
  Set("calendar", "1700000000");
  SetSoul("1:2:3:4:5", "青龙", 0x7FFFFFFF);
  SetSoul("6:0:0:0:7", "白虎", 0);
  Show(WND_SAFE_PROTECT_PET);
  EXPECT_EQ(At("1000050/1")->GetShownText(), "青龙[已安全标记]\n白虎");

  ClearTrace();
  Click("1000050/2");
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"请选择需要操作的战魂"});
  EXPECT_TRUE(Records("sent").empty());

  ClickRow("1000050/1", 0);
  EXPECT_FALSE(At("1000050/2")->IsEnabled());
  EXPECT_TRUE(At("1000050/3")->IsEnabled());
  ClearTrace();
  Click("1000050/3");
  EXPECT_EQ(Records("sent"),
            std::vector<std::string>{"5.5 050005007710" "11" "01000000020003000400000005000000" "02000000"})
      << "27 bytes: header, 17, the key, 2";

  // Only a notice whose first byte is 13 refreshes the list.
  SetSoul("9:0:0:0:9", "朱雀", 0);
  m_host->m_registry.DeliverAction(0x4077, {12});
  EXPECT_EQ(At("1000050/1")->GetShownText(), "青龙[已安全标记]\n白虎");
  m_host->m_registry.DeliverAction(0x4077, {13});
  EXPECT_EQ(At("1000050/1")->GetShownText(), "青龙[已安全标记]\n白虎\n朱雀");
}

// ---- the trade white list ---------------------------------------------------------------

class WhiteListTest : public SafeProtectTest {
 protected:
  void SetUp() override {
    SafeProtectTest::SetUp();
    Show(WND_SAFE_PROTECT_WHITE_LIST);
  }
  int Deliver(const std::vector<u8>& record, int size = 128) {
    return m_vaskel->SendEvent(WND_SAFE_PROTECT_WHITE_LIST, 31, int(intptr_t(record.data())), size);
  }
  CListBox* List() { return dynamic_cast<CListBox*>(At("1000061/1")); }
  void Add(const std::string& id, const std::string& nickname) {
    At("1000061/12")->SetWindowTextA(id.c_str());
    At("1000061/11")->SetWindowTextA(nickname.c_str());
    ClearTrace();
    Click("1000061/4");
  }
  std::string History() {
    char buffer[1024] = {};
    GetPrivateProfileStringA("测试角色", "WHITENAMEHISTROY", "", buffer, sizeof buffer,
                             WorkPath("Data/Scp/GameSetting.ini").c_str());
    return buffer;
  }
  // The history's names as the history button lists them.
  std::string HistoryRows() {
    Click("1000061/3");
    std::string rows = At("1000061/15")->GetShownText();
    Click("1000061/3");
    return rows;
  }
};

TEST_F(WhiteListTest, ShowingAsksForTheListWithTheBareRequest) {
  EXPECT_TRUE(HasRecord("sent", "5.5 050005004310" "1f00" "4c")) << "9 bytes: header 4163, 31, work skill 76";
  EXPECT_FALSE(At("1000061/5")->IsEnabled());
}

TEST_F(WhiteListTest, RowsAddedWithinSevenDaysAreRedWithTheTimeToGo) {
  const u32 now = 1700000000;
  EXPECT_EQ(Deliver(WhiteList(now, 2, {{12345, "甲", now - (6 * 86400 + 23 * 3600 + 30 * 60)}, {7, "乙", now - 604800}})), 1);
  EXPECT_EQ(List()->GetShownText(), "12345    甲(添加中.0时30分)\n7          乙");
  EXPECT_EQ(List()->GetItemColor(0), int(WPixel(255, 0, 0)));
  EXPECT_EQ(List()->GetItemColor(1), -1) << "exactly seven days: plain";
  EXPECT_EQ(List()->GetItemData(0), 12345u);
  EXPECT_TRUE(At("1000061/4")->IsEnabled()) << "two entries: room for one more";

  Deliver(WhiteList(now, 3, {{1, "a", 0}, {2, "b", 0}, {3, "c", 0}}));
  EXPECT_FALSE(At("1000061/4")->IsEnabled());
  EXPECT_EQ(Deliver(WhiteList(now, 1, {{1, "a", 0}}), 127), 0) << "another size is ignored";
  EXPECT_EQ(List()->GetItemCount(), 3);
}

TEST_F(WhiteListTest, IdAndNicknameRules) {
  Set("wordfilter", "坏");
  struct {
    const char* id;
    const char* nickname;
    const char* tip;   // "" for none
    const char* sent;  // the add record, "" for nothing sent
  } cases[] = {
      {"12a", "小明", "你输入的ID有误，将按照昵称进行添加.", "00000000d0a1c3f7"},
      {"1234567890", "", "你输入的ID和昵称都不正确，不能进行添加.", ""},  // ten digits: ignored, no text of its own
      {"0", "", "你输入的ID和昵称都不正确，不能进行添加.", ""},
      {"", "坏人", "你输入的ID和昵称都不正确，不能进行添加.", ""},
      {"123456789", "", "", "15cd5b07"},
  };
  for (const auto& c : cases) {
    Add(c.id, c.nickname);
    const std::vector<std::string> tips = Records("msgbox");
    EXPECT_EQ(tips.empty() ? "" : tips.front(), c.tip) << c.id;
    const std::vector<std::string> sent = Records("sent");
    if (!*c.sent) {
      EXPECT_TRUE(sent.empty()) << c.id;
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << c.id;
    EXPECT_EQ(sent[0].substr(0, 20), "5.5 050005004310" "2000") << c.id;
    EXPECT_EQ(sent[0].size(), 4 + 45 * 2u) << "45 bytes";
    EXPECT_EQ(sent[0].substr(22, strlen(c.sent)), c.sent) << c.id;
  }
  // A nickname longer than 31 bytes is cut at a whole character.
  Add("", std::string(16, 'x') + std::string("测试测试测试测试"));
  const std::vector<std::string> sent = Records("sent");
  ASSERT_EQ(sent.size(), 1u);
  std::string xs;
  for (int i = 0; i < 16; ++i) xs += "78";
  EXPECT_EQ(sent[0].substr(30, 60), xs + "b2e2cad4b2e2cad4b2e2cad4b2e2") << "16 x and seven characters";
  EXPECT_EQ(sent[0].substr(90), "0000");
}

TEST_F(WhiteListTest, TheHistoryKeepsTheNewestNameFirstOnceAndTenAtMost) {
  Set("wordfilter", "坏");
  // Eleven adds, each answered with the list; the fifth adds a name already there in
  // another case.
  const char* names[] = {"n1", "n2", "n3", "Abc", "aBC", "n6", "n7", "n8", "n9", "n10", "n11"};
  for (const char* name : names) {
    Add("", name);
    Deliver(WhiteList(1, 1, {{5, name, 0}}));
  }
  EXPECT_EQ(HistoryRows(), "n11\nn10\nn9\nn8\nn7\nn6\naBC\nn3\nn2\nn1");
  EXPECT_EQ(History().size(), 642u) << "the 320 bytes and the checksum in hex";

  // Without an add since the last show, a list leaves the history alone.
  m_vaskel->ShowWnd(WND_SAFE_PROTECT_WHITE_LIST, 0);
  Show(WND_SAFE_PROTECT_WHITE_LIST);
  Deliver(WhiteList(1, 2, {{5, "x", 0}, {6, "new", 0}}));
  EXPECT_EQ(HistoryRows().substr(0, 4), "n11\n");
  // Five entries fill three rows and leave the history unchanged.
  Add("", "zz");
  Deliver(WhiteList(1, 5, {{1, "a", 0}, {2, "b", 0}, {3, "c", 0}}));
  EXPECT_EQ(List()->GetItemCount(), 3);
  EXPECT_EQ(HistoryRows().substr(0, 4), "n11\n");

  // A name picked from the history goes into the nickname entry.
  Click("1000061/3");
  ClickRow("1000061/15", 1);
  EXPECT_EQ(Text("1000061/11"), "n10");
  EXPECT_FALSE(At("1000061/15")->IsVisible());
}

TEST_F(WhiteListTest, HistoryNamesDifferingInATrailByteAreTwoNames) {
  // 0xC1 0xC1 and 0xC1 0xE1: the trail bytes differ by a case bit and are no letters.
  EXPECT_FALSE(CSafeProtectWhiteListWnd::SameName("\xC1\x41", "\xC1\x61"));
  EXPECT_TRUE(CSafeProtectWhiteListWnd::SameName("AbC", "abc"));
  EXPECT_FALSE(CSafeProtectWhiteListWnd::SameName("ab", "abc"));
}

TEST_F(WhiteListTest, AStoredHistoryWithABadChecksumReadsEmpty) {
  std::string hex(640, '0');
  hex.replace(0, 4, "6162");  // "ab"
  WritePrivateProfileStringA("测试角色", "WHITENAMEHISTROY", (hex + "00").c_str(),
                             WorkPath("Data/Scp/GameSetting.ini").c_str());
  EXPECT_EQ(HistoryRows(), "");
  WritePrivateProfileStringA("测试角色", "WHITENAMEHISTROY", (hex + "C3").c_str(),
                             WorkPath("Data/Scp/GameSetting.ini").c_str());
  EXPECT_EQ(HistoryRows(), "ab");
}

TEST_F(WhiteListTest, RemoveSendsTheSelectedIdAndNeedsASelection) {
  Deliver(WhiteList(1700000000, 1, {{4660, "甲", 0}}));
  ClearTrace();
  Click("1000061/5");
  EXPECT_TRUE(Records("sent").empty());
  ClickRow("1000061/1", 0);
  EXPECT_TRUE(At("1000061/5")->IsEnabled());
  Click("1000061/5");
  EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 050005004310" "2100" "4c" "34120000"}) << "13 bytes";
}

// ---- the entry page and the fee ---------------------------------------------------------

TEST_F(SafeProtectTest, BonusTextsTurnGreenByTheFirstStateHeld) {
  m_vaskel->CreateWnd(WND_SAFE_PROTECT_INFO);
  const uint16_t red = WPixel(255, 0, 0), green = WPixel(34, 177, 76);
  struct {
    std::vector<const char*> states;
    uint16_t colours[3];
  } cases[] = {
      {{}, {red, red, red}},
      {{"34200"}, {green, green, red}},
      {{"34203"}, {green, green, green}},
      {{"34203", "34197"}, {green, red, red}},  // asked first, it decides
  };
  for (const auto& c : cases) {
    Set("state.clear", "0");
    for (const char* state : c.states) Set("state", state);
    m_vaskel->SendEvent(WND_SAFE_PROTECT_INFO, 99, 1, 0);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(At("1000048/" + std::to_string(4 + i))->GetForeColor(), c.colours[i]) << c.states.size() << " states, text " << i;
  }
  EXPECT_EQ(Text("1000048/4"), "数量达到14件，获得额外属性：\r\n    物理防御 + 200，法术防御 + 200 ");
}

TEST_F(SafeProtectTest, ThePageButtonsShowOnePageAndHideTheOthers) {
  m_vaskel->CreateWnd(WND_SAFE_PROTECT_PET);
  Show(WND_SAFE_PROTECT_WHITE_LIST);
  Show(WND_SAFE_PROTECT_INFO);
  Click("1000048/2");
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_SAFE_PROTECT_PET));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SAFE_PROTECT_WHITE_LIST));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SAFE_PROTECT_INFO));
}

TEST_F(SafeProtectTest, TheLinkOpensOnlyWebAddresses) {
  Show(WND_SAFE_PROTECT_INFO);
  auto* link = dynamic_cast<XLinkText*>(At("1000048/9"));
  ASSERT_NE(link, nullptr);
  link->m_sigLink.emit("https://example.com/safe");
  link->m_sigLink.emit("file:///etc/passwd");
  EXPECT_EQ(Records("open"), std::vector<std::string>{"https://example.com/safe"});
}

TEST_F(SafeProtectTest, TheFeeLabelShowsTheTypesFeeOrHides) {
  Set("workskill", "81 cells=1");
  u8 fee[68] = {};
  const i32 amount = 1500;
  memcpy(fee + 64, &amount, 4);
  Set("helper.record", "GetItemFeeDef 501 " + ToHex(fee, sizeof fee));
  Set("object", "0x100000001 4 type=501");
  Set("object", "0x100000002 4 type=502");
  Show(WND_SAFE_PROTECT_FEE);
  EXPECT_FALSE(At("1000045/5")->IsVisible());
  Set("workskill.cell", "81 0 501 1 0x100000001");
  EXPECT_TRUE(At("1000045/5")->IsVisible());
  EXPECT_EQ(Text("1000045/5"), "文钱：1500");
  Set("workskill.cell", "81 0 502 1 0x100000002");
  EXPECT_FALSE(At("1000045/5")->IsVisible()) << "no fee record";
  ClearTrace();
  Click("1000045/6");
  const std::vector<std::string> requests = Records("workskill");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].rfind("81 request", 0), 0u) << "no data";
  EXPECT_LE(requests[0].size(), strlen("81 request "));
}
