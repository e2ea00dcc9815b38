#include "skills/JobEmblems.h"

#include "core/HostPtr.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XWindow.h"

namespace {

constexpr int kAttrProfession = 6;

}  // namespace

void CJobEmblems::Load(const char* const (&paths)[kCount]) {
  Free();
  for (int i = 0; i < kCount; ++i) m_aJobIcon[i] = CImageLoader::GetInstance()->LoadImageA(paths[i]);
}

void CJobEmblems::Free() {
  for (IBitmap*& icon : m_aJobIcon) {
    if (icon) CImageLoader::GetInstance()->FreeImage(icon);
    icon = nullptr;
  }
}

IBitmap* CJobEmblems::Get(int profession) const {
  return profession >= 1 && profession <= kCount ? m_aJobIcon[profession - 1] : nullptr;
}

void CJobEmblems::ShowPlayers(XWindow* icon) const {
  IGameData* data = GameData();
  int profession = data ? data->GetAttr(kAttrProfession) : 0;
  if (!icon || profession < 1 || profession > kCount) return;
  IBitmap* emblem = Get(profession);
  CImageLoader* loader = CImageLoader::GetInstance();
  // The control's own reference: it frees what it holds.
  icon->SetBitmap(emblem ? loader->LoadImageA(loader->GetPath(emblem).c_str()) : nullptr);
}
