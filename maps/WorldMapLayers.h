// The markers the map windows draw over a map picture: server map icons, and the
// positions of the player, the team and the clan. Each layer also builds the hover
// text of the markers under a point.
#pragma once

#include <cstring>
#include <map>
#include <string>

#include "contract/GameHost.h"

#pragma pack(push, 1)
struct SMapIconRecord {
  SMapIconRecord() { memset(static_cast<void*>(this), 0, sizeof *this); }  // kind 0: add a marker
  u32 op;  // 0 add, 1 remove: read by the sender of the window events
  u32 id;
  u32 mapId;
  i32 x;
  i32 y;
  u32 kind;  // the picture key
  char text[64];
};
#pragma pack(pop)
static_assert(sizeof(SMapIconRecord) == 88);

class CWorldMapIconLayer {
 public:
  CWorldMapIconLayer();
  virtual ~CWorldMapIconLayer();
  virtual void Draw(ICanvas* canvas, int mapId);
  virtual const char* GetToolTip(POINT pt, int mapId);
  virtual void AddIcon(const SMapIconRecord* r);
  void RemoveIcon(u32 id);
  void Clear() { m_icons.clear(); }
  bool HasIcon(u32 id) const { return m_icons.count(id) != 0; }
  size_t GetIconCount() const { return m_icons.size(); }
  const RECT* GetIconRect(u32 id) const;

 protected:
  struct SIcon {
    SMapIconRecord record;
    RECT rect;
  };
  void DrawIcon(ICanvas* canvas, const SIcon& icon);
  // The text of a record, cut at its field.
  static std::string IconText(const SIcon& icon);

  std::string m_tip;
  std::map<u32, SIcon> m_icons;
  std::map<int, IBitmap*> m_pictures;
};

class CWorldMapPosLayer {
 public:
  CWorldMapPosLayer();
  ~CWorldMapPosLayer();

  void Draw(ICanvas* canvas, int mapId);
  void UpdateSelf(int mapId);
  void ClearTeammates() { m_team.clear(); }
  void SetTeamMembers(const u32* ids, int count);
  void UpdateTeammate(u32 id, u32 mapId, u32 packedPos, const char* name);
  int SetClanMembers(const void* data, int size);
  const char* GetToolTip(POINT pt, int mapId);

  size_t GetTeammateCount() const { return m_team.size(); }
  size_t GetClanCount() const { return m_clan.size(); }
  const RECT& GetSelfRect() const { return m_selfRect; }

 private:
  struct SMember {
    u32 id;
    u32 mapId;
    std::string name;
    u32 packedPos;
    RECT rect;
  };
  bool IsTeamMember(u32 id) const;
  void DrawMembers(ICanvas* canvas, int mapId, const std::map<u32, SMember>& members, IBitmap* picture);
  void AppendNames(POINT pt, int mapId, const std::map<u32, SMember>& members);

  IBitmap* m_pSelf = nullptr;
  IBitmap* m_pTeammate = nullptr;
  IBitmap* m_pClanMember = nullptr;
  std::string m_tip;
  std::map<u32, SMember> m_team;
  std::map<u32, SMember> m_clan;
  u32 m_teamIds[5] = {};
  int m_nTeamCount = 0;
  RECT m_selfRect{0, 0, 0, 0};
};
