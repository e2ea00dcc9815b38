/*
 * Keeps one bitmap slot per profession, filled and emptied through the image loader, with the slot
 * index one below the profession number.
 */
#include "skills/JobEmblems.h"

#include "core/ChildPicture.h"
#include "core/HostPtr.h"
#include "platform/orlith/OrlithHelper.h"

namespace {

constexpr int kAttrProfession = 6;

}  // namespace

void CJobEmblems::Load(const char* const (&paths)[kCount]) {
  // Gives back the previous set first, because the loop below overwrites its pointers.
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
  // Profession 5 reads slot 4, while 0 and 6 give null.
  return profession >= 1 && profession <= kCount ? m_aJobIcon[profession - 1] : nullptr;
}

void CJobEmblems::ShowPlayers(XWindow* icon) const {
  IGameData* data = GameData();
  int profession = data ? data->GetAttr(kAttrProfession) : 0;
  if (!icon || profession < 1 || profession > kCount) return;
  GiveChildPicture(icon, Get(profession));
}
