// The host helpers of the host's services: icons from the resource factory, the feature
// switch, the team, the script caller, the sound and the world's name.
#include "core/HostHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "core/ChildPicture.h"
#include "core/HostHelpersShared.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

using namespace hosthelpers;

namespace {

constexpr int kIconResource = 17;
constexpr u32 kDefaultIconId = 7112;

IResource* CreateIconResource(u32 iconId) {
  if (!g_pGameHost || !g_pGameHost->m_pResFactory) return nullptr;
  return g_pGameHost->m_pResFactory->CreateResource(kIconResource, int(iconId), int(sizeof iconId));
}

// The resource's picture; a resource without one is given back, and null answered.
IBitmap* PictureOrRelease(IResource* res) {
  IBitmap* image = res->GetImage();
  if (!image) res->Release();
  return image;
}

// The resource stays with its image: the image is the resource's.
struct SCachedIcon {
  IResource* resource;
  IBitmap* image;
};

std::map<u32, SCachedIcon>& IconCache() {
  static std::map<u32, SCachedIcon> cache;
  return cache;
}

// The view boxes' own cache, by item template id.
std::map<int, SCachedIcon>& TemplateIconCache() {
  static std::map<int, SCachedIcon> cache;
  return cache;
}

// The rate is cut to whole hundreds before it scales the price: the game shows the
// price it computes that way (rate 150 keeps a price of 10).
int RatePrice(int price, int rate) { return ClampToInt(int64_t(rate / 100) * price); }

// The cached picture of an icon id, or null; *made tells whether the host has a
// resource for it. A resource without a picture is released, and asked for again next
// time.
IBitmap* CachedIcon(u32 iconId, bool* made) {
  auto& cache = IconCache();
  auto it = cache.find(iconId);
  *made = it != cache.end();
  if (*made) return it->second.image;
  IResource* res = CreateIconResource(iconId);
  *made = res != nullptr;
  if (!res) return nullptr;
  IBitmap* image = PictureOrRelease(res);
  if (image) cache[iconId] = {res, image};
  return image;
}

}  // namespace

// Asked of the host on every call, as the callers' windows expect; the image is the
// resource's, so the resource is kept.
IBitmap* GetItemIcon(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def ? LoadIconImage(def->iconId) : nullptr;
}

IBitmap* GetItemIconOrDefault(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  IResource* res = def ? CreateIconResource(def->iconId) : nullptr;
  if (!res) return nullptr;
  IBitmap* image = PictureOrRelease(res);
  return image ? image : GetDefaultIcon();
}

IResource* CHeldIcon::Create(u32 iconId) { return CreateIconResource(iconId); }

void CHeldIcon::Hold(IResource* resource) {
  if (resource == m_pResource) return;
  if (m_pResource) m_pResource->Release();
  m_pResource = resource;
}

IBitmap* FindIconImage(u32 iconId, bool* made) {
  bool resource = false;
  IBitmap* image = CachedIcon(iconId, &resource);
  if (made) *made = resource;
  return image;
}

// The default stands in for a resource without a picture, not for a missing one.
IBitmap* GetIconImage(u32 iconId) {
  bool made = false;
  IBitmap* image = CachedIcon(iconId, &made);
  return image || !made ? image : GetDefaultIcon();
}

void ReleaseIconCache() {
  auto& cache = IconCache();
  for (auto& [id, icon] : cache)
    if (icon.resource) icon.resource->Release();
  cache.clear();
  for (auto& [id, icon] : TemplateIconCache()) icon.resource->Release();
  TemplateIconCache().clear();
}

IBitmap* GetItemTypeIcon(int itemTypeId) {
  auto& cache = TemplateIconCache();
  auto it = cache.find(itemTypeId);
  if (it != cache.end()) return it->second.image;
  // Item types come from the server and the client files: one the data centre does not
  // know shows no icon.
  const SItemDef* def = ItemDef(itemTypeId);
  IResource* res = def ? CreateIconResource(def->iconId) : nullptr;
  if (!res) return nullptr;
  IBitmap* image = PictureOrRelease(res);
  if (!image) return GetDefaultIcon();
  cache[itemTypeId] = {res, image};
  return image;
}

IBitmap* GetDefaultIcon() {
  auto& cache = IconCache();
  auto it = cache.find(kDefaultIconId);
  if (it != cache.end()) return it->second.image;
  IResource* res = CreateIconResource(kDefaultIconId);
  if (!res) return nullptr;
  // Even a missing image is kept: the host is not asked again.
  IBitmap* image = res->GetImage();
  cache[kDefaultIconId] = {res, image};
  return image;
}

IBitmap* LoadIconImage(u32 iconId) {
  IResource* res = CreateIconResource(iconId);
  return res ? res->GetImage() : nullptr;
}

void SetButtonIcons(XButton** buttons, const char* iconIds, int count) {
  if (!buttons || !iconIds) return;
  // Split a copy: the caller's text may be a literal or still in use.
  std::string ids(iconIds);
  char* save = nullptr;
  int i = 0;
  for (char* token = strtok_r(ids.data(), ",", &save); token && i < count; token = strtok_r(nullptr, ",", &save), ++i) {
    IResource* res = CreateIconResource(u32(strtoul(token, nullptr, 10)));
    XButton* button = buttons[i];
    if (!res) continue;
    if (!button) {
      res->Release();
      continue;
    }
    IBitmap* image = res->GetImage();
    GiveChildPicture(button, image);
    button->SetBitmapHover(ChildReference(image));
    button->SetBitmapUp(ChildReference(image));
    button->SetBitmapDown(ChildReference(image));
    button->SetBitmapDisable(ChildReference(image));
  }
}

int CheckActorFlag(u32 low, u32 high) {
  IFeatureSwitch* features = FeatureSwitch();
  return features ? features->IsStalling(low, high) : 0;
}

int CHostHelper::CheckActorFlag(u32 low, u32 high) { return ::CheckActorFlag(low, high); }

int IsTeamLeader() {
  IGameData* data = GameData();
  ITeamService* team = g_pGameHost ? g_pGameHost->GetTeamService() : nullptr;
  return data && team && data->GetPlayerId() == team->GetLeaderId() ? 1 : 0;
}

void CallServerScript(const char* text) {
  if (IScriptCaller* caller = ScriptCaller()) caller->CallScript(text);
}

void CHostHelper::PlaySound(int soundId) {
  ISoundService* sound = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr;
  if (sound) sound->Play(soundId, 0, 0, 0);
}

int ApplyPriceRate(int price) {
  IFeatureSwitch* features = FeatureSwitch();
  return features ? RatePrice(price, features->GetPriceRate()) : 0;
}

int ApplyPriceRate2(int price) {
  IFeatureSwitch* features = FeatureSwitch();
  return features ? RatePrice(price, features->GetPriceRate2()) : 0;
}

const char* CHostHelper::GetWorldName() {
  static char s_world[256];
  memset(s_world, 0, sizeof s_world);
  char dir[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, dir);
  char path[MAX_PATH + 16];
  snprintf(path, sizeof path, "%s/%s", dir, "config.ini");
  GetPrivateProfileStringA("OPTION", "WORLD", "公测世界", s_world, sizeof s_world, path);
  return s_world;
}
