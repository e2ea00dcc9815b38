// The character side of the stand-in game state: what an actor of the object table
// shows beyond an item (display name, portrait, player id, sub-kind, model, parts),
// the player's name plate and map data, the war souls of data object 28, mounts and
// the riding object. What the module asks of a model, the name plate, the map data,
// mounts and riding becomes trace records ("model …", "nameplate …", "mapdata …",
// "mount …", "riding …").
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"
#include "platform/host/RecordingService.h"
#include "platform/host/Trace.h"

class CStandInContainer;

// "model ACTOR shown|state|clear|label …".
class CStandInModel final : public IGameModel, public CRecordingService {
 public:
  CStandInModel(u64 actorId, CTrace* trace) : CRecordingService("model", trace), m_actorId(actorId) {}
  void SetShown(int shown) override;
  void SetState(int state) override;
  void ClearState(int state) override;
  // "model ACTOR label KIND \"TEXT\" V1 V2 V3" (the three values the labels carry).
  void SetLabel(int kind, const char* text, const int* values) override;

  int m_shown = 1;
  std::vector<int> m_states;  // set, in order
  std::string m_label;        // the last label's text

 private:
  void Tell(const std::string& what) const { Record(std::to_string(m_actorId) + " " + what); }
  u64 m_actorId;
};

class CStandInObjectPart final : public IGameObjectPart {
 public:
  int GetValue(int index) override;
  std::map<int, int> m_values;  // absent: 0
};

// What an object answers as a character; its object reads it.
struct CStandInActorSide {
  std::string displayName;  // empty: the object's name
  IBitmap* portrait = nullptr;  // not owned
  int summonedSoul = 0;
  bool hasPlayerId = false;
  u32 playerId = 0;  // the object id's low half unless set
  int npcKey = 0;
  int advanced = 0;
  int protectState = 0;
  int interactAnswer = 0;
  int interactions = 0;
  std::vector<i32> petProps;  // what GetPetProps answers; none while empty
  std::unique_ptr<CStandInModel> model;
  std::map<int, CStandInObjectPart> parts;

  IGameObjectPart* Part(int index);
};

// "nameplate LINE FLAG TEXT".
class CStandInNamePlate final : public INamePlate, public CRecordingService {
 public:
  explicit CStandInNamePlate(CTrace* trace) : CRecordingService("nameplate", trace) {}
  void SetLine(int line, const char* text, int flag) override;
  std::map<int, std::string> m_lines;
};

// "mapdata CODE ARG VALUE"; answers what tests set for the code (0 unless set).
class CStandInMapData final : public IMapData, public CRecordingService {
 public:
  explicit CStandInMapData(CTrace* trace) : CRecordingService("mapdata", trace) {}
  int Command(int code, intptr_t arg, int value) override;
  std::map<int, int> m_answers;
};

// The war-soul face of data object 28: souls by object key, the current and the main
// one, and the soul id of another actor's service.
class CStandInWarSouls final : public IWarSoulService {
 public:
  u64 GetSoulId() override { return m_soulId; }
  const SGuid* GetCurrentKey() override { return m_hasCurrent ? &m_current : nullptr; }
  int HasSoul(const SGuid* key) override { return Find(key) ? 1 : 0; }
  // The soul's record bytes; null for an unknown key.
  const void* GetSoul(const SGuid* key) override;
  const SGuid* GetMainSoulKey() override { return m_hasMain ? &m_main : nullptr; }

  struct SoulEntry {
    SGuid key;
    std::vector<u8> record;
  };
  std::vector<SoulEntry> m_souls;
  u64 m_soulId = ~u64(0);
  bool m_hasCurrent = false;
  SGuid m_current;
  bool m_hasMain = false;
  SGuid m_main;

 private:
  const SoulEntry* Find(const SGuid* key) const;
};

// What the pet data does beyond its keys and infos: pet records, summoning,
// recalling and releasing ("pet summon KEY", "pet recall KEY", "pet release KEY",
// "pet quick KEY"), the quick-summon key and the pets' equipment (13 cells each).
struct CStandInPetActions : CRecordingService {
  CStandInPetActions();
  ~CStandInPetActions();
  CStandInPetActions(const CStandInPetActions&) = delete;
  CStandInPetActions& operator=(const CStandInPetActions&) = delete;

  const void* Find(const SGuid* key) const;  // the pet's record; null for an unknown key
  // Each answers m_answer (summoning: the pet's own answer when one is set); 0 for no key.
  int Summon(const SGuid* key);
  int Recall(const SGuid* key);
  int Release(const SGuid* key);
  int SetQuick(const SGuid* key);
  const SGuid* Quick() const { return m_hasQuick ? &m_quick : nullptr; }
  // The pet's equipment; made (empty) on first use when make is set, else null.
  CStandInContainer* Equipment(const SGuid* key, bool make);

  struct PetRecord {
    SGuid key;
    std::vector<u8> bytes;
  };
  std::vector<PetRecord> m_records;
  std::vector<std::pair<SGuid, std::unique_ptr<CStandInContainer>>> m_equipment;
  int m_answer = 1;  // of summoning, recalling, releasing and setting the quick-summon key
  std::map<std::string, int> m_summonAnswers;  // by the pet's key text
  bool m_hasQuick = false;
  SGuid m_quick;
};

// "a:b:c:d:e", as `set` keys write an object key.
std::string KeyText(const SGuid& key);

// A character's clan (another character's service 21) and the player's family (25).
class CStandInClan final : public IClanData {
 public:
  int IsMember() override { return m_member; }
  const char* GetName() override { return m_name.c_str(); }
  int m_member = 0;
  std::string m_name;
};

class CStandInFamily final : public IFamilyData {
 public:
  u32 GetFamilyId() override { return m_id; }
  const char* GetName() override { return m_name.c_str(); }
  int ShowOnNamePlate() override { return m_shown; }
  u32 m_id = 0;
  std::string m_name;
  int m_shown = 0;
};

// Data object 27.
class CStandInVip final : public IVipService {
 public:
  int IsVip() override { return m_vip; }
  int GetTokenLevel() override { return m_tokenLevel & 0xFF; }
  int m_vip = 0;
  int m_tokenLevel = 0;
};

// The names and descriptions of states by state id, which every state list shares,
// and the requests of a state list ("state request KIND ID"; answered 1, 0 for a
// block of another size than 8).
struct CStandInStateTexts {
  static const char* Name(const CStandInStateTexts* texts, const SStateEntry* entry);
  static const char* Desc(const CStandInStateTexts* texts, const SStateEntry* entry);
  static int Request(const CStandInStateTexts* texts, int kind, const u64* objectId, int size);

  std::map<int, std::string> names, descs;
  CTrace* trace = nullptr;

 private:
  static const char* Find(const std::map<int, std::string>* texts, const SStateEntry* entry);
};

class CStandInMountEntry final : public IMountEntry {
 public:
  int IsActive() override { return m_active; }
  u64 GetObjectId() override { return m_objectId; }
  u64 m_objectId = 0;
  int m_active = 0;
};

// Data object 36: the mount bag and the list of mounts.
class CStandInMountData final : public IMountData, public IMountList {
 public:
  explicit CStandInMountData(IItemContainer* bag) : m_pBag(bag) {}
  IItemContainer* GetPackage() override { return m_pBag; }
  int GetOpenCellCount() override { return m_pBag ? m_pBag->GetCellCount() : 0; }
  IMountList* GetMountList() override { return this; }
  // The count a test set for the type (`mount.count`), else the mount bag's sum.
  int GetItemCount(int itemTypeId) override;
  int GetCount() override { return int(m_entries.size()); }
  IMountEntry* GetEntry(int index) override;

  std::vector<std::unique_ptr<CStandInMountEntry>> m_entries;
  std::map<int, int> m_counts;

 private:
  IItemContainer* m_pBag;
};

// The mount service: "mount check|use MOUNT PLAYER X Y"; the answers tests set.
class CStandInMountService final : public IMountService, public CRecordingService {
 public:
  explicit CStandInMountService(CTrace* trace) : CRecordingService("mount", trace) {}
  int CheckUse(u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh, const SHostPos* pos) override;
  int Use(u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh, const SHostPos* pos) override;

  int m_checkAnswer = 1;
  int m_useAnswer = 1;

 private:
  int Ask(const char* what, u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh, const SHostPos* pos,
           int answer);
};

// Data object 23: "riding MOUNT" when the module sets the riding mount.
class CStandInRiding final : public IRidingData, public CRecordingService {
 public:
  explicit CStandInRiding(CTrace* trace) : CRecordingService("riding", trace) {}
  int IsRidingActive() override { return m_active; }
  int SetRidingMount(u32 idLow, u32 idHigh) override;
  int m_active = 0;
  u64 m_mount = ~u64(0);
};
