// The item side of the stand-in's game state: containers tell their windows and
// watchers, items move between containers, records come through one reused buffer,
// work skills and the word filter answer as the module expects.
#include <cstring>

#include "platform/host/Hex.h"
#include "platform/host/StandInItemServices.h"
#include "tests/platform/host/HostFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps every window event 0 with the cells it carried.
class CCellEvents final : public CNullVaskel {
 public:
  int SendEvent(int wnd, int e, int p1, int p2) override {
    const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
    std::string text = std::to_string(wnd) + ":" + std::to_string(e);
    for (int i = 0; e == 0 && i < p2; ++i) text += " " + std::to_string(cells[i]);
    events.push_back(text);
    if (detachOnEvent) detachOnEvent->DetachWindow(wnd);
    return 1;
  }
  void Release() override {}

  std::vector<std::string> events;
  IItemContainer* detachOnEvent = nullptr;
};

class CWatcher final : public IUpdateListener {
 public:
  void OnUpdate(IUpdateEvent* e) override {
    heard.push_back(std::to_string(e->GetMsgId()) + "/" + std::to_string(e->GetKind()));
    source = e->GetSource();
  }
  std::vector<std::string> heard;
  const void* source = nullptr;
};

// A put check: answers as told and keeps each question it was asked.
class CPutCheck final : public INotifyListener {
 public:
  explicit CPutCheck(int answer) : m_answer(answer) {}
  int OnNotify(INotifyEvent* e) override {
    int size = 0;
    const u8* data = static_cast<const u8*>(e->GetData(&size));
    asked.push_back(std::to_string(e->GetMsgId()) + ":" + ToHex(data, size_t(size)));
    return m_answer;
  }
  std::vector<std::string> asked;

 private:
  int m_answer;
};

class ItemStateTest : public HostTest {
 protected:
  ItemStateTest() { host.AttachModule(&module); }
  // The module goes before the host would release it.
  ~ItemStateTest() override { host.StopModule(nullptr); }

  IItemContainer* Bag() {
    return static_cast<IBagData*>(host.m_pGameData->GetService(DATA_BAGS))->GetPackage();
  }

  CCellEvents module;
};

TEST_F(ItemStateTest, AContainerTellsItsWindowsAndWatchersUntilTheyLeave) {
  IItemContainer* bag = Bag();
  CWatcher watcher, elsewhere;
  host.m_pMsgRegistry->RegisterUpdateListener(&watcher, 1, 7, bag, "bag");
  host.m_pMsgRegistry->RegisterUpdateListener(&elsewhere, 1, 7, &watcher, "another source");
  EXPECT_EQ(bag->AttachWindow(90), 1);
  EXPECT_EQ(bag->AttachWindow(115), 1);
  EXPECT_EQ(bag->AttachWindow(90), 0) << "a window is attached once";

  Set("bag", "3 500 2");
  EXPECT_THAT(module.events, ElementsAre("90:0 3", "115:0 3"));
  EXPECT_THAT(watcher.heard, ElementsAre("1/7"));
  EXPECT_EQ(watcher.source, bag);
  EXPECT_THAT(elsewhere.heard, IsEmpty());

  EXPECT_EQ(bag->DetachWindow(115), 1);
  host.m_pMsgRegistry->UnregisterUpdateListener(&watcher, 1, 7, bag);
  Set("bag", "3 0 0");
  EXPECT_THAT(module.events, ElementsAre("90:0 3", "115:0 3", "90:0 3"));
  EXPECT_EQ(watcher.heard.size(), 1u);
  EXPECT_EQ(bag->GetItem(3), nullptr);
}

TEST_F(ItemStateTest, AWindowMayDetachWhileItIsTold) {
  IItemContainer* bag = Bag();
  bag->AttachWindow(90);
  bag->AttachWindow(115);
  module.detachOnEvent = bag;
  Set("bag", "0 500 1");
  Set("bag", "1 500 1");
  EXPECT_THAT(module.events, ElementsAre("90:0 0", "115:0 0"));
}

TEST_F(ItemStateTest, PuttingAnItemMovesItAndTellsBothContainers) {
  Set("bag", "0 500 5 77");
  Set("package", "40 2");
  IItemContainer* bag = Bag();
  IItemContainer* box = host.GetPackageService()->GetPackage(40);
  ASSERT_NE(box, nullptr);
  box->AttachWindow(901);
  bag->AttachWindow(90);

  EXPECT_EQ(box->PutItem(bag->GetItem(0), -1, 2), 1);
  EXPECT_EQ(bag->GetItem(0)->GetCount(), 3);
  ASSERT_NE(box->GetItem(0), nullptr);
  EXPECT_EQ(box->GetItem(0)->GetCount(), 2);
  EXPECT_EQ(box->GetItem(0)->GetContainer(), box);
  EXPECT_EQ(box->FindItem(77, 0), box->GetItem(0));

  EXPECT_EQ(box->PutItem(bag->GetItem(0), 0, 0), 0) << "count 0: no units";
  EXPECT_EQ(bag->GetItem(0)->GetCount(), 3);
  EXPECT_EQ(box->PutItem(bag->GetItem(0), 0, -1), 1) << "a negative count: the whole entry, onto its own kind";
  EXPECT_EQ(bag->GetItem(0), nullptr);
  EXPECT_EQ(box->GetItem(0)->GetCount(), 5);
  EXPECT_THAT(module.events, ElementsAre("90:0 0", "901:0 0", "90:0 0", "901:0 0"));

  Set("bag", "1 600 1");
  EXPECT_EQ(box->CanAccept(bag->GetItem(1), 0), 0) << "another kind of item in the cell";
  EXPECT_EQ(box->PutItem(bag->GetItem(1), 0, 1), 0);
  EXPECT_EQ(box->PutItem(bag->GetItem(1), -1, 1), 1);
  EXPECT_EQ(box->PutItem(bag->GetItem(2), -1, 1), 0) << "an empty cell holds nothing to put";
  EXPECT_EQ(box->GetItemCount(), 2);
}

TEST_F(ItemStateTest, APutCheckAnsweringZeroKeepsTheItemOut) {
  Set("bag", "0 500 5 0x200000077");
  Set("package", "40 3");
  IItemContainer* bag = Bag();
  IItemContainer* box = host.GetPackageService()->GetPackage(40);
  box->AttachWindow(901);
  CPutCheck refuse(0);
  host.m_pMsgRegistry->RegisterNotifyListener(&refuse, 0, 7, box, "check");

  EXPECT_EQ(box->PutItem(bag->GetItem(0), 2, 5), 0);
  // 8 zero bytes, the object id, the cell, 4 zero bytes
  EXPECT_THAT(refuse.asked, ElementsAre("0:0000000000000000" "7700000002000000" "02000000" "00000000"));
  EXPECT_EQ(box->GetItem(2), nullptr);
  ASSERT_NE(bag->GetItem(0), nullptr);
  EXPECT_EQ(bag->GetItem(0)->GetCount(), 5);
  EXPECT_THAT(module.events, IsEmpty()) << "nothing changed";

  EXPECT_EQ(box->PutItem(bag->GetItem(0), -1, 5), 0);
  EXPECT_EQ(refuse.asked.back(), "0:0000000000000000770000000200000000000000" "00000000")
      << "the first free cell is the one asked about";
  host.m_pMsgRegistry->UnregisterNotifyListener(&refuse, 0, 7, box);
}

TEST_F(ItemStateTest, AnItemGoesInUnlessAPutCheckOfThatContainerRefuses) {
  struct Case {
    const char* what;
    bool listens;
    u16 notice;
    int kind;
    bool onOtherContainer;
    int answer;
    bool alsoNotice3;
    size_t asked;
  };
  const Case cases[] = {
      {"no listener", false, 0, 7, false, 1, false, 0},
      {"notice 0 answering 1", true, 0, 7, false, 1, false, 1},
      {"notice 3 answering 1", true, 3, 7, false, 1, false, 1},
      {"registered for 0 and 3: asked once", true, 0, 7, false, 1, true, 1},
      {"another container's check", true, 0, 7, true, 0, false, 0},
      {"another kind", true, 0, 11, false, 0, false, 0},
      {"another notice", true, 1, 7, false, 0, false, 0},
  };
  Set("package", "40 2");
  Set("package", "41 2");
  IItemContainer* box = host.GetPackageService()->GetPackage(40);
  IItemContainer* other = host.GetPackageService()->GetPackage(41);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set("bag", "0 500 1 77");
    Set("package.cell", "40 0 0 0");
    CPutCheck check(c.answer);
    IItemContainer* source = c.onOtherContainer ? other : box;
    if (c.listens) host.m_pMsgRegistry->RegisterNotifyListener(&check, c.notice, c.kind, source, "check");
    if (c.alsoNotice3) host.m_pMsgRegistry->RegisterNotifyListener(&check, 3, 7, source, "check");

    EXPECT_EQ(box->PutItem(Bag()->GetItem(0), 0, 1), 1);
    ASSERT_NE(box->GetItem(0), nullptr);
    EXPECT_EQ(box->GetItem(0)->GetObjectId(), 77u);
    EXPECT_EQ(Bag()->GetItem(0), nullptr);
    EXPECT_EQ(check.asked.size(), c.asked);
    host.m_pMsgRegistry->UnregisterNotifyListener(&check, c.notice, c.kind, source);
    host.m_pMsgRegistry->UnregisterNotifyListener(&check, 3, 7, source);
  }
}

TEST_F(ItemStateTest, APutCheckThatEmptiesTheSourceCellLeavesNothingToMove) {
  // The stand-in must not move an entry a listener took away meanwhile.
  Set("bag", "0 500 2 77");
  Set("package", "40 2");
  IItemContainer* box = host.GetPackageService()->GetPackage(40);
  struct CTaker final : INotifyListener {
    CStandInHost* host;
    int OnNotify(INotifyEvent*) override {
      std::string error;
      host->SetState("bag", "0 0 0", &error);
      return 1;
    }
  } taker;
  taker.host = &host;
  host.m_pMsgRegistry->RegisterNotifyListener(&taker, 0, 7, box, "taker");
  EXPECT_EQ(box->PutItem(Bag()->GetItem(0), 0, 2), 0);
  EXPECT_EQ(box->GetItem(0), nullptr);
  host.m_pMsgRegistry->UnregisterNotifyListener(&taker, 0, 7, box);
}

TEST_F(ItemStateTest, PutKeysOfferTheObjectsBagItemAsADropAndRecordTheAnswer) {
  Set("bag", "4 500 3 77");
  Set("bag", "5 600 1 78");
  Set("package", "40 2");
  Set("workskill", "5 cells=1");
  IItemContainer* box = host.GetPackageService()->GetPackage(40);
  CPutCheck refuse(0);
  host.m_pMsgRegistry->RegisterNotifyListener(&refuse, 0, 7, box, "check");

  Set("package.put", "40 1 77");
  EXPECT_EQ(refuse.asked.size(), 1u);
  EXPECT_EQ(box->GetItem(1), nullptr);
  host.m_pMsgRegistry->UnregisterNotifyListener(&refuse, 0, 7, box);
  Set("package.put", "40 1 77");
  ASSERT_NE(box->GetItem(1), nullptr);
  EXPECT_EQ(box->GetItem(1)->GetCount(), 3) << "the whole entry, as a drop moves it";
  EXPECT_EQ(Bag()->GetItem(4), nullptr);
  Set("package.put", "40 1 78");  // another kind of item in the cell
  Set("package.put", "40 5 78");  // no such cell
  Set("workskill.put", "5 0 78");

  IWorkSkill* skill = static_cast<IWorkSkillData*>(host.m_pGameData->GetService(DATA_WORKSKILLS))->GetWorkSkill(5);
  ASSERT_NE(skill->GetContainer()->GetItem(0), nullptr);
  EXPECT_EQ(skill->GetContainer()->GetItem(0)->GetObjectId(), 78u);
  EXPECT_THAT(Lines(), ElementsAre("registry register notify 0x0000 7 object check", "move 40 0x4d 1 3",
                                   "put 40 1 refused", "registry unregister notify 0x0000 7 object",
                                   "move 40 0x4d 1 3", "put 40 1 accepted",
                                   "put 40 1 refused", "put 40 5 refused", "move 0 0x4e 0 1",
                                   "put workskill 5 0 accepted"));

  EXPECT_TRUE(Refused("package.put", "40 0 78")) << "no longer in the bag";
  EXPECT_TRUE(Refused("package.put", "41 0 77")) << "no such package";
  EXPECT_TRUE(Refused("workskill.put", "6 0 77")) << "no such work skill";
  EXPECT_TRUE(Refused("package.put", "40 -1 77"));
  EXPECT_TRUE(Refused("package.put", "40 0 none"));
}

TEST_F(ItemStateTest, MadePackagesTakeTheirDescriptionWholeAndLeaveOnRelease) {
  IPackageService* packages = host.GetPackageService();
  CPackageDesc desc;
  desc.dwPackageId = 13;
  desc.dwCellCount = 12;
  EXPECT_EQ(packages->CreatePackage(&desc, 16), nullptr);
  EXPECT_EQ(packages->CreatePackage(nullptr, 20), nullptr);
  IItemContainer* made = packages->CreatePackage(&desc, sizeof desc);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetCellCount(), 12);
  EXPECT_EQ(made->GetId(), 13u);
  EXPECT_EQ(packages->GetPackage(13), made);
  made->Release();
  EXPECT_EQ(packages->GetPackage(13), nullptr);
  EXPECT_EQ(packages->GetPackage(1), Bag()) << "the main bag is package 1";
}

TEST_F(ItemStateTest, RecordsComeThroughOneBufferThatTheNextLookupOverwrites) {
  Set("item", "1036 \"玉玺\" 1 36");
  Set("equip", "1036 official=4");
  IDataCenter* dc = host.m_pDataCenter;
  const SItemDef* item = dc->GetItemDef(1036);
  EXPECT_EQ(item->subType, 36);
  const SEquipDef* equip = dc->GetEquipDef(1036, 0);
  EXPECT_EQ(static_cast<const void*>(item), static_cast<const void*>(equip));
  EXPECT_EQ(equip->officialReq, 4);
  EXPECT_EQ(dc->GetItemDef(9999)->id, 0) << "an unknown item is all zero, never null";

  Set("record", "GetMapDef 7 0102030405");
  Set("record", "GetInlayFeeDef 1 30 aabb");
  const u8* map = static_cast<const u8*>(dc->GetMapDef(7));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map[4], 0x05);
  const u8* fee = static_cast<const u8*>(dc->GetInlayFeeDef(1, 30));
  EXPECT_EQ(fee, map);
  EXPECT_EQ(fee[0], 0xaa);
  EXPECT_EQ(fee[2], 0) << "the previous record's tail is not left behind";
  EXPECT_EQ(dc->GetMapDef(8), nullptr);

  Set("helper.record", "GetItemFeeDef 500 " + std::string(128, '1'));
  const u8* helper = static_cast<const u8*>(host.GetClientHelper()->GetItemFeeDef(500));
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper[63], 0x11);
  EXPECT_TRUE(Refused("record", "GetMapDef 7 0g"));
  EXPECT_TRUE(Refused("record", "GetMapDef"));
}

TEST_F(ItemStateTest, WorkSkillsAnswerFromStateAndTraceWhatTheModuleAsks) {
  Set("workskill", "76 level=5 prof=300 next=-1 fee=1200 title=\"宗师\" cells=4");
  Set("workskill.cell", "76 2 500 1");
  auto* skills = static_cast<IWorkSkillData*>(host.m_pGameData->GetService(DATA_WORKSKILLS));
  ASSERT_NE(skills, nullptr);
  EXPECT_EQ(skills->GetWorkSkill(81), nullptr);
  IWorkSkill* skill = skills->GetWorkSkill(76);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->GetLevel(), 5);
  EXPECT_EQ(skill->GetNextProficiency(), -1);
  EXPECT_STREQ(skill->GetTitle(), "宗师");
  EXPECT_EQ(skill->GetContainer()->GetItem(2)->GetTypeId(), 500);

  u32 fee = 0;
  EXPECT_EQ(skill->Control(0, intptr_t(&fee), 0), 1);
  EXPECT_EQ(fee, 1200u);
  const u8 request[] = {1, 2, 0xff};
  EXPECT_EQ(skill->Request(request, sizeof request), 1);
  skills->RequestService(5, 1, 76);
  EXPECT_THAT(Lines(), ElementsAre("workskill 76 control 0 " + std::to_string(intptr_t(&fee)) + " 0",
                                   "workskill 76 request 0102ff", "workskill service 76 4294967301"));

  Set("helper.checker", "76 0");
  EXPECT_EQ(host.GetClientHelper()->GetServiceChecker(76)->CheckItems(skill->GetContainer(), 3, nullptr, 0), 0);
  EXPECT_EQ(host.GetClientHelper()->GetServiceChecker(77), nullptr);
  EXPECT_TRUE(Refused("workskill", "76 grade=1"));
  EXPECT_TRUE(Refused("workskill.cell", "99 0 500 1"));
}

TEST_F(ItemStateTest, TheWordFilterMatchesWholeCharactersAndCutsNoneInHalf) {
  Set("wordfilter", "\"坏\" ab");
  IWordFilter* filter = host.GetWordFilter();
  char out[64];
  EXPECT_EQ(filter->HasForbiddenWords("好坏xaby", out, sizeof out, 0), 1);
  EXPECT_STREQ(out, "好**x**y");
  // "坏" is bb b5: here the tail of b0 bb and the head of b5 a1, no "坏" at all.
  const char straddling[] = {'\xb0', '\xbb', '\xb5', '\xa1', 0};
  EXPECT_EQ(filter->HasForbiddenWords(straddling, nullptr, 0, 0), 0);
  char small[4];
  EXPECT_EQ(filter->HasForbiddenWords("好好", small, sizeof small, 0), 0);
  EXPECT_STREQ(small, "好") << "the second character does not fit whole";
}

TEST_F(ItemStateTest, AnItemCarriesOnlyThePartsThatWereSet) {
  Set("object", "51 4 type=700 equip=1");
  Set("object.part", "51 metasoul stage=2 prop.3=40 slot.1=7:\"火\"");
  Set("object.part", "51 engraving text=\"刻\"");
  IGameObject* item = host.m_pObjects->GetObjectTable()->Find(51, 0);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->GetMetasoul(), nullptr);
  EXPECT_EQ(item->GetMetasoul()->GetStage(), 2);
  EXPECT_EQ(item->GetMetasoul()->GetProp(3), 40);
  EXPECT_EQ(item->GetMetasoul()->GetProp(4), 0);
  ASSERT_NE(item->GetMetasoul()->GetSlot(1), nullptr);
  EXPECT_EQ(item->GetMetasoul()->GetSlot(1)->GetCode(), 7);
  EXPECT_STREQ(item->GetMetasoul()->GetSlot(1)->GetName(), "火");
  EXPECT_EQ(item->GetMetasoul()->GetSlot(0), nullptr);
  EXPECT_STREQ(item->GetEngraving()->GetText(), "刻");
  EXPECT_EQ(item->GetHorseData(), nullptr);
  EXPECT_TRUE(Refused("object.part", "51 wings level=1"));
  EXPECT_TRUE(Refused("object.part", "52 growth level=1")) << "no such object";
}

TEST_F(ItemStateTest, ItemUseAndSkillTextsAnswerWhatWasSet) {
  Set("bag", "0 500 1 9");
  Set("itemuse.refuse", "11");
  Set("skilltext", "12 \"治疗\"");
  Set("skilleffect", "5 3 40");
  IItemUseService* use = host.GetItemUseService();
  EXPECT_EQ(use->CanUse(9, 0, 10001, 0, 0), 1);
  EXPECT_EQ(use->Use(9, 0, 10001, 0, u32(-3 & 0xFFFF) | 40u << 16), 1);
  EXPECT_EQ(use->CanUse(11, 0, 10001, 0, 0), 0);
  EXPECT_THAT(Lines(), ElementsAre("useitem 9 -3 40"));
  EXPECT_STREQ(host.GetSkillText()->GetText(12), "治疗");
  EXPECT_EQ(host.GetSkillText()->GetText(13), nullptr);
  EXPECT_EQ(host.GetSkillText()->GetEffectValue(5), 40);
}

}  // namespace
