// The server list: what it reads of a servers script and how it answers a lookup.
#include "login/ServerList.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Checks a local CServerList fed with script text, and the module's own instance fed through the
// host's script-file service. A lookup goes by address and answers 1 with the group and server
// names, or 0 with a reason in the server buffer. The local list starts empty in each test, so it
// holds just what that test parsed.
class ServerListTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  // The list of a script written here.
  void Parse(const std::string& body) {
    // The callers' bodies leave out the header line, which is put in front here. After Parse the
    // script is still the caller's to release, unlike in OnFileUpdate, where the list releases it.
    std::string text = "resscript \"tnzo\"\n" + body;
    IResScript* script = m_host->m_pResMgr->OpenFromMemory("servers", text.data(), uint32_t(text.size()), "tnzo");
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(m_list.Parse(script), 1);
    script->Release();
  }
  // (result, group, server) of a lookup; the group is "-" when left untouched.
  std::string Find(const char* address) {
    // The dash shows whether the group buffer was written: on a miss it stays, while the server
    // buffer receives the reason.
    char group[128] = "-", server[128] = "";
    int found = m_list.FindByAddress(address, group, server);
    return std::to_string(found) + " " + group + " " + server;
  }

  CServerList m_list;
};

TEST_F(ServerListTest, TheFirstServerOfAnAddressAnswers) {
  Parse(R"(
    List 0 "ISPS" {
      Group 0 "" {
        DESC = "一区"
        Line 0 "" {
          Server 0 "" { DESC = "青龙"  ADDR = "10.0.0.1" }
          Server 1 "" { DESC = "白虎"  ADDR = "10.0.0.2" }
        }
      }
      Group 1 "" { DESC = "空区" }
      Group 2 "" {
        DESC = "二区"
        Line 0 "" { Server 0 "" { DESC = "朱雀"  ADDR = "10.0.0.2" } }
      }
    }
    List 1 "isps" {
      Group 0 "" { DESC = "小写" Line 0 "" { Server 0 "" { DESC = "玄武" ADDR = "10.0.0.9" } } }
    }
    List 2 "ISPS" {
      Group 0 "" { DESC = "三区" Line 0 "" { Server 0 "" { DESC = "麒麟" ADDR = "10.0.0.3" } } }
    }
  )");
  // Three groups come from the first ISPS object and one from the last; object names are matched
  // with their case.
  ASSERT_EQ(m_list.GetGroups().size(), 4u) << "the empty group stays; the lower-case object is skipped";
  EXPECT_EQ(Find("10.0.0.1"), "1 一区 青龙");
  EXPECT_EQ(Find("10.0.0.2"), "1 一区 白虎") << "the first in file order";
  EXPECT_EQ(Find("10.0.0.3"), "1 三区 麒麟") << "a later ISPS object adds its groups";
  EXPECT_EQ(Find("10.0.0.9"), "0 - szSerIP");
  EXPECT_EQ(Find(nullptr), "0 - Server IP is Null");
}

TEST_F(ServerListTest, LongNamesAreCutTo31Characters) {
  Parse(R"(List 0 "ISPS" { Group 0 "" { DESC = "1234567890123456789012345678901234"
        Line 0 "" { Server 0 "" { DESC = "s" ADDR = "1.2.3.4" } } } })");
  // 34 characters go in and the first 31 come back; the lookup itself still succeeds.
  EXPECT_EQ(Find("1.2.3.4"), "1 1234567890123456789012345678901 s");
}

TEST_F(ServerListTest, AnEmptyListSaysSo) { EXPECT_EQ(Find("10.0.0.1"), "0 - No Servers Info"); }

// The module's list comes from the host's script-file service, is read again on the
// service's update, and leaves the service when the module stops.
TEST_F(ServerListTest, TheShippedListComesThroughTheScriptFileServiceAndLeavesIt) {
  CServerList* list = CServerList::GetInstance();
  ASSERT_NE(list, nullptr);
  char group[128] = "", server[128] = "";
  ASSERT_EQ(list->FindByAddress("10.0.2.22:7000", group, server), 1);
  EXPECT_EQ(std::string(group) + " " + server, "网通一区 玄武");

  WriteWorkFile("Data/Update/servers.scp", "resscript \"tnzo\"\nList 0 \"ISPS\" { Group 0 \"\" { DESC = \"新区\"\n"
                                           "  Line 0 \"\" { Server 0 \"\" { DESC = \"麒麟\" ADDR = \"10.0.9.9\" } } } }\n");
  // The update makes the list read the new file. Its result tells whether a listener took it: 1
  // here, 0 after Stop.
  EXPECT_EQ(m_host->m_scriptFiles.Update(CServerList::kPath), 1);
  EXPECT_EQ(list->FindByAddress("10.0.2.22:7000", group, server), 0) << "an update replaces the list";
  ASSERT_EQ(list->FindByAddress("10.0.9.9", group, server), 1);
  EXPECT_EQ(std::string(group) + " " + server, "新区 麒麟");

  Stop();
  EXPECT_EQ(m_host->m_scriptFiles.Update(CServerList::kPath), 0) << "nobody listens after the module stopped";
}

// A script without a root leaves the list empty; the list releases that script.
TEST_F(ServerListTest, AScriptWithoutARootEmptiesTheListAndIsReleased) {
  // The list is filled first, so the empty answer at the end proves that the old server was
  // dropped.
  Parse(R"(List 0 "ISPS" { Group 0 "" { DESC = "g" Line 0 "" { Server 0 "" { DESC = "s" ADDR = "1.2.3.4" } } } })");
  struct CRootless : IResScript {
    IResObject* GetRoot() override { return nullptr; }
    IResObject* GetObjectByID(int) override { return nullptr; }
    // The script lives on the stack, so Release just counts. Exactly 1 is wanted: 0 would be a
    // leak and 2 a double release.
    void Release() override { ++released; }
    int released = 0;
  } rootless;
  m_list.OnFileUpdate(nullptr, &rootless, CServerList::kPath);
  EXPECT_EQ(rootless.released, 1);
  EXPECT_EQ(Find("1.2.3.4"), "0 - No Servers Info");
}

}  // namespace
