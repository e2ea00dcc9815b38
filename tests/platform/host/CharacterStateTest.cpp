// The character side of the stand-in's game state and its services: cool-downs end
// on the virtual clock, listeners are told in order and may leave while told, and
// what the module asks of a service is what the trace shows.
#include <cstring>

#include "tests/platform/host/HostFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Can change the observer list from inside the callback, which is how the tests check that telling
// copes with it. Both removals use the key (1, 7), so a watcher added under another key would not
// be removed.
class CCoolDownWatcher final : public ICoolDownListener {
 public:
  void OnCoolDown(int durationMs) override {
    told.push_back(durationMs);
    if (leaveWhenTold) cooldown->RemoveObserver(1, 7, this);
    if (removeOther) cooldown->RemoveObserver(1, 7, removeOther);
  }
  std::vector<int> told;
  ICoolDown* cooldown = nullptr;
  bool leaveWhenTold = false;
  ICoolDownListener* removeOther = nullptr;
};

class CTeacherWatcher final : public ITeacherListener {
 public:
  int OnTeacherNotify(int code, const void* data, int size) override {
    // The payload is taken by its size and needs no terminator; a notice without data is recorded
    // as the code and a bare colon.
    heard.push_back(std::to_string(code) + ":" + std::string(static_cast<const char*>(data), size_t(size)));
    if (removeOther) teacher->RemoveListener(removeOther);
    return 1;
  }
  std::vector<std::string> heard;
  ITeacherService* teacher = nullptr;
  ITeacherListener* removeOther = nullptr;
};

class CAuthSink final : public IAuthAccountEvent {
 public:
  // Keeps the length and leaves out the bytes.
  void OnFetchAuthSignal(const void*, int length) override { heard.push_back("signal/" + std::to_string(length)); }
  void OnFetchAuthSignalFail(const SAuthError* error) override {
    heard.push_back("fail/" + std::to_string(error->code) + "/" + error->text);
  }
  void OnAuthVerifyInfo(const SAuthVerifyInfo* info, int size) override {
    heard.push_back("verify/" + std::to_string(info->count) + "/" + std::to_string(size));
  }
  std::vector<std::string> heard;
};

class CharacterStateTest : public HostTest {
 protected:
  template <class T>
  T* Data(int id) {
    // The cast is unchecked: T must be the interface that belongs to id. Callers test for null
    // where the service may be absent.
    return static_cast<T*>(host.m_pGameData->GetService(id));
  }
};

TEST_F(CharacterStateTest, ACoolDownRunsForItsDurationOnTheVirtualClockAndTellsItsObservers) {
  ICoolDown* cooldown = Data<ICoolDown>(DATA_COOLDOWN);
  ASSERT_NE(cooldown, nullptr);
  CCoolDownWatcher first, leaving, late, other;
  // These two need the service because they remove observers during the test; the others just
  // record.
  first.cooldown = leaving.cooldown = cooldown;
  leaving.leaveWhenTold = true;
  cooldown->AddObserver(1, 7, &first);
  cooldown->AddObserver(1, 7, &leaving);
  cooldown->AddObserver(1, 7, &late);
  cooldown->AddObserver(2, 7, &other);
  // Before anything is set, the start is -1 and the skill counts as ready.
  EXPECT_EQ(cooldown->GetStartTick(1, 7), -1);
  EXPECT_EQ(cooldown->IsReady(1, 7), 1);

  Set("cooldown", "1 7 1500");
  const int start = int(host.m_timers.Now());
  EXPECT_EQ(cooldown->GetStartTick(1, 7), start);
  EXPECT_EQ(cooldown->GetDuration(1, 7), 1500);
  EXPECT_EQ(cooldown->IsReady(1, 7), 0);
  EXPECT_EQ(cooldown->IsReady(2, 7), 1);
  // Stops one millisecond short of the end, so the next step proves that the cool-down ends
  // exactly at 1500 and not a tick later.
  host.m_timers.Advance(1499);
  EXPECT_EQ(cooldown->IsReady(1, 7), 0);
  host.m_timers.Advance(1);
  EXPECT_EQ(cooldown->IsReady(1, 7), 1);
  // Running out also clears the start and the duration, so an ended cool-down looks like one that
  // was never set.
  EXPECT_EQ(cooldown->GetStartTick(1, 7), -1);
  EXPECT_EQ(cooldown->GetDuration(1, 7), 0);

  // The one that left while told hears no more; one removed by another during the
  // same telling is not told.
  first.removeOther = &late;
  Set("cooldown", "1 7 800");
  // Starts while the cool-down of 800 is still running: it begins anew and the observers are told
  // again.
  Set("cooldown", "1 7 900");
  EXPECT_THAT(first.told, ElementsAre(1500, 800, 900));
  EXPECT_THAT(leaving.told, ElementsAre(1500));
  EXPECT_THAT(late.told, ElementsAre(1500));
  // Its key is (2, 7), and the cool-downs above all ran under (1, 7).
  EXPECT_THAT(other.told, IsEmpty());

  Set("cooldown.group", "3001 12");
  EXPECT_EQ(cooldown->GetCoolGroupOf(3001), 12);
  EXPECT_EQ(cooldown->GetCoolGroupOf(3002), 0);
  // The duration is missing.
  EXPECT_TRUE(Refused("cooldown", "1 7"));
}

TEST_F(CharacterStateTest, TheSkillModifierScalesOnlyTheKindsThatWereSet) {
  ISkillModifier* modifier = host.GetSkillModifier();
  ASSERT_NE(modifier, nullptr);
  // The value is a percentage: 50 turns 3000 into 1500, and kind 2, never set, passes through
  // unchanged.
  Set("skillmodifier", "1 50");
  EXPECT_EQ(modifier->Modify(1, 3000), 1500);
  EXPECT_EQ(modifier->Modify(2, 3000), 3000);
}

TEST_F(CharacterStateTest, TheSkillTableAndSkillDataAnswerWhatWasSetAndLearningIsTraced) {
  ISkillTable* table = host.m_pSkillTable;
  Set("skilldef", "3001 name=\"火球\"");
  Set("skill.levelrecord", "3001 2 0a0b0c");
  Set("skilltip", "3001 2 \"甲乙丙\"");
  Set("equipskillset", "9 2003");
  // The line has the same form as the accepted one, but 3009 was never defined through skilldef.
  EXPECT_TRUE(Refused("skill.levelrecord", "3009 2 0a"));

  ISkill* skill = table->GetSkill(3001);
  ASSERT_NE(skill, nullptr);
  ASSERT_NE(skill->GetLevelRecord(2), nullptr);
  // The record is written as hex, two digits a byte, so byte 2 is 0x0c.
  EXPECT_EQ(static_cast<const u8*>(skill->GetLevelRecord(2))[2], 0x0c);
  EXPECT_EQ(skill->GetLevelRecord(3), nullptr);
  // A buffer too small for the whole text takes whole characters only.
  char tip[6];
  // The key carries the level in the upper 16 bits and the skill id in the lower. Each character
  // takes two bytes here: three of them and the terminator need 7, so two characters fit and the
  // length returned is 4.
  EXPECT_EQ(table->GetSkillTipText(2u << 16 | 3001, tip, sizeof tip), 4);
  EXPECT_STREQ(tip, "甲乙");
  // Without the upper bits the key asks for level 0, which has no tip.
  EXPECT_EQ(table->GetSkillTipText(3001, tip, sizeof tip), 0);
  EXPECT_EQ(table->GetEquipSkillSet(9), 2003);
  EXPECT_EQ(table->GetEquipSkillSet(10), 0);

  ISkillData* data = static_cast<ISkillData*>(host.m_pGameData->GetService(DATA_SKILLS));
  Set("skill.more", "3001 v2=1 learncheck=1 wash=1 higher=3005,2,-1,1");
  Set("skills", "points=7 message=\"不足\"");
  EXPECT_EQ(data->CheckLearnSkillV2(3001), 1);
  EXPECT_EQ(data->GetSkillV2Points(), 7);
  EXPECT_STREQ(data->GetCheckMessage(), "不足");
  int count = 0;
  const i32* higher = data->GetHigherSkillV2List(3001, &count);
  // The list counts pairs: four numbers make 2 entries, and higher[2] is the first word of the
  // second pair.
  ASSERT_EQ(count, 2);
  EXPECT_EQ(higher[2], -1) << "32-bit words, -1 kept";
  EXPECT_EQ(data->CanWashSkillV2(3001), 1);
  EXPECT_EQ(data->CanWashSkillV2(3002), 0) << "the default of skills wash=";
  EXPECT_EQ(data->LearnSkillV2(3001), 1);
  // Learning raised the level from the 1 set above to 2.
  EXPECT_EQ(data->GetSkillV2Level(3001), 2);
  data->RefreshSkills();
  // The queries leave no line; the trace has just the two requests that change something.
  EXPECT_THAT(Lines(), ElementsAre("skill learn 3001", "skill refresh"));
  // Three numbers do not make whole pairs.
  EXPECT_TRUE(Refused("skill.more", "3001 higher=1,2,3"));
}

TEST_F(CharacterStateTest, TheTeacherServiceTellsItsListenersInOrderUntilTheyLeave) {
  ITeacherService* teacher = host.GetClickGuard()->GetTeacherService();
  ASSERT_NE(teacher, nullptr);
  CTeacherWatcher a, b;
  a.teacher = teacher;
  teacher->AddListener(&a);
  teacher->AddListener(&b);
  // The payload is hex: 68 69 is "hi", and 21 further down is "!".
  Set("teacher.notify", "3 6869");
  // Listener a is told first, so b is gone before its turn at code 5. At code 6 the same removal
  // runs again for a listener that already left, and must do no harm.
  a.removeOther = &b;
  Set("teacher.notify", "5");
  Set("teacher.notify", "6 21");
  EXPECT_THAT(a.heard, ElementsAre("3:hi", "5:", "6:!"));
  EXPECT_THAT(b.heard, ElementsAre("3:hi"));

  Set("teacher", "id=88 points=40 notice=\"招徒\" pages=3");
  Set("teacher.member", "501 \"师父\" level=60");
  EXPECT_EQ(teacher->GetTeacherId(), 88u);
  EXPECT_STREQ(teacher->GetNotice(), "招徒");
  EXPECT_EQ(teacher->GetMemberCount(), 1);
  EXPECT_EQ(teacher->GetMemberId(0, 1), 501u);
  EXPECT_STREQ(teacher->GetMemberName(0, 2), "师父");
  // An index past the last member gives null, not an empty name.
  EXPECT_EQ(teacher->GetMemberName(1, 2), nullptr);
  EXPECT_EQ(teacher->GetMember(0)->level, 60);
  // Starting at -1 shows that the call writes the values, the 0 for entries included.
  int page = -1, pages = -1, entries = -1;
  teacher->GetBoardPageInfo(&page, &pages, &entries);
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(entries, 0);
  teacher->SearchBoard(1, "李", 0);
  teacher->RelationAction();
  teacher->ApplyToTeacher(88);
  EXPECT_THAT(Lines(), ElementsAre("teacher search 1 0 李", "teacher relation", "teacher apply 88"));
}

TEST_F(CharacterStateTest, TheTeamAndTheBattleTeamAnswerTheirMembersAndTraceRequests) {
  ITeamService* team = host.GetTeamService();
  // A member may carry a full id after the colon. Without one, as for 101, the guid equals the
  // plain id; 102 gets 0x200000066, whose low half is 102 again.
  Set("team", "7 101 102:0x200000066");
  int count = 0;
  const u32* ids = team->GetMemberIds(&count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(ids[1], 102u);
  EXPECT_EQ(team->GetTeamId(), 7u);
  EXPECT_EQ(team->IsMember(101), 1);
  EXPECT_EQ(team->IsMember(103), 0);
  EXPECT_EQ(team->GetMemberGuid(0), 101u);
  EXPECT_EQ(team->GetMemberGuid(1), 0x200000066u);
  // All bits set is the answer for an index out of range, since 0 could be taken for an id.
  EXPECT_EQ(team->GetMemberGuid(2), ~u64(0));
  EXPECT_TRUE(Refused("team", "7 x"));

  IBattleTeamService* battle = host.GetBattleTeamService();
  Set("battleteam", "\"龙队\" grade=3 dissolve=2 answer=0");
  // A team without members yields null rather than an empty vector, even after its name was set.
  EXPECT_EQ(battle->GetMembers(), nullptr);
  Set("battleteam.member", "501 \"甲\" position=1 value1=70 class=4 online=0");
  EXPECT_STREQ(battle->GetName(), "龙队");
  EXPECT_EQ(battle->GetGrade(), 3);
  EXPECT_EQ(battle->GetDissolveState(), 2);
  const std::vector<SBattleTeamMember>* members = battle->GetMembers();
  ASSERT_TRUE(members && members->size() == 1);
  // Reads the row by byte offset on purpose: name at 4, value1 at 36, position at 44, class at 48
  // and online at 52. Moving or resizing a field of SBattleTeamMember breaks this. The copies
  // through memcpy avoid reading through a wrongly typed pointer.
  const u8* row = reinterpret_cast<const u8*>(members->data());  // the member row as the windows read it
  u32 id;
  i32 value1, position, cls;
  memcpy(&id, row, 4);
  memcpy(&value1, row + 36, 4);
  memcpy(&position, row + 44, 4);
  memcpy(&cls, row + 48, 4);
  EXPECT_EQ(id, 501u);
  EXPECT_STREQ(reinterpret_cast<const char*>(row + 4), "甲");
  EXPECT_EQ(value1, 70);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(cls, 4);
  EXPECT_EQ(row[52], 0);

  POINT at{30, 40};
  team->ShowActorMenu(host.m_pGameData, &at, 1);
  EXPECT_EQ(team->InvitePlayer(103), 1);
  const u8 meeting[] = {0xab, 0x01};
  // The answer=0 above sets the result of these requests, and they still appear in the trace.
  EXPECT_EQ(battle->SendMeetingMessage(meeting, 2), 0);  // refused as set
  EXPECT_EQ(battle->ChangePosition(501, 2), 0);
  EXPECT_EQ(battle->Invite(502), 0);
  EXPECT_THAT(Lines(), ElementsAre("team menu 1 30 40", "team invite 103", "battleteam meeting ab01",
                                   "battleteam position 501 2", "battleteam invite 502"));
}

TEST_F(CharacterStateTest, AnActorAnswersItsCharacterSideAndItsModelTracesWhatItIsTold) {
  // A 64-bit object id joins two halves: 0x100000005 has 1 above and 5 below, which is why Find
  // takes (5, 1) and the trace prints 4294967301.
  Set("object", "0x100000005 1 name=\"路人\"");
  Set("actor.side", "0x100000005 display=\"路人甲\" playerid=77 subkind=16 model=1 protect=2147483647");
  // Part 5 gets -3 at value index 2; part 4 is never set and must be null.
  Set("actor.part", "0x100000005 5 2 -3");
  IGameObject* actor = host.m_pObjects->GetObjectTable()->Find(5, 1);
  ASSERT_NE(actor, nullptr);
  EXPECT_STREQ(actor->GetDisplayName(), "路人甲");
  EXPECT_EQ(actor->GetPlayerId(), 77u);
  EXPECT_EQ(actor->GetSubKind(), 16);
  EXPECT_EQ(actor->GetProtectState(), 2147483647);
  ASSERT_NE(actor->GetPart(5), nullptr);
  EXPECT_EQ(actor->GetPart(5)->GetValue(2), -3);
  EXPECT_EQ(actor->GetPart(4), nullptr);
  ASSERT_NE(actor->GetModel(), nullptr);
  // The trace prints three values for the label, so the array needs three entries.
  const int values[3] = {120, 2, 5};
  actor->GetModel()->SetLabel(36, "修为", values);
  actor->GetModel()->SetShown(0);
  EXPECT_THAT(Lines(), ElementsAre("model 4294967301 label 36 \"修为\" 120 2 5", "model 4294967301 shown 0"));
  // No object with this id was set, so there is nothing to attach the values to.
  EXPECT_TRUE(Refused("actor.side", "0x100000006 model=1"));

  Set("actor.clan", "0x100000005 \"青龙\"");
  auto* clan = static_cast<IClanData*>(actor->GetService(DATA_POWER));
  ASSERT_NE(clan, nullptr);
  EXPECT_EQ(clan->IsMember(), 1);
  EXPECT_STREQ(clan->GetName(), "青龙");
  Set("actor.state", "0x100000005 1720 icon=33");
  // The text comes after the state and is still found, because the two are joined by the id 1720.
  Set("state.text", "1720 \"护体\" desc=\"减伤\"");
  auto* states = static_cast<IStateList*>(actor->GetService(DATA_STATES));
  ASSERT_NE(states, nullptr);
  ASSERT_EQ(states->GetCount(), 1);
  EXPECT_EQ(states->GetEntry(0)->iconId, 33);
  EXPECT_STREQ(states->GetName(0), "护体");
  EXPECT_STREQ(states->GetDesc(0), "减伤");
  // Past the end the name is an empty string, not null, so it can be printed without a check.
  EXPECT_STREQ(states->GetName(1), "");
  const u64 target = 0x100000005;
  // The target is a 64-bit id; with 4 bytes the request returns 0, with all 8 it goes through.
  EXPECT_EQ(states->Request(0, &target, 4), 0);
  EXPECT_EQ(states->Request(0, &target, 8), 1);
  EXPECT_EQ(Lines().back(), "state request 0 4294967301");
  Set("family", "12 \"李家\" nameplate=1");
  Set("vip", "1 token=0x105");
  EXPECT_EQ(static_cast<IFamilyData*>(host.m_pGameData->GetService(DATA_FAMILY))->GetFamilyId(), 12u);
  // The 0x100 in the token does not count towards the level: 0x105 gives 5.
  EXPECT_EQ(static_cast<IVipService*>(host.m_pGameData->GetService(DATA_VIP))->GetTokenLevel(), 5);
}

TEST_F(CharacterStateTest, ThePlayersDataAnswersWhatWasSetAndTracesWhatTheModuleChanges) {
  IGameData* data = host.m_pGameData;
  Set("player.pos", "-12 300");
  EXPECT_EQ(data->GetPlayerPos()->x, -12);
  EXPECT_EQ(data->GetPlayerPos()->y, 300);
  // 40000 does not fit a signed 16-bit coordinate. A refused line must leave the old position
  // whole, as the next check shows.
  EXPECT_TRUE(Refused("player.pos", "40000 1"));
  EXPECT_EQ(data->GetPlayerPos()->x, -12);
  Set("pending", "2 9");
  Set("mapdata", "12 4");
  Set("tasklist", "000102");
  int size = 0;
  ASSERT_NE(data->GetTaskList(&size), nullptr);
  EXPECT_EQ(size, 3);
  EXPECT_EQ(data->GetPendingState(2), 9);
  // Acknowledging clears the state to 0 and leaves a line in the trace.
  data->AckPendingState(2, 9);
  EXPECT_EQ(data->GetPendingState(2), 0);
  // Command 12 gives the answer set for it, 4, whatever the other two arguments are; the trace
  // keeps all three.
  EXPECT_EQ(data->GetMapData()->Command(12, 1, 6), 4);
  data->GetNamePlate()->SetLine(1, "家族", 0);
  data->SetPlayerValue(1, 5);
  EXPECT_THAT(Lines(), ElementsAre("pending 2 9", "mapdata 12 1 6", "nameplate 1 0 家族", "playervalue 1 5"));

  Set("mapdef", "7 \"主城\" sound=3300");
  Set("territory", "4 \"北城\" level=3 x=10 y=20");
  // Both definitions are read as raw bytes: the map's name at 12 and sound at 2148, the
  // territory's name at 4 and y at 300. These offsets are part of what the test protects.
  const u8* map = static_cast<const u8*>(host.m_pDataCenter->GetMapDef(7));
  ASSERT_NE(map, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(map + 12), "主城");
  u32 sound;
  memcpy(&sound, map + 2148, 4);
  EXPECT_EQ(sound, 3300u);
  const u8* territory = static_cast<const u8*>(host.m_pDataCenter->GetTerritoryDef(4));
  ASSERT_NE(territory, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(territory + 4), "北城");
  int y;
  memcpy(&y, territory + 300, 4);
  EXPECT_EQ(y, 20);
}

TEST_F(CharacterStateTest, MountsRidingAndWarSoulsAnswerFromState) {
  Set("mount", "0x300000001 active=1");
  Set("mount.cell", "0 9001 1 0x300000001");
  // The first number is what CheckUse returns and the second what Use returns, so the two can
  // disagree.
  Set("mount.answer", "0 1");
  IMountService* mounts = host.GetMountService();
  IMountData* mountData = Data<IMountData>(DATA_MOUNTS);
  ASSERT_EQ(mountData->GetMountList()->GetCount(), 1);
  EXPECT_EQ(mountData->GetMountList()->GetEntry(0)->GetObjectId(), 0x300000001u);
  EXPECT_EQ(mountData->GetMountList()->GetEntry(1), nullptr);
  EXPECT_EQ(mountData->GetPackage()->GetItem(0)->GetTypeId(), 9001);
  SHostPos pos{3, 4};
  // The object id is passed as halves, low first: 1 and 3 make 0x300000001, traced as 12884901889.
  EXPECT_EQ(mounts->CheckUse(1, 3, 10001, 0, &pos), 0);
  EXPECT_EQ(mounts->Use(1, 3, 10001, 0, &pos), 1);
  Data<IRidingData>(DATA_RIDING)->SetRidingMount(1, 3);
  EXPECT_THAT(Lines(), ElementsAre("mount check 12884901889 10001 3 4", "mount use 12884901889 10001 3 4",
                                   "riding 12884901889"));

  Set("soul", "1:2:3:4:5 0a0b current=1");
  CStandInWarSouls& souls = host.m_characters.m_warSouls;
  const SGuid key{1, 2, 3, 4, 5};
  // Differs in the last part alone, so a lookup that compares less than the whole key would
  // wrongly find the soul.
  SGuid other = key;
  other.data5 = 6;
  EXPECT_EQ(souls.HasSoul(&key), 1);
  EXPECT_EQ(souls.HasSoul(&other), 0);
  ASSERT_NE(souls.GetCurrentKey(), nullptr);
  EXPECT_EQ(*souls.GetCurrentKey(), key);
  EXPECT_EQ(static_cast<const u8*>(souls.GetSoul(&key))[1], 0x0b);
  // The soul was set as current, and that does not make it the main one.
  EXPECT_EQ(souls.GetMainSoulKey(), nullptr);

  // Another actor's service 28 gives its soul id.
  Set("soul.id", "0x500000001");
  Set("object", "0x100000009 1");
  Set("actor.side", "0x100000009 warsouls=1");
  IGameObject* actor = host.m_pObjects->GetObjectTable()->Find(9, 1);
  // The id DATA_PETS stands for different interfaces: on another actor it gives IWarSoulService,
  // on the player's own data IPetData. Casting to the wrong one would compile without a complaint.
  auto* service = static_cast<IWarSoulService*>(actor->GetService(DATA_PETS));
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->GetSoulId(), 0x500000001u);
}

TEST_F(CharacterStateTest, PetsAreSummonedRecalledAndReleasedAsTheTraceShows) {
  IPetData* pets = Data<IPetData>(DATA_PETS);
  const SGuid key{1, 2, 3, 4, 5}, unknown{9, 9, 9, 9, 9};
  Set("pet", "1:2:3:4:5 current=1");
  Set("pet.record", "1:2:3:4:5 00ff");
  Set("pet.equip", "1:2:3:4:5 12 7001 1");
  // The container has 13 cells, so 12 is the last valid index.
  EXPECT_TRUE(Refused("pet.equip", "1:2:3:4:5 13 7001 1"));
  ASSERT_NE(pets->GetPet(&key), nullptr);
  EXPECT_EQ(static_cast<const u8*>(pets->GetPet(&key))[1], 0xff);
  EXPECT_EQ(pets->GetPet(&unknown), nullptr);
  IItemContainer* equipment = pets->GetPetEquipment(&key);
  ASSERT_NE(equipment, nullptr);
  EXPECT_EQ(equipment->GetCellCount(), 13);
  EXPECT_EQ(equipment->GetItem(12)->GetTypeId(), 7001);
  EXPECT_EQ(pets->GetPetEquipment(&unknown), nullptr);

  // A null key returns 0 and leaves no line in the trace.
  EXPECT_EQ(pets->Summon(nullptr), 0);
  EXPECT_EQ(pets->Summon(&key), 1);
  EXPECT_EQ(pets->Recall(&key), 1);
  EXPECT_EQ(pets->Release(&key), 1);
  EXPECT_EQ(pets->SetQuickSummonKey(&key), 1);
  ASSERT_NE(pets->GetQuickSummonKey(), nullptr);
  EXPECT_EQ(*pets->GetQuickSummonKey(), key);
  // The info's record is the one set for its key, also for a pet object of that key.
  EXPECT_EQ(pets->GetPetInfo(&key)->GetRecord(), pets->GetPet(&key));
  Set("object", "0x100000007 2 petinfo=1 petkey=1:2:3:4:5");
  EXPECT_EQ(host.m_pObjects->GetObjectTable()->Find(7, 1)->GetPetInfo()->GetRecord(), pets->GetPet(&key));
  // Sets the result for later requests, which until now was 1. They are still traced, and so is
  // the quick key of a pet that does not exist.
  Set("pets.answer", "4");
  EXPECT_EQ(pets->Summon(&key), 4);
  EXPECT_EQ(pets->SetQuickSummonKey(&unknown), 4);
  EXPECT_THAT(Lines(), ElementsAre("pet summon 1:2:3:4:5", "pet recall 1:2:3:4:5", "pet release 1:2:3:4:5",
                                   "pet quick 1:2:3:4:5", "pet summon 1:2:3:4:5", "pet quick 9:9:9:9:9"));
}

TEST_F(CharacterStateTest, LaunchAndAuthenticationKeepTheirSecretsOutOfTheTrace) {
  // Null means that no launch was set, which differs from a launch with empty fields.
  EXPECT_EQ(host.GetLaunchInfo(), nullptr);
  Set("launch", "\"玩家\" external=1 ticket1=c0ffee");
  ILaunchInfo* launch = host.GetLaunchInfo();
  ASSERT_NE(launch, nullptr);
  EXPECT_EQ(launch->IsAccountLaunch(), 1);
  EXPECT_STREQ(launch->GetAccount(), "玩家");
  int size = -1;
  const void* ticket = launch->GetTicket(1, &size);
  // Three bytes of hex, c0 ff ee. A ticket that was not given returns null and sets the size to 0.
  ASSERT_EQ(size, 3);
  EXPECT_EQ(static_cast<const u8*>(ticket)[0], 0xc0);
  EXPECT_EQ(launch->GetTicket(2, &size), nullptr);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(launch->GetTicket(3, &size), nullptr);

  IAccountAuth* auth = host.GetAccountAuth();
  CAuthSink sink;
  auth->SetEventSink(&sink);
  Set("auth", "signature=0102030405");
  char small[4], big[8];
  // The signature has 5 bytes; a buffer of 4 gets 0 as the result, not a shortened length.
  EXPECT_EQ(auth->FetchSignature(small, sizeof small), 0);
  EXPECT_EQ(auth->FetchSignature(big, sizeof big), 5);
  EXPECT_EQ(auth->Login("玩家", ticket, 3, nullptr, 0), 1);
  Set("auth.event", "1 aabb");
  // Bytes 4 to 7 are the code, low byte first, so 0x11 is 17; the text starts at byte 12, where 41
  // 42 is "AB".
  Set("auth.event", "2 0000000011000000000000004142");
  // The second byte is the count, and size= sets the reported size apart from the two bytes given.
  Set("auth.event", "3 0002 size=7732");
  // The sink lives on the stack and must be detached before the test ends. The signal after this
  // line must not reach it.
  auth->RemoveEventSink(&sink);
  Set("auth.event", "1 aa");
  EXPECT_THAT(sink.heard, ElementsAre("signal/2", "fail/17/AB", "verify/2/7732"));
  // The login line shows the lengths 3 and 0, never the ticket's bytes.
  EXPECT_THAT(Lines(), ElementsAre("auth login 玩家 3 0"));
}

TEST_F(CharacterStateTest, TheHostsOtherServicesAnswerWhatWasSetAndTraceWhatTheyAreAsked) {
  Set("clickgate", "0 3");
  EXPECT_EQ(host.GetClickGuard()->GetGate()->IsOpen(), 0);
  EXPECT_EQ(host.GetClickGuard()->GetGate()->GetSwitch(), 3);
  EXPECT_EQ(host.GetClickGuard()->Command(1, 1), 1);

  Set("scene.point", "5 6 100 200");
  // The same position gets screen coordinates beside its scene coordinates; the second line does
  // not replace the first.
  Set("scene.point", "5 6 10 20 screen=1");
  SHostPos known{5, 6}, unknown{5, 7};
  POINT out{-1, -1};
  EXPECT_EQ(host.m_pScene->MapToScreen(&unknown, &out), 0);
  // A failed lookup leaves the output untouched.
  EXPECT_EQ(out.x, -1);
  ASSERT_EQ(host.m_pScene->MapToScene(&known, &out), 1);
  EXPECT_EQ(out.y, 200);
  ASSERT_EQ(host.m_pScene->MapToScreen(&known, &out), 1);
  EXPECT_EQ(out.y, 20);

  Set("worldmap.member", "42 \"队友\"");
  EXPECT_STREQ(host.GetWorldMapService()->GetMemberName(42), "队友");
  EXPECT_EQ(host.GetWorldMapService()->GetMemberName(43), nullptr);
  Set("chat", "locked=1");
  Set("soulname", "0x500000001 \"战魂\"");
  IMessageCenter* center = host.GetMessageCenter();
  EXPECT_EQ(center->GetChatDisplay()->IsLocked(), 1);
  center->GetChatDisplay()->SetLarge(true);
  EXPECT_EQ(center->GetChatDisplay()->IsLarge(), 1);
  EXPECT_STREQ(center->GetSoulName(0x500000001), "战魂");
  // The request returns 0 and is still traced, with the id in decimal: 5 * 2^32 + 2 is
  // 21474836482.
  EXPECT_EQ(center->ResumeSoulById(0x500000002), 0);
  center->NotifyMapShown(-1);

  POINT at{8, 9};
  host.m_pResFactory->SetModelPart(1, 3, 5002, 7, 0);
  host.m_pResFactory->RenderPetModel(nullptr, &at, 0, 5);
  EXPECT_THAT(Lines(), ElementsAre("clickguard 1 1", "msgcenter resume 21474836482", "msgcenter mapshown -1",
                                   "preview model part 1 3 5002 7", "preview pet 5 render 8 9 0"));

  Set("autoplay.ready", "0");
  EXPECT_EQ(host.GetPacketHub()->StartAutoPlay(1), 0);
  const u8 block[] = {0x57, 0x10};
  EXPECT_EQ(host.GetPacketHub()->Relay(1, block, 2), 1);
  // The block is traced as hex after the relay's first argument.
  EXPECT_EQ(Lines().back(), "relay 1 5710");
}

}  // namespace

namespace {

TEST_F(CharacterStateTest, KeyboardLayoutsAreTheOnesSetTheFirstActiveWithTheirDescriptions) {
  Set("keyboard.layouts", "0x04090409 0xE0210804 \"微软拼音\"");
  HKL layouts[4] = {};
  ASSERT_EQ(GetKeyboardLayoutList(4, layouts), 2);
  // Compared at pointer width: the value has its top bit set, and a sign-extended handle would be
  // 0xFFFFFFFFE0210804 in 64 bits.
  EXPECT_EQ(uintptr_t(layouts[1]), 0xE0210804u);
  EXPECT_EQ(GetKeyboardLayout(0), layouts[0]);
  char text[32] = {};
  // A layout without a description gives length 0; the other gives its length in bytes without the
  // terminator.
  EXPECT_EQ(ImmGetDescriptionA(layouts[0], text, sizeof text), 0u);
  EXPECT_EQ(ImmGetDescriptionA(layouts[1], text, sizeof text), strlen("微软拼音"));
  EXPECT_STREQ(text, "微软拼音");
  // A description belongs to the layout before it, so it can neither come first nor follow another
  // description.
  EXPECT_TRUE(Refused("keyboard.layouts", "\"微软拼音\" 0x04090409"));
  EXPECT_TRUE(Refused("keyboard.layouts", "0x04090409 \"甲\" \"乙\""));
}

}  // namespace
