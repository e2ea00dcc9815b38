// The client's list of game servers from "data\Update\servers.scp", handed over by the
// host's script-file service: which group and server name belong to a server address.
#pragma once

#include <vector>

#include "contract/GameHost.h"
#include "platform/assetry/Assetry.h"

struct SServerInfo {
  char desc[32];  // the display name
  char addr[32];  // the address text
};

struct SServerGroup {
  char desc[32];
  std::vector<SServerInfo> servers;
};

class CServerList : public IScriptFileListener {
 public:
  static constexpr const char* kPath = "data\\Update\\servers.scp";

  // The module's one list, made and loaded on the first call.
  static CServerList* GetInstance();
  // Ends the module's list at its shut-down: the service forgets it.
  static void ReleaseInstance();

  CServerList() = default;
  // Withdraws from the service Load asked.
  virtual ~CServerList();

  // Asks the host's script-file service for the file, the list as its listener; 1 when
  // the service took the request.
  int Load();
  int OnFile(ITable* table, IResScript* script, const char* path) override;
  int OnFileUpdate(ITable* table, IResScript* script, const char* path) override;
  // Takes the groups of a parsed script (the script stays the caller's); 0 without
  // a script or a root.
  int Parse(IResScript* script);
  // 1 with the two names (each buffer at least 128 bytes) when a server has exactly
  // this address; 0 and a message in serverName otherwise, groupName untouched.
  int FindByAddress(const char* address, char* groupName, char* serverName) const;

  const std::vector<SServerGroup>& GetGroups() const { return m_groups; }

 private:
  std::vector<SServerGroup> m_groups;
  IScriptFileService* m_pService = nullptr;  // the service Load asked
};
