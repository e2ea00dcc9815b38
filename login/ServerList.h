// The client's list of game servers from "data\Update\servers.scp": which group and
// server name belong to a server address.
#pragma once

#include <vector>

#include "platform/assetry/Assetry.h"

struct SServerInfo {
  char desc[32];  // the display name
  char addr[32];  // the address text
};

struct SServerGroup {
  char desc[32];
  std::vector<SServerInfo> servers;
};

class CServerList {
 public:
  static constexpr const char* kPath = "data\\Update\\servers.scp";

  // The module's one list, made and loaded on the first call.
  static CServerList* GetInstance();

  // Reads the file through the host's resource manager; 1 when it was read.
  int Load();
  // Takes the groups of a parsed script (the script stays the caller's); 0 without
  // a script or a root.
  int Parse(IResScript* script);
  // 1 with the two names (each buffer at least 128 bytes) when a server has exactly
  // this address; 0 and a message in serverName otherwise, groupName untouched.
  int FindByAddress(const char* address, char* groupName, char* serverName) const;

  const std::vector<SServerGroup>& GetGroups() const { return m_groups; }

 private:
  std::vector<SServerGroup> m_groups;
};
