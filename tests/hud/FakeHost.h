// A host with only the services the settings stores call, recording what they do,
// over a fresh client directory in a temporary folder.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/GameHost.h"
#include "platform/host/NullServices.h"
#include "tests/support/NullVaskel.h"
#include "core/HostPtr.h"

// Both entry points append to one list, so lines keeps the order of the calls across them. The
// text is copied; the numeric arguments are dropped.
struct FakeLogger : ILogger {
  void AddLine(const char* text, uint32_t, int, int, int, int) override { lines.push_back(text); }
  void Output(const char* text, uint32_t, int, int, int, int) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

struct FakeGameData : CNullGameData {
  // The pointer is into playerName and holds only until that string is changed.
  const char* GetPlayerName() override { return playerName.c_str(); }
  int HasSummonedSoul() override { return soulOut; }
  std::string playerName;
  int soulOut = 0;
};

// Option 1016 read with op 1 answers the host's display mode.
struct FakeOptions : IOptionService {
  // Every call is recorded, also the ones that are answered. For a read, value is the address of
  // the caller's int, so such an entry in calls may point to a variable that is long gone: compare
  // it as a number and do not follow it.
  int Register(int code, int op, intptr_t value) override {
    calls.emplace_back(code, op, value);
    if (code == 1016 && op == 1) *reinterpret_cast<int*>(value) = fullScreen;
    return 1;
  }
  std::vector<std::tuple<int, int, intptr_t>> calls;
  int fullScreen = 0;
};

struct FakeNetwork : INetworkService {
  // Copies the bytes, as the caller's buffer need not outlive the call. Each call adds one entry
  // to sent, so packet borders stay visible.
  int Send(const void* buffer, int length) override {
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    sent.emplace_back(bytes, bytes + length);
    return 1;
  }
  INetworkSession* GetSession() override { return nullptr; }
  std::vector<std::vector<uint8_t>> sent;
};

// Listeners are only noted and no packet is ever delivered to them. A test compares added with
// removed to see that each registration was taken back with the same channel and sub.
struct FakePacketHub : IPacketHub {
  int AddPacketListener(IPacketListener* l, int channel, int sub) override {
    added.emplace_back(l, channel, sub);
    return 1;
  }
  int RemovePacketListener(IPacketListener* l, int channel, int sub) override {
    removed.emplace_back(l, channel, sub);
    return 1;
  }
  void EnableChannels(int) override {}
  int Relay(int, const void*, int) override { return 0; }
  int StartAutoPlay(int) override { return 0; }
  int IsAutoPlayOn() override { return autoPlayOn; }
  int GetAutoPlayMode() override { return autoPlayMode; }
  int IsAutoPlayReady() override { return 0; }
  // Clears the flag so that IsAutoPlayOn agrees afterwards. stops also counts calls made while it
  // was already off.
  void StopAutoPlay() override {
    autoPlayOn = 0;
    ++stops;
  }
  std::vector<std::tuple<IPacketListener*, int, int>> added, removed;
  int autoPlayOn = 0;
  int autoPlayMode = 0;
  int stops = 0;
};

// Records the events sent to windows; everything else does nothing.
struct FakeVaskel : CNullVaskel {
  // An address passed in p1 or p2 is stored as a plain number and never written through, so a
  // caller expecting an answer there keeps its own initial value.
  int SendEvent(int wndId, int eventId, int p1, int p2) override {
    events.push_back({wndId, eventId, p1, p2});
    return 1;
  }
  std::vector<std::array<int, 4>> events;
};

// Owns its services as members and hands out pointers to them; the services left null are not
// available to the code under test. Only one may live at a time, since it changes the process's
// current directory and the global host pointer.
class FakeHost : public IGameHost {
 public:
  // Makes the client directory with its "Data/Scp" folder, enters it as the client runs
  // in its own, and becomes the module's host.
  FakeHost() {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable array
    // and not a literal.
    char pattern[] = "/tmp/vaskel-settings-XXXXXX";
    dir = mkdtemp(pattern);
    std::filesystem::create_directories(dir + "/Data/Scp");
    // Remembered before moving away, as the destructor returns here.
    home = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    snprintf(m_szClientDir, sizeof m_szClientDir, "%s", dir.c_str());
    m_hMainWnd = nullptr;
    m_pCanvas = nullptr;
    m_pScene = nullptr;
    m_pNetwork = &network;
    m_pObjects = nullptr;
    m_pLogger = &logger;
    m_pResMgr = nullptr;
    m_pScriptFiles = nullptr;
    m_pTimers = nullptr;
    m_pResFactory = nullptr;
    m_pGameData = &gameData;
    m_pVaskel = &vaskel;
    m_pOptions = &options;
    m_pFont = nullptr;
    m_pDataCenter = nullptr;
    m_pMsgRegistry = nullptr;
    m_pSkillTable = nullptr;
    // Set last, when all the pointers above are filled in, so nobody reaches a half-made host
    // through the global.
    g_pGameHost = this;
  }
  ~FakeHost() {
    g_pGameHost = nullptr;
    // Leaves the directory before deleting it, so the process is not left standing in a folder
    // that no longer exists.
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
  }

  ISoundService* GetSoundService() override { return nullptr; }
  IMessageCenter* GetMessageCenter() override { return nullptr; }
  // Clearing hasHub lets a test run the code as on a host without a packet hub.
  IPacketHub* GetPacketHub() override { return hasHub ? &hub : nullptr; }
  IScriptCaller* GetScriptCaller() override { return nullptr; }
  IFeatureSwitch* GetFeatureSwitch() override { return nullptr; }
  IWorldMapService* GetWorldMapService() override { return nullptr; }
  ILaunchInfo* GetLaunchInfo() override { return nullptr; }
  IAccountAuth* GetAccountAuth() override { return nullptr; }
  ITeamService* GetTeamService() override { return nullptr; }
  int GetClientType() override { return 1; }
  int GetZoneKind() override { return 0; }
  void SetMoviePlaying(int) override {}
  IClickGuard* GetClickGuard() override { return nullptr; }
  int IsFeatureEnabled() override { return 0; }
  int GetZoneLevelLimit() override { return 0; }
  IPackageService* GetPackageService() override { return nullptr; }
  IItemUseService* GetItemUseService() override { return nullptr; }
  ISkillSetService* GetSkillSetService() override { return nullptr; }
  ISkillText* GetSkillText() override { return nullptr; }
  IWordFilter* GetWordFilter() override { return nullptr; }
  IBattleTeamService* GetBattleTeamService() override { return nullptr; }
  IClientHelper* GetClientHelper() override { return nullptr; }
  ISkillModifier* GetSkillModifier() override { return nullptr; }
  IMountService* GetMountService() override { return nullptr; }

  // The text of a file under Data/Scp; empty when it does not exist.
  std::string ReadScpFile(const char* name) const {
    std::ifstream in(dir + "/Data/Scp/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteScpFile(const char* name, const std::string& text) const {
    // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
    // text can be read back at once.
    std::ofstream(dir + "/Data/Scp/" + name, std::ios::binary) << text;
  }
  // Tells a missing file from an empty one, which ReadScpFile answers alike.
  bool ScpFileExists(const char* name) const { return std::filesystem::exists(dir + "/Data/Scp/" + name); }

  std::string dir;
  std::filesystem::path home;  // the current directory before
  FakeLogger logger;
  FakeGameData gameData;
  FakeOptions options;
  FakeNetwork network;
  FakePacketHub hub;
  FakeVaskel vaskel;
  bool hasHub = true;
};

// The value of key in section of a profile file's text, as written; empty when absent.
inline std::string ProfileValue(const std::string& text, const std::string& section, const std::string& key) {
  // The first match wins, and names must match exactly, with case and without spaces around "=".
  // An absent key and a key without a value both give an empty string.
  std::istringstream lines(text);
  std::string line;
  bool inSection = false;
  while (std::getline(lines, line)) {
    // getline removes only the line feed, so a carriage return would otherwise stay on the value
    // and spoil the comparison with a section header.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      // Set anew at every header, so the search stops at the next section and resumes if the same
      // section appears again.
      inSection = line == "[" + section + "]";
    } else if (inSection && line.compare(0, key.size() + 1, key + "=") == 0) {
      // For key "Volume" and line "Volume=80", the first 7 characters match and "80" is returned.
      // Comparing the "=" too keeps key "Vol" from matching that line.
      return line.substr(key.size() + 1);
    }
  }
  return {};
}
