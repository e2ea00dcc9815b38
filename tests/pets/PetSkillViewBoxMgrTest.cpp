// The war-soul skill cells: which skills they show, their tooltips, the manual cell,
// the cool-down sweeps from the summoned pet and the clicks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButton.h"
#include "pets/PetSkillViewBoxMgr.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/pets/PetsFixture.h"

namespace {

// Fixture with three empty cells given to one manager, and three pet skills, one of each kind. The
// manager is made along with the fixture, before SetUp runs; the cells are kept as plain pointers
// that the fixture never deletes.
class PetSkillCellsTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      m_cells.push_back(Make<CViewBoxButton>("ItemViewBox 1 \"c\" {\n  rect = 0, 0, 32, 32\n}\n", i));
      m_mgr->AddCell(m_cells.back());
    }
    // Pet skill 12: passive; 15: active, skill 300; 16: manual, skill 301.
    Set("skilldef", "200 active=0 name=Guard");
    Set("skilldef", "300 use=7 name=Bite");
    Set("skilldef", "301 use=8 name=Roar");
    Set("skill.levelrecord", "200 1 " + Hex("Stands firm."));
    Set("skill.levelrecord", "300 1 " + Hex("Bites."));
    Set("skill.levelrecord", "301 1 " + Hex("Roars."));
    // Numbers chain the tables: the second value names a skilldef line above and the last an icon
    // set below. Pet skill 15 therefore shows skill 300, Bite, with icon 502.
    Set("petskill", "12 200 0 501");
    Set("petskill", "15 300 2 502");
    Set("petskill", "16 301 5 503");
    for (int icon : {501, 502, 503}) Set("icon", std::to_string(icon));
  }
  void TearDown() override {
    // The manager goes first, so its destructor still runs with the cells and the host in place.
    m_mgr.reset();
    ControlsTest::TearDown();
  }
  static std::string Hex(const std::string& text) { return HexOf(text.data(), text.size()); }
  std::unique_ptr<CPetSkillViewBoxMgr> m_mgr = std::make_unique<CPetSkillViewBoxMgr>();
  std::vector<CViewBoxButton*> m_cells;
};

}  // namespace

TEST_F(PetSkillCellsTest, OnlyTheRecordsSkillsAreShownInRecordOrder) {
  PetRecordBytes r;
  // Slot 1 of the record stays empty. Entries are packed, so the skill from slot 2 becomes entry 1
  // and goes to the second cell.
  r.Skill(0, 12).Skill(2, 15);
  m_mgr->LoadSkills(r.bytes.data());
  ASSERT_EQ(m_mgr->GetCellCount(), 2);
  EXPECT_EQ(m_mgr->GetEntrySkill(0), 12);
  EXPECT_EQ(m_mgr->GetEntrySkill(1), 15);
  m_mgr->RefreshCells(-1);
  EXPECT_NE(m_cells[0]->GetBitmapUp(), nullptr);
  EXPECT_NE(m_cells[1]->GetBitmapUp(), m_cells[0]->GetBitmapUp()) << "each cell its skill's icon";
  EXPECT_EQ(m_cells[2]->GetBitmapUp(), nullptr) << "the third cell stays empty";
  // A null record is accepted and empties the entries.
  m_mgr->LoadSkills(nullptr);
  EXPECT_EQ(m_mgr->GetCellCount(), 0);
}

TEST_F(PetSkillCellsTest, TheManualCellShowsTheFirstManualSkillWithG) {
  PetRecordBytes r;
  // The search passes over the passive 12 and the unknown 99 and takes 16 from slot 2, which
  // becomes entry 0.
  r.Skill(0, 12).Skill(1, 99).Skill(2, 16);  // 99 has no definition
  EXPECT_EQ(m_mgr->LoadManualSkill(r.bytes.data()), 1);
  ASSERT_EQ(m_mgr->GetCellCount(), 1);
  EXPECT_EQ(m_mgr->GetEntrySkill(0), 16);
  EXPECT_EQ(m_cells[0]->GetLeftTopText(), "G");
  // The mark is wiped by hand, so the last check passes only if the second load writes it again.
  m_cells[0]->SetLeftTopText("");
  PetRecordBytes none;
  none.Skill(0, 12).Skill(1, 15);
  EXPECT_EQ(m_mgr->LoadManualSkill(none.bytes.data()), 0);
  EXPECT_EQ(m_mgr->GetCellCount(), 0);
  EXPECT_EQ(m_cells[0]->GetLeftTopText(), "G") << "cell 0 has its mark without a manual skill too";
}

TEST_F(PetSkillCellsTest, TooltipsHaveTheirLinesAndNumbers) {
  PetRecordBytes r;
  r.Skill(0, 12).Skill(1, 15);
  m_mgr->LoadSkills(r.bytes.data());
  EXPECT_EQ(std::string(m_mgr->GetCellDesc(0)),
            "[:088,208,243,c]Guard \r\n\r\n[:000,248,000,c]Stands firm.\r\n\r\n[:252,248,144,c]被动技能\r\n");
  // Each line holds skill, level, which value, and the value. By the text expected below, 2 is the
  // mana cost, 0 the distance, 7 the charge time and 6 the cool-down; times are in milliseconds,
  // so 1500 reads as 1.5 and 10000 as 10.
  Set("skillvalue", "300 1 2 35");
  Set("skillvalue", "300 1 0 6");
  Set("skillvalue", "300 1 7 1500");
  Set("skillvalue", "300 1 6 10000");
  EXPECT_EQ(std::string(m_mgr->GetCellDesc(1)),
            "[:088,208,243,c]Bite \r\n\r\n[:000,248,000,c]Bites.\r\n\r\n[:252,248,144,c]主动技能\r\n"
            " \r\n[:252,248,144,c]消耗法术值:35\r\n[:252,248,144,c]距离:6 \r\n[:252,248,144,c]蓄气时间:1.5 秒 "
            "\r\n[:252,248,144,c]冷却时间: 10秒");
  EXPECT_STREQ(m_mgr->GetCellDesc(2), "") << "outside the entries";
}

TEST_F(PetSkillCellsTest, SweepsFollowTheSummonedPetsCoolDowns) {
  PetRecordBytes r;
  r.Skill(0, 15);
  m_mgr->LoadSkills(r.bytes.data());
  // Skill 300 has use=7, so its cool-down key is looked up under 7. The result, 42, is the key the
  // cool-down below is started with.
  Set("skillvalue", "7 1 6 42");  // the use type's cool-down key
  Set("object", "0x100000040 2");
  Set("actor.side", "0x100000040 cooldown=1");
  Set("pet.summoned", "0x100000040");
  Set("cooldown", "1 42 10000");
  Advance(2000);
  m_mgr->UpdateMasks(1);
  EXPECT_EQ(m_cells[0]->GetMask().GetTotalTime(), 10000);
  // 8 s remain of 10; the sweep draws its first step at once.
  EXPECT_EQ(m_cells[0]->GetMask().GetRemainingTime(), 8000 - 10000 / 60) << "started 2 s into 10 s";
  m_mgr->UpdateMasks(0);
  EXPECT_FALSE(m_cells[0]->GetMask().IsActive());
  // Registered with the pet's cool-downs while it runs: a new cool-down starts the sweep.
  m_mgr->UpdateMasks(1);
  // Runs past the 8 s left of the old cool-down. UpdateMasks is not called again, so only the
  // registration can start the 3 s sweep.
  Advance(10000);
  Set("cooldown", "1 42 3000");
  EXPECT_EQ(m_cells[0]->GetMask().GetTotalTime(), 3000);
}

TEST_F(PetSkillCellsTest, ManualSkillsGoToTheSkillBarAndThePageIgnoresClicks) {
  PetRecordBytes r;
  r.Skill(0, 16).Skill(1, 12);
  m_mgr->LoadSkills(r.bytes.data());
  ClearTrace();
  m_mgr->OnCellMouseDown(1, 0, 0, 0, 0);
  EXPECT_EQ(Records("event"), std::vector<std::string>{"254:0 0 0"});
  ClearTrace();
  // Cell 1 holds the passive skill and index 5 lies outside the two entries; neither may send an
  // event.
  m_mgr->OnCellMouseDown(1, 0, 0, 0, 1);
  m_mgr->OnCellMouseDown(1, 0, 0, 0, 5);
  EXPECT_TRUE(Records("event").empty());
  // The same record and the same click on the manual skill, but through the page's manager, which
  // sends nothing.
  CPetSkillPartViewBoxMgr page;
  page.AddCell(m_cells[2]);
  page.LoadSkills(r.bytes.data());
  page.OnCellMouseDown(1, 0, 0, 0, 0);
  EXPECT_TRUE(Records("event").empty());
}
