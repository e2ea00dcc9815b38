#include "platform/host/StandInCharacterState.h"

#include <cstring>

#include "platform/host/Hex.h"
#include "platform/host/StandInHost.h"
#include "platform/host/StateArgs.h"
#include "platform/win32/Win32Host.h"

namespace {

// Text into a field of size bytes, ending within it.
bool PutText(char* field, size_t size, const std::string& text) {
  // Text as long as the field is refused, which leaves a byte for the end: a field of 64 takes at
  // most 63 characters. No terminator is written, so the caller must pass a zeroed field.
  if (text.size() >= size) return false;
  memcpy(field, text.data(), text.size());
  return true;
}

// Copies the record's memory as it lies, padding included, so it fits only plain structs without
// owned pointers. The reader sees the same layout the struct has here.
template <class Record>
std::vector<u8> RecordBytes(const Record& record) {
  const u8* bytes = reinterpret_cast<const u8*>(&record);
  return std::vector<u8>(bytes, bytes + sizeof record);
}

bool WordHex(const Args& a, size_t i, std::vector<u8>* out) { return i < a.Count() && ParseHex(a.words[i], out); }

// An integer named value into a map entry, when given.
template <class K>
bool OptEntry(Args& a, const std::string& name, std::map<K, int>* values, K key) {
  // Returns before the map is touched, because operator[] would create an entry of 0, and an entry
  // of 0 is not the same as none.
  if (!a.Has(name)) return true;
  return OptInt(a, name, &(*values)[key]);
}

// "ID SKILL …": a list of skill ids under a key.
bool SkillList(Args& a, std::map<int, std::vector<int>>* lists) {
  // The list is built aside and stored when every word has parsed, so a bad word leaves the old
  // list in place. "7 1 2" puts 1 and 2 under 7; "7" alone stores an empty list.
  int key;
  if (a.Count() < 1 || !WordInt(a, 0, &key)) return false;
  std::vector<int> list;
  for (size_t i = 1; i < a.Count(); ++i) {
    int id;
    if (!WordInt(a, i, &id)) return false;
    list.push_back(id);
  }
  (*lists)[key] = std::move(list);
  return true;
}

// "ID LEVEL TEXT": a text under (level << 16) | id.
bool SkillText(Args& a, std::map<u32, std::string>* texts) {
  // Id 5 at level 2 is filed under 2 * 65536 + 5 = 131077. The id is cut to 16 bits so that a
  // large or negative one cannot spill into the level half.
  int id, level;
  if (a.Count() != 3 || !WordInt(a, 0, &id) || !WordInt(a, 1, &level)) return false;
  (*texts)[u32(level) << 16 | u16(id)] = a.words[2];
  return true;
}

// "CODE [HEX]": an event's code and its bytes.
bool CodeAndBytes(const Args& a, int* code, std::vector<u8>* data) {
  // Without a second word the data is left as it was, so callers pass an empty vector to get no
  // bytes.
  return a.Count() >= 1 && a.Count() <= 2 && WordInt(a, 0, code) && (a.Count() == 1 || WordHex(a, 1, data));
}

// A setter of one integer member.
CStandInHost::StateSetter OneInt(int* target) {
  // The setter keeps the bare pointer and writes through it each time the key is applied, so the
  // target must be a member that lives as long as the key, not a local.
  return With([target](Args& a) { return a.Count() == 1 && WordInt(a, 0, target); });
}

}  // namespace

// The trace reaches some services through their constructors and the others through m_pTrace in
// the body. The game state's own services get theirs in Attach, when the host is known.
CStandInCharacterState::CStandInCharacterState(const CStandInTimers* clock, CTrace* trace)
    : m_coolDown(clock), m_namePlate(trace), m_mapData(trace), m_mountService(trace), m_riding(trace) {
  m_battleTeam.m_pTrace = trace;
  m_teacher.m_pTrace = trace;
  m_clickGuard.m_pTrace = trace;
  m_accountAuth.m_pTrace = trace;
}

// Enters addresses of this object's members in the host's tables. Nothing is copied, so a value
// that a key changes later is what the module reads on its next call, and this object must not
// move after this point.
void CStandInCharacterState::Attach(CStandInHost* host) {
  // Set before the Register calls below, since each of them takes the host from this member.
  m_pHost = host;
  host->m_answers.clickGuard = &m_clickGuard;
  host->m_answers.accountAuth = &m_accountAuth;
  host->m_answers.battleTeam = &m_battleTeam;
  host->m_answers.skillModifier = &m_skillModifier;
  host->m_answers.mounts = &m_mountService;
  host->m_gameState.m_team.m_pTrace = &host->m_trace;
  host->m_worldMap.m_pTrace = &host->m_trace;
  host->m_resFactory.m_pTrace = &host->m_trace;

  CStandInGameData& data = host->m_gameData;
  // These slots belong to the player's data object. Other objects have service slots of their own,
  // which the actor keys fill; the cool-down option of "actor.side" copies this entry into such a
  // slot.
  data.m_services[DATA_COOLDOWN] = &m_coolDown;
  data.m_services[DATA_RIDING] = &m_riding;
  data.m_services[DATA_MOUNTS] = &m_mountData;
  data.m_services[DATA_FAMILY] = &m_family;
  data.m_services[DATA_VIP] = &m_vip;
  data.m_pNamePlate = &m_namePlate;
  data.m_pMapData = &m_mapData;

  host->m_gameState.m_skills.m_more.m_pTrace = &host->m_trace;
  host->m_gameState.m_pets.m_more.m_pTrace = &host->m_trace;
  m_stateTexts.trace = &host->m_trace;
  // The player's state list reads the same texts as the lists that "actor.state" makes, so a
  // single "state.text" serves them all.
  host->m_gameState.m_states.m_pTexts = &m_stateTexts;
  RegisterPlayerKeys();
  RegisterSkillKeys();
  RegisterActorKeys();
  RegisterSocialKeys();
  RegisterServiceKeys();
}

// Registers the keys for the player, the maps and the cool-downs. Most write straight into the
// host's game data; the map and territory keys build a whole record and file it in the data
// center.
void CStandInCharacterState::RegisterPlayerKeys() {
  CStandInHost* host = m_pHost;
  // The setters capture this name by reference, which is sound after the method returns because it
  // stands for a member of the host and not for a local object.
  CStandInGameData& data = host->m_gameData;

  host->AddStateKey("player.pos", With([&data](Args& a) {
                      int x, y;
                      // A value that changes when cut to 16 bits is out of range: 32767 passes,
                      // while 40000 would turn into -25536 and is refused.
                      if (a.Count() != 2 || !WordInt(a, 0, &x) || !WordInt(a, 1, &y) || x != int16_t(x) ||
                          y != int16_t(y))
                        return false;
                      data.m_pos = SHostPos{int16_t(x), int16_t(y)};
                      return true;
                    }));
  host->AddStateKey("player.dead", OneInt(&data.m_dead));
  host->AddStateKey("player.advanced", OneInt(&data.m_advanced));
  host->AddStateKey("player.number", OneInt(&data.m_characterNumber));
  host->AddStateKey("player.portrait", With([host, &data](Args& a) {
                      int icon;
                      if (a.Count() != 1 || !WordInt(a, 0, &icon)) return false;
                      // The image must already be in the resource factory under 17 and this
                      // number. An unknown one refuses the line and keeps the portrait set before.
                      auto it = host->m_resFactory.m_images.find({17, icon});
                      if (it == host->m_resFactory.m_images.end()) return false;
                      data.m_pPortrait = it->second;
                      return true;
                    }));
  host->AddStateKey("player.clantotem", With([&data](Args& a) {
                      if (a.Count() != 8) return false;
                      // Each number goes into its place as soon as it parses, so a refused line
                      // has already replaced the numbers before the bad word.
                      for (size_t i = 0; i < 8; ++i) {
                        if (!WordInt(a, i, &data.m_clanTotem[i])) return false;
                      }
                      return true;
                    }));
  host->AddStateKey("map.loadstate", With([&data](Args& a) {
                      int v;
                      if (a.Count() != 1 || !WordInt(a, 0, &v)) return false;
                      // The number is read as signed and stored unsigned, so -1 becomes
                      // 0xFFFFFFFF.
                      data.m_mapLoadState = u32(v);
                      return true;
                    }));
  host->AddStateKey("mapdata", With([this](Args& a) {
                      int code, answer;
                      if (a.Count() != 2 || !WordInt(a, 0, &code) || !WordInt(a, 1, &answer)) return false;
                      // Replaces an earlier answer for the code. Codes without an entry are
                      // answered 0 by CStandInMapData::Command.
                      m_mapData.m_answers[code] = answer;
                      return true;
                    }));
  host->AddStateKey("pending", With([&data](Args& a) {
                      int kind, v;
                      if (a.Count() != 2 || !WordInt(a, 0, &kind) || !WordInt(a, 1, &v)) return false;
                      data.m_pending[kind] = v;
                      return true;
                    }));
  host->AddStateKey("tasklist", With([&data](Args& a) { return a.Count() == 1 && WordHex(a, 0, &data.m_taskList); }));

  // Map definitions and territories, laid out where the windows read them.
  host->AddStateKey("mapdef", With([host](Args& a) {
                      int id, sound = 0, width = 0, height = 0, noMarkers = 0;
                      // Zeroed because the option may be missing and the whole array is copied
                      // into the record below.
                      char picture[260] = {};
                      if (a.Count() != 2 || !WordInt(a, 0, &id) || !OptInt(a, "sound", &sound) ||
                          !OptInt(a, "w", &width) || !OptInt(a, "h", &height) || !OptInt(a, "nomarkers", &noMarkers) ||
                          !OptText(a, "pic", picture, sizeof picture))
                        return false;
                      // The braces zero the record. PutText relies on this for the end of the
                      // name, and fields that no option sets read as 0.
                      SMapDef def{};
                      if (!PutText(def.name, 64, a.words[1])) return false;
                      def.soundId = u32(sound);
                      def.width = u32(width);
                      def.height = u32(height);
                      def.noMarkers = u32(noMarkers);
                      memcpy(def.picture, picture, sizeof picture);
                      // The record is filed under the name of the query and its argument, so a
                      // later "mapdef" line has to use the same id to address the same record.
                      host->m_gameState.m_dataCenter.m_records.Set("GetMapDef", {id}, RecordBytes(def));
                      return true;
                    }));
  host->AddStateKey("territory", With([host](Args& a) {
                      int id, level = 0, x = 0, y = 0, enter1 = 0, enter2 = 0;
                      if (a.Count() != 2 || !WordInt(a, 0, &id) || !OptInt(a, "level", &level) ||
                          !OptInt(a, "x", &x) || !OptInt(a, "y", &y) || !OptInt(a, "enter1", &enter1) ||
                          !OptInt(a, "enter2", &enter2))
                        return false;
                      // Zeroed for the same reason as the map record: the name gets no terminator
                      // of its own, and a missing text or description must read as empty.
                      STerritoryDef def{};
                      if (!PutText(def.name, sizeof def.name, a.words[1])) return false;
                      if (!OptText(a, "text", def.text, sizeof def.text) || !OptText(a, "desc", def.desc, sizeof def.desc))
                        return false;
                      def.powerLevel = level;
                      def.x = x;
                      def.y = y;
                      // Named from 1 in the key but stored from 0, so enter1 is entry 0 and enter2
                      // is entry 1.
                      def.sideEntry[0] = enter1;
                      def.sideEntry[1] = enter2;
                      host->m_gameState.m_dataCenter.m_records.Set("GetTerritoryDef", {id}, RecordBytes(def));
                      return true;
                    }));

  // ---- cool-downs and the skill modifier ----
  host->AddStateKey("cooldown", With([this](Args& a) {
                      int kind, key, ms;
                      if (a.Count() != 3 || !WordInt(a, 0, &kind) || !WordInt(a, 1, &key) || !WordInt(a, 2, &ms))
                        return false;
                      m_coolDown.Start(kind, key, ms);
                      return true;
                    }));
  host->AddStateKey("cooldown.group", With([this](Args& a) {
                      int skill, group;
                      if (a.Count() != 2 || !WordInt(a, 0, &skill) || !WordInt(a, 1, &group)) return false;
                      // One group for each skill; setting the skill again moves it to the new
                      // group.
                      m_coolDown.m_groups[skill] = group;
                      return true;
                    }));
  host->AddStateKey("skillmodifier", With([this](Args& a) {
                      int kind, percent;
                      if (a.Count() != 2 || !WordInt(a, 0, &kind) || !WordInt(a, 1, &percent)) return false;
                      m_skillModifier.m_percent[kind] = percent;
                      return true;
                    }));
}

// Registers the keys for skills in two places: what the player's skill data answers, and the skill
// table that describes the skills themselves. The level keys expect their skill or group to be in
// the table already.
void CStandInCharacterState::RegisterSkillKeys() {
  CStandInHost* host = m_pHost;
  CStandInSkillDataState& data = host->m_gameState.m_skills.m_more;
  CStandInSkillTable& table = host->m_gameState.m_skillTable;

  host->AddStateKey("skills", With([&data](Args& a) {
                      if (const std::string* message = a.Named("message")) data.checkMessage = *message;
                      // No plain words are allowed here. The options are stored from left to right
                      // and the first bad one ends the chain, leaving those before it set and
                      // those after it unread.
                      return a.Count() == 0 && OptInt(a, "startpage", &data.startPage) &&
                             OptInt(a, "points", &data.v2Points) && OptInt(a, "genius", &data.spentGenius) &&
                             OptInt(a, "wash", &data.canWash) && OptInt(a, "learn", &data.learnAnswer);
                    }));
  host->AddStateKey("skill.more", With([&data](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      if (const std::string* higher = a.Named("higher")) {
                        std::vector<int> list;
                        // The list must have an even count, so two or four numbers are accepted
                        // and three are refused. It is parsed aside and replaces the old list as a
                        // whole.
                        if (!IntList(*higher, &list, 64) || list.size() % 2) return false;
                        data.higher[id].assign(list.begin(), list.end());
                      }
                      // This map is keyed by 16 bits, so id 65541 lands on 5; the maps below use
                      // the full id. OptEntry takes its key type from both arguments, hence the
                      // cast here.
                      return OptEntry(a, "added", &data.added, u16(id)) &&
                             OptEntry(a, "substitute", &data.substitutes, id) &&
                             OptEntry(a, "index", &data.levelIndex, id) && OptEntry(a, "v2", &data.v2Levels, id) &&
                             OptEntry(a, "v2extra", &data.v2Extra, id) &&
                             OptEntry(a, "itemcheck", &data.itemChecks, id) &&
                             OptEntry(a, "learncheck", &data.learnChecks, id) &&
                             OptEntry(a, "wash", &data.washes, id);
                    }));
  host->AddStateKey("skill.icons", With([&data](Args& a) {
                      int id, normal, hover;
                      if (a.Count() != 3 || !WordInt(a, 0, &id) || !WordInt(a, 1, &normal) || !WordInt(a, 2, &hover))
                        return false;
                      data.ChangeIcons(id, u32(normal), u32(hover));
                      return true;
                    }));
  host->AddStateKey("skill.stateid", With([&data](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      // Ids are only added: setting one twice changes nothing, and this key has no
                      // form that takes one out.
                      data.stateIds.insert(id);
                      return true;
                    }));
  // "ID LEVEL HEX [group=1 | kind=2]": a level record or requirement of a skill set with
  // `skilldef` (of a group set with `skillgroup`, or of that group's kind-2 skill).
  auto levelBytes = [&table](bool requirement) {
    // The flag is captured by value because the setter outlives this call. The table can be held
    // by reference since it is a member of the host.
    return With([&table, requirement](Args& a) {
      int id, level, group = 0, kind = 0;
      std::vector<u8> bytes;
      // The group option is read for requirements alone, as a level record belongs to a skill.
      // Kind may be 0, which is the default, or 2; other kinds are refused before anything is
      // stored.
      if (a.Count() != 3 || !WordInt(a, 0, &id) || !WordInt(a, 1, &level) || !WordHex(a, 2, &bytes) ||
          (requirement && !OptInt(a, "group", &group)) || !OptInt(a, "kind", &kind) || (kind != 0 && kind != 2))
        return false;
      // A level record is read whole: what is not given is zero.
      if (!requirement && bytes.size() < sizeof(SkillLevelRecord)) bytes.resize(sizeof(SkillLevelRecord));
      // Filled with zeros up to the struct's size, as the level record above is. A requirement of
      // another kind keeps the length it was given.
      if (requirement && kind == 2 && bytes.size() < sizeof(SSkillV2Requirement)) bytes.resize(sizeof(SSkillV2Requirement));
      if (kind == 2) {
        // With kind=2 the id names a group, not a skill. This branch stands before the group test,
        // so kind=2 wins when both options are given.
        auto it = table.m_groups.find(id);
        if (it == table.m_groups.end()) return false;
        // The kinds are counted from 0, so kind 2 is entry 1.
        CStandInSkill& skill = it->second.m_kinds[1];
        (requirement ? skill.m_requirements : skill.m_levelRecords)[level] = std::move(bytes);
        return true;
      }
      // Here the requirement belongs to the group itself and is kept apart from those of its
      // skills.
      if (group) {
        auto it = table.m_groups.find(id);
        if (it == table.m_groups.end()) return false;
        it->second.m_requirements[level] = std::move(bytes);
        return true;
      }
      // With neither option the id names a single skill. It is looked up and not created, so a
      // line for an unknown skill is refused instead of making a half-defined one.
      auto it = table.m_skills.find(id);
      if (it == table.m_skills.end()) return false;
      (requirement ? it->second.m_requirements : it->second.m_levelRecords)[level] = std::move(bytes);
      return true;
    });
  };
  // One parser serves both keys: false files the bytes under m_levelRecords and true under
  // m_requirements, each by level, and a level set again is replaced.
  host->AddStateKey("skill.levelrecord", levelBytes(false));
  host->AddStateKey("skill.requirement", levelBytes(true));
  host->AddStateKey("skilltip", With([&table](Args& a) { return SkillText(a, &table.m_more.tips); }));
  host->AddStateKey("skillname", With([&table](Args& a) { return SkillText(a, &table.m_more.names); }));
  host->AddStateKey("skilltable", With([&table](Args& a) {
                      int id;
                      CStandInSkillTableState& t = table.m_more;
                      // Each option goes into a map of its own under the skill id, and an option
                      // left out adds no entry there.
                      return a.Count() == 1 && WordInt(a, 0, &id) && OptEntry(a, "goods", &t.goods, id) &&
                             OptEntry(a, "remove", &t.removeFlags, id) && OptEntry(a, "target", &t.targetTypes, id);
                    }));
  host->AddStateKey("campskill", With([&table](Args& a) {
                      int camp, skill;
                      if (a.Count() != 2 || !WordInt(a, 0, &camp) || !WordInt(a, 1, &skill)) return false;
                      table.m_more.campSkills[camp] = skill;
                      return true;
                    }));
  host->AddStateKey("geniuspage", With([&table](Args& a) { return SkillList(a, &table.m_more.geniusPages); }));
  host->AddStateKey("skilltree", With([&table](Args& a) { return SkillList(a, &table.m_more.v2Trees); }));
  host->AddStateKey("equipskillset", With([&table](Args& a) {
                      int key, code;
                      if (a.Count() != 2 || !WordInt(a, 0, &key) || !WordInt(a, 1, &code)) return false;
                      table.m_more.equipSets[key] = code;
                      return true;
                    }));
}

// Registers the keys for other actors and for the services tied to characters: clans, states,
// souls, pets and mounts. Keys that take an actor's id look the object up and refuse an unknown
// one, so the object has to exist first.
void CStandInCharacterState::RegisterActorKeys() {
  CStandInHost* host = m_pHost;

  host->AddStateKey("actor.side", With([host](Args& a) {
                      u64 id;
                      if (a.Count() != 1 || !ToId(a.words[0], &id)) return false;
                      auto found = host->m_gameState.m_objects.find(id);
                      if (found == host->m_gameState.m_objects.end()) return false;
                      CStandInObject& obj = *found->second;
                      CStandInActorSide& side = obj.m_actor;
                      // These are read into locals because they need more than a plain store: a
                      // cast, a lookup or a service to connect. The other options write directly
                      // into the actor's side.
                      int playerId = -1, model = 0, portrait = -1, warSouls = 0, coolDown = 0;
                      if (const std::string* name = a.Named("display")) side.displayName = *name;
                      bool ok = OptInt(a, "soul", &side.summonedSoul) && OptInt(a, "playerid", &playerId) &&
                                OptInt(a, "npc", &side.npcKey) && OptInt(a, "advanced", &side.advanced) &&
                                OptInt(a, "protect", &side.protectState) &&
                                OptInt(a, "interact", &side.interactAnswer) && OptInt(a, "subkind", &obj.m_subKind) &&
                                OptInt(a, "model", &model) && OptInt(a, "portrait", &portrait) &&
                                OptInt(a, "warsouls", &warSouls) && OptInt(a, "cooldown", &coolDown);
                      if (const std::string* props = a.Named("petprops")) {
                        std::vector<int> values;
                        if (!IntList(*props, &values, 64)) return false;
                        // The assignment drops the values of an earlier line, and the resize below
                        // makes the list non-empty, which is what makes GetPetProps answer. Two
                        // values given leave 62 zeros after them.
                        side.petProps.assign(values.begin(), values.end());
                        side.petProps.resize(64);  // a whole object: zero past the values set
                      }
                      if (!ok) return false;
                      // Asks whether the option was given instead of testing its value, since -1
                      // is also the default. "playerid=-1" therefore stores 0xFFFFFFFF, and
                      // without the option the object id's low half stays in use.
                      if (a.Has("playerid")) {
                        side.hasPlayerId = true;
                        side.playerId = u32(playerId);
                      }
                      // Every actor with this option gets the same war-soul service, so the "soul"
                      // keys apply to all of them. A value of 0 connects nothing and does not undo
                      // an earlier line.
                      if (warSouls) obj.m_services[DATA_PETS] = &host->m_characters.m_warSouls;
                      // A pet actor's cool-downs are the player's.
                      if (coolDown) obj.m_services[DATA_COOLDOWN] = host->m_gameData.m_services[DATA_COOLDOWN];
                      // Made once for each actor. Setting the option again keeps the model with
                      // its states and label, and 0 does not remove it.
                      if (model && !side.model) side.model = std::make_unique<CStandInModel>(id, &host->m_trace);
                      if (a.Has("portrait")) {
                        // The image must be known already, as for the player's portrait. The
                        // look-up comes last, so a line refused here has already applied its other
                        // options.
                        auto it = host->m_resFactory.m_images.find({17, portrait});
                        if (it == host->m_resFactory.m_images.end()) return false;
                        side.portrait = it->second;
                      }
                      return true;
                    }));
  // "ID NAME [member=0]": a character's clan, its service 21.
  host->AddStateKey("actor.clan", With([this, host](Args& a) {
                      u64 id;
                      // Naming a clan makes the character a member unless the line says member=0.
                      int member = 1;
                      if (a.Count() != 2 || !ToId(a.words[0], &id) || !OptInt(a, "member", &member)) return false;
                      auto found = host->m_gameState.m_objects.find(id);
                      if (found == host->m_gameState.m_objects.end()) return false;
                      // The clan is owned here under the actor's id while the object's slot holds
                      // a bare pointer. A second line for the same actor changes the same clan, so
                      // the pointer stays good.
                      auto& clan = m_clans[id];
                      if (!clan) clan = std::make_unique<CStandInClan>();
                      clan->m_name = a.words[1];
                      clan->m_member = member;
                      found->second->m_services[DATA_POWER] = clan.get();
                      return true;
                    }));
  // "ID STATE [icon= remain=]": a state of another character, its service 10.
  host->AddStateKey("actor.state", With([this, host](Args& a) {
                      u64 id;
                      int state, icon = 0, remain = 0, flags = 0;
                      if (a.Count() != 2 || !ToId(a.words[0], &id) || !WordInt(a, 1, &state) ||
                          !OptInt(a, "icon", &icon) || !OptInt(a, "remain", &remain) || !OptInt(a, "flags", &flags))
                        return false;
                      auto found = host->m_gameState.m_objects.find(id);
                      if (found == host->m_gameState.m_objects.end()) return false;
                      // The list is made at the actor's first state and grows by one entry with
                      // each later line. Its texts are the shared ones, so "state.text" may come
                      // before or after.
                      auto& list = m_actorStates[id];
                      if (!list) {
                        list = std::make_unique<CStandInStateList>();
                        list->m_pTexts = &m_stateTexts;
                      }
                      // Flags and entries are matched by index. Missing flags are filled with 0
                      // first, so that the flags pushed below stand at the same index as the new
                      // entry.
                      list->m_flags.resize(list->m_entries.size(), 0);
                      list->m_entries.push_back({state, icon, remain});
                      list->m_flags.push_back(u32(flags));
                      found->second->m_services[DATA_STATES] = list.get();
                      return true;
                    }));
  // "STATE NAME [desc=]": the texts of a state, for every state list.
  host->AddStateKey("state.text", With([this](Args& a) {
                      int state;
                      if (a.Count() != 2 || !WordInt(a, 0, &state)) return false;
                      m_stateTexts.names[state] = a.words[1];
                      // Without the option an earlier description of the state stays, while the
                      // name is replaced.
                      if (const std::string* desc = a.Named("desc")) m_stateTexts.descs[state] = *desc;
                      return true;
                    }));
  host->AddStateKey("family", With([this](Args& a) {
                      int id, shown = 0;
                      if (a.Count() != 2 || !WordInt(a, 0, &id) || !OptInt(a, "nameplate", &shown)) return false;
                      // Stored after the whole line has parsed, so a refused line leaves the
                      // family as it was.
                      m_family.m_id = u32(id);
                      m_family.m_name = a.words[1];
                      m_family.m_shown = shown;
                      return true;
                    }));
  host->AddStateKey("vip", With([this](Args& a) {
                      // The level is kept as given and cut to its low byte when it is read: a
                      // token of 300 is answered as 44.
                      return a.Count() == 1 && WordInt(a, 0, &m_vip.m_vip) && OptInt(a, "token", &m_vip.m_tokenLevel);
                    }));
  host->AddStateKey("actor.part", With([host](Args& a) {
                      u64 id;
                      int part, index, value;
                      if (a.Count() != 4 || !ToId(a.words[0], &id) || !WordInt(a, 1, &part) ||
                          !WordInt(a, 2, &index) || !WordInt(a, 3, &value))
                        return false;
                      auto found = host->m_gameState.m_objects.find(id);
                      if (found == host->m_gameState.m_objects.end()) return false;
                      // The first value creates the part, so from then on the actor answers a part
                      // for this number; its other indexes read 0.
                      found->second->m_actor.parts[part].m_values[index] = value;
                      return true;
                    }));

  // ---- war souls, mounts, riding ----
  host->AddStateKey("soul", With([this](Args& a) {
                      SGuid key;
                      int current = 0, main = 0;
                      std::vector<u8> record;
                      // The record bytes are optional. A soul set by key alone is known to HasSoul
                      // but has no record to give.
                      if (a.Count() < 1 || a.Count() > 2 || !ParseGuid(a.words[0], &key) ||
                          (a.Count() == 2 && !WordHex(a, 1, &record)) || !OptInt(a, "current", &current) ||
                          !OptInt(a, "main", &main))
                        return false;
                      // Added at the end without a look for the same key, and a search stops at
                      // the first match; set each soul once.
                      m_warSouls.m_souls.push_back({key, std::move(record)});
                      // A value of 0 leaves the current soul alone, so of several lines with
                      // current=1 the last one counts. The main soul below works the same way.
                      if (current) {
                        m_warSouls.m_current = key;
                        m_warSouls.m_hasCurrent = true;
                      }
                      if (main) {
                        m_warSouls.m_main = key;
                        m_warSouls.m_hasMain = true;
                      }
                      return true;
                    }));
  CStandInPetActions& pets = host->m_gameState.m_pets.m_more;
  host->AddStateKey("pet.record", With([&pets](Args& a) {
                      SGuid key;
                      std::vector<u8> bytes;
                      if (a.Count() != 2 || !ParseGuid(a.words[0], &key) || !WordHex(a, 1, &bytes)) return false;
                      // The host's records are whole: a shorter one is zero after its bytes.
                      if (bytes.size() < 149) bytes.resize(149, 0);
                      // A record set again replaces the one before.
                      for (auto& known : pets.m_records) {
                        if (known.key == key) {
                          // The old bytes are let go here, so a record pointer taken from Find
                          // before this line must not be used afterwards.
                          known.bytes = std::move(bytes);
                          return true;
                        }
                      }
                      pets.m_records.push_back({key, std::move(bytes)});
                      return true;
                    }));
  host->AddStateKey("pet.equip", With([&pets](Args& a) {
                      SGuid key;
                      int cell, type, count;
                      // All bits set stands for no object id given; the fifth word replaces it.
                      // The mount cells below use the same default.
                      u64 object = ~u64(0);
                      if (a.Count() < 4 || a.Count() > 5 || !ParseGuid(a.words[0], &key) || !WordInt(a, 1, &cell) ||
                          !WordInt(a, 2, &type) || !WordInt(a, 3, &count) || cell < 0 || cell >= 13 ||
                          (a.Count() == 5 && !ToId(a.words[4], &object)))
                        return false;
                      // With make set and a key given, Equipment cannot answer null, so the result
                      // is used directly. The box it makes has 13 cells, which is why the cell is
                      // held to 0 through 12 above.
                      pets.Equipment(&key, true)->Put(cell, type, count, object);
                      return true;
                    }));
  // A single answer serves recalling, releasing, setting the quick key and any summon without an
  // answer of its own. At 0 the quick key can no longer be changed.
  host->AddStateKey("pets.answer", OneInt(&pets.m_answer));
  host->AddStateKey("pet.summonanswer", With([&pets](Args& a) {
                      SGuid key;
                      int answer;
                      if (a.Count() != 2 || !ParseGuid(a.words[0], &key) || !WordInt(a, 1, &answer)) return false;
                      // Filed under the text KeyText makes and not under the word of the line,
                      // because Summon builds its look-up text in that way and the two must match
                      // exactly.
                      pets.m_summonAnswers[KeyText(key)] = answer;
                      return true;
                    }));
  host->AddStateKey("soul.id", With([this](Args& a) { return a.Count() == 1 && ToId(a.words[0], &m_warSouls.m_soulId); }));
  host->AddStateKey("mount", With([this](Args& a) {
                      // Made before parsing so the options can be read straight into it; on a
                      // refused line it is dropped again and the list is unchanged.
                      auto entry = std::make_unique<CStandInMountEntry>();
                      if (a.Count() != 1 || !ToId(a.words[0], &entry->m_objectId) ||
                          !OptInt(a, "active", &entry->m_active))
                        return false;
                      // The order of the lines is the order of the list: the first "mount" is
                      // entry 0 of GetEntry.
                      m_mountData.m_entries.push_back(std::move(entry));
                      return true;
                    }));
  host->AddStateKey("mount.cell", With([this](Args& a) {
                      int cell, type, count;
                      u64 object = ~u64(0);
                      if (a.Count() < 3 || a.Count() > 4 || !WordInt(a, 0, &cell) || !WordInt(a, 1, &type) ||
                          !WordInt(a, 2, &count) || cell < 0 || (a.Count() == 4 && !ToId(a.words[3], &object)))
                        return false;
                      m_mountBag.Put(cell, type, count, object);
                      return true;
                    }));
  host->AddStateKey("mount.count", With([this](Args& a) {
                      int type, count;
                      if (a.Count() != 2 || !WordInt(a, 0, &type) || !WordInt(a, 1, &count)) return false;
                      // Overrides the sum over the bag for this type, even with 0: "7 0" makes
                      // GetItemCount answer 0 for type 7 whatever the cells hold.
                      m_mountData.m_counts[type] = count;
                      return true;
                    }));
  host->AddStateKey("mount.answer", With([this](Args& a) {
                      // The first word answers CheckUse and the second Use, so a mount can pass
                      // the check and still fail when it is used.
                      return a.Count() == 2 && WordInt(a, 0, &m_mountService.m_checkAnswer) &&
                             WordInt(a, 1, &m_mountService.m_useAnswer);
                    }));
  host->AddStateKey("riding", OneInt(&m_riding.m_active));
}

namespace {

// A byte option; false when out of 0..255.
bool OptByte(Args& a, const char* name, u8* out) {
  // Starts from the present byte, so a missing option changes nothing. Parsing into an int lets
  // 256 be refused, where a byte would wrap to 0.
  int value = *out;
  if (!OptInt(a, name, &value) || value < 0 || value > 255) return false;
  *out = u8(value);
  return true;
}

// "ID NAME [level= class= online= number= info= notice=]" of a board entry.
bool BoardEntry(Args& a, STeacherBoardEntry* e) {
  int id;
  *e = STeacherBoardEntry{};
  // The entry is cleared above, so a field without an option reads 0 or empty and nothing of the
  // caller's old entry shows through.
  if (a.Count() != 2 || !WordInt(a, 0, &id) || !CopyText(a.words[1], e->name, sizeof e->name)) return false;
  e->id = u32(id);
  return OptByte(a, "level", &e->level) && OptByte(a, "class", &e->classCode) && OptByte(a, "online", &e->online) &&
         OptByte(a, "number", &e->number) && OptText(a, "info", e->info, sizeof e->info) &&
         OptText(a, "notice", e->notice, sizeof e->notice);
}

// "ID NAME [level= role= online= info=]" of a relation member.
bool RelationMember(Args& a, STeacherMember* m) {
  int id;
  *m = STeacherMember{};
  // Works as BoardEntry does: the member is cleared first, then id and name are required and the
  // rest is optional. On false the member may be half filled and must be thrown away.
  if (a.Count() != 2 || !WordInt(a, 0, &id) || !CopyText(a.words[1], m->name, sizeof m->name)) return false;
  m->id = u32(id);
  return OptByte(a, "level", &m->level) && OptByte(a, "role", &m->role) && OptByte(a, "online", &m->online) &&
         OptText(a, "info", m->info, sizeof m->info);
}

}  // namespace

// Registers the keys for the team, the battle team and the teacher relation. Lines for members and
// board entries add to a list each time, while a "team" line replaces all members at once.
void CStandInCharacterState::RegisterSocialKeys() {
  CStandInHost* host = m_pHost;
  CStandInTeam& team = host->m_gameState.m_team;

  // "team TEAMID MEMBER …", a member "ID" or "ID:OBJECTID" (the object id is the
  // player id unless given).
  host->AddStateKey("team", With([&team](Args& a) {
                      int teamId;
                      // The invite answer is stored as soon as it is read, before the members are
                      // looked at.
                      if (a.Count() < 1 || !WordInt(a, 0, &teamId) || !OptInt(a, "invite", &team.m_inviteAnswer))
                        return false;
                      // Two lists matched by index, filled together and moved into the team when
                      // every member has parsed, so a bad member leaves the old team whole.
                      std::vector<u32> ids;
                      std::vector<u64> guids;
                      for (size_t i = 1; i < a.Count(); ++i) {
                        const std::string& word = a.words[i];
                        size_t colon = word.find(':');
                        int id;
                        u64 guid;
                        // Without a colon the cut runs to the end and the whole word is the id.
                        // "7:9" gives player 7 with object 9, and "7" gives 7 for both.
                        if (!ToInt(word.substr(0, colon), &id)) return false;
                        // Goes through 32 bits first, or a negative id would be widened with its
                        // sign: -1 becomes 4294967295 and not all 64 bits.
                        guid = u32(id);
                        if (colon != std::string::npos && !ToId(word.substr(colon + 1), &guid)) return false;
                        ids.push_back(u32(id));
                        guids.push_back(guid);
                      }
                      team.m_teamId = u32(teamId);
                      team.m_memberIds = std::move(ids);
                      team.m_memberGuids = std::move(guids);
                      return true;
                    }));

  host->AddStateKey("battleteam", With([this](Args& a) {
                      CStandInBattleTeam& b = m_battleTeam;
                      // The member is unsigned while the option parser writes an int, so the value
                      // passes through a local. It starts from the present time, which a line
                      // without the option therefore keeps.
                      int time = int(b.m_dissolveTime);
                      if (a.Count() != 1) return false;
                      b.m_name = a.words[0];
                      bool ok = OptInt(a, "icon", &b.m_icon) && OptInt(a, "icons", &b.m_iconCount) &&
                                OptInt(a, "grade", &b.m_grade) && OptInt(a, "h1", &b.m_header[0]) &&
                                OptInt(a, "h2", &b.m_header[1]) && OptInt(a, "h3", &b.m_header[2]) &&
                                OptInt(a, "h4", &b.m_header[3]) && OptInt(a, "dissolve", &b.m_dissolveState) &&
                                OptInt(a, "dissolvetime", &time) && OptInt(a, "answer", &b.m_answer);
                      b.m_dissolveTime = u32(time);
                      return ok;
                    }));
  host->AddStateKey("battleteam.member", With([this](Args& a) {
                      SBattleTeamMember m{};
                      int id, position = 0;
                      if (a.Count() != 2 || !WordInt(a, 0, &id) || !CopyText(a.words[1], m.name, sizeof m.name))
                        return false;
                      // A member counts as online unless the line says online=0; the other values
                      // default to 0.
                      int value1 = 0, value2 = 0, cls = 0, online = 1;
                      bool ok = OptInt(a, "position", &position) && OptInt(a, "value1", &value1) &&
                                OptInt(a, "value2", &value2) && OptInt(a, "class", &cls) &&
                                OptInt(a, "online", &online);
                      m.id = u32(id);
                      m.value1 = value1;
                      m.value2 = value2;
                      m.position = position;
                      m.cls = cls;
                      m.online = u8(online);
                      // Added only when every option has parsed, so a refused line leaves no
                      // half-filled member in the list.
                      if (ok) m_battleTeam.m_members.push_back(m);
                      return ok;
                    }));

  host->AddStateKey("teacher", With([this](Args& a) {
                      CStandInTeacher& t = m_teacher;
                      // Read through an int like the dissolve time above, starting from the
                      // present id so that a line without "id" keeps it.
                      int id = int(t.m_teacherId);
                      if (a.Count() != 0) return false;
                      if (const std::string* notice = a.Named("notice")) t.m_notice = *notice;
                      bool ok = OptInt(a, "id", &id) && OptInt(a, "points", &t.m_points) &&
                                OptInt(a, "page", &t.m_page) && OptInt(a, "pages", &t.m_pages) &&
                                OptInt(a, "answer", &t.m_answer);
                      t.m_teacherId = u32(id);
                      return ok;
                    }));
  host->AddStateKey("teacher.member", With([this](Args& a) {
                      STeacherMember m;
                      if (!RelationMember(a, &m)) return false;
                      m_teacher.m_members.push_back(m);
                      return true;
                    }));
  host->AddStateKey("teacher.board", With([this](Args& a) {
                      STeacherBoardEntry e;
                      if (!BoardEntry(a, &e)) return false;
                      m_teacher.m_board.push_back(e);
                      return true;
                    }));
  host->AddStateKey("teacher.notify", With([this](Args& a) {
                      int code;
                      std::vector<u8> data;
                      if (!CodeAndBytes(a, &code, &data)) return false;
                      // Acts at once instead of setting a value for later, so the place of this
                      // line among the other keys matters.
                      m_teacher.Notify(code, data);
                      return true;
                    }));
}

// Registers the keys for the host's remaining services, from the launch information to the chat.
// The last two set the keyboard layouts and the calendar through the Win32 layer and touch neither
// the host nor this object.
void CStandInCharacterState::RegisterServiceKeys() {
  CStandInHost* host = m_pHost;

  host->AddStateKey("clickgate", With([this](Args& a) {
                      return a.Count() == 2 && WordInt(a, 0, &m_clickGuard.m_gate.m_open) &&
                             WordInt(a, 1, &m_clickGuard.m_gate.m_switch);
                    }));
  // Until one of the launch keys is set the host has no launch information.
  host->AddStateKey("launch", With([this, host](Args& a) {
                      CStandInLaunchInfo& l = m_launchInfo;
                      if (a.Count() != 1 || !OptInt(a, "external", &l.m_accountLaunch)) return false;
                      l.m_account = a.words[0];
                      const char* names[2] = {"ticket1", "ticket2"};
                      for (int i = 0; i < 2; ++i) {
                        // Each ticket is optional, and one that is not named keeps the bytes it
                        // had.
                        const std::string* hex = a.Named(names[i]);
                        if (hex && !ParseHex(*hex, &l.m_tickets[i])) return false;
                      }
                      // Connected last, so a refused line does not give the host launch
                      // information it lacked before. After a line has connected it, further lines
                      // change the same object.
                      host->m_answers.launchInfo = &l;
                      return true;
                    }));
  // Takes the raw value instead of going through With, so all of it is the account, blanks
  // included, and no line is refused. It also turns the account launch on, which "launch" does
  // through its "external" option.
  host->AddStateKey("launch.account", [this, host](const std::string& v) {
    m_launchInfo.m_accountLaunch = 1;
    m_launchInfo.m_account = v;
    host->m_answers.launchInfo = &m_launchInfo;
    return true;
  });
  host->AddStateKey("auth", With([this](Args& a) {
                      if (a.Count() != 0 || !OptInt(a, "answer", &m_accountAuth.m_answer)) return false;
                      const std::string* signature = a.Named("signature");
                      // A line without a signature succeeds and keeps the earlier one; a given one
                      // must be readable as hex.
                      return !signature || ParseHex(*signature, &m_accountAuth.m_signature);
                    }));
  host->AddStateKey("auth.event", With([this](Args& a) {
                      int code, size = 0;
                      std::vector<u8> data;
                      if (!OptInt(a, "size", &size) || !CodeAndBytes(a, &code, &data)) return false;
                      // The size is passed beside the bytes and is not derived from them, so it
                      // stays 0 unless the line gives it. The event is raised at once, with the
                      // answers set so far.
                      m_accountAuth.Raise(code, data, size);
                      return true;
                    }));

  host->AddStateKey("scene.point", With([host](Args& a) {
                      int x, y, px, py, screen = 0;
                      if (a.Count() != 4 || !WordInt(a, 0, &x) || !WordInt(a, 1, &y) || !WordInt(a, 2, &px) ||
                          !WordInt(a, 3, &py) || !OptInt(a, "screen", &screen))
                        return false;
                      // The option picks which of two separate tables is filled. "1 2 30 40" maps
                      // point 1,2 to 30,40 in the scene table, and with screen=1 in the screen
                      // table; the same point set again is replaced.
                      CStandInScene& scene = host->m_scene;
                      (screen ? scene.m_screenPoints : scene.m_scenePoints)[{x, y}] = POINT{px, py};
                      return true;
                    }));
  host->AddStateKey("worldmap.member", With([host](Args& a) {
                      int id;
                      if (a.Count() != 2 || !WordInt(a, 0, &id)) return false;
                      // Names are looked up by the unsigned id, and a later line for the same id
                      // renames the member.
                      host->m_worldMap.m_names[u32(id)] = a.words[1];
                      return true;
                    }));
  host->AddStateKey("worldmap.data", OneInt(&host->m_worldMap.m_dataAnswer));
  host->AddStateKey("chat", With([host](Args& a) {
                      auto& chat = host->m_messageCenter.m_chat;
                      return a.Count() == 0 && OptInt(a, "large", &chat.m_large) && OptInt(a, "locked", &chat.m_locked);
                    }));
  host->AddStateKey("soulname", With([host](Args& a) {
                      u64 id;
                      if (a.Count() != 2 || !ToId(a.words[0], &id)) return false;
                      host->m_messageCenter.m_soulNames[id] = a.words[1];
                      return true;
                    }));
  host->AddStateKey("autoplay.ready", OneInt(&host->m_packetHub.m_autoPlayReady));
  // "ID [DESC] ID [DESC] …": the layouts in order, the first active; a layout's
  // description (its input method's) follows it.
  host->AddStateKey("keyboard.layouts", With([](Args& a) {
                      std::vector<HKL> layouts;
                      std::vector<std::string> texts;
                      std::vector<bool> described;
                      for (const std::string& w : a.words) {
                        u64 id;
                        // A word that reads as an id of at most 32 bits starts a new layout;
                        // everything else is taken as a description. "5 Alpha 6" gives layout 5
                        // with the text Alpha and layout 6 without one.
                        if (ToId(w, &id) && id <= 0xffffffffu) {
                          layouts.push_back(reinterpret_cast<HKL>(uintptr_t(id)));
                          texts.emplace_back();
                          described.push_back(false);
                        } else if (!layouts.empty() && !described.back()) {
                          texts.back() = w;
                          described.back() = true;
                        } else {
                          // Reached when a description comes before the first layout, or when a
                          // second one follows the same layout.
                          return false;
                        }
                      }
                      std::vector<const char*> descriptions;
                      // The pointers are taken after the loop because texts may move its strings
                      // while it grows. A layout without a description gets null, which keeps it
                      // apart from one whose text is empty.
                      for (size_t i = 0; i < texts.size(); ++i)
                        descriptions.push_back(described[i] ? texts[i].c_str() : nullptr);
                      Win32_SetKeyboardLayouts(int(layouts.size()), layouts.data(), descriptions.data());
                      return true;
                    }));
  // The calendar C's time() and GetLocalTime answer from, moving with the virtual clock.
  host->AddStateKey("calendar", With([](Args& a) {
                      u64 seconds;
                      // The seconds are read unsigned but passed on signed, so values past the
                      // signed 64-bit range are refused instead of turning negative.
                      if (a.Count() != 1 || !ToId(a.words[0], &seconds) || seconds > u64(INT64_MAX)) return false;
                      Win32_SetCalendar(int64_t(seconds));
                      return true;
                    }));
}
