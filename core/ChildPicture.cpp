/*
 * Gets a picture reference from the image loader, by path or from a held picture, and hands it to
 * a child window through SetBitmap.
 */
#include "core/ChildPicture.h"

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XWindow.h"

IBitmap* GiveChildPicture(XWindow* child, const char* path) {
  if (!child) return nullptr;
  IBitmap* picture = path && *path ? CImageLoader::GetInstance()->LoadImageA(path) : nullptr;
  child->SetBitmap(picture);
  return picture;
}

IBitmap* ChildReference(IBitmap* picture) {
  CImageLoader* loader = CImageLoader::GetInstance();
  // Loaded again by the name it was loaded by: the same picture, one more reference.
  const std::string& path = loader->GetPath(picture);
  return path.empty() ? picture : loader->LoadImageA(path.c_str());
}

IBitmap* GiveChildPicture(XWindow* child, IBitmap* picture) {
  if (!child) return nullptr;
  // The extra reference is taken before SetBitmap gives back the old one, so passing the picture
  // already shown does not free it.
  picture = ChildReference(picture);
  child->SetBitmap(picture);
  return picture;
}

void TakeChildPicture(XWindow* child) {
  if (child) child->SetBitmap(nullptr);
}
