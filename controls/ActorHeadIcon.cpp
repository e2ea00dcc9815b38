#include "controls/ActorHeadIcon.h"

#include "controls/LayoutProps.h"

int CActorHeadIcon::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  return 1;
}

BOOL CActorHeadIcon::LoadAllImage() { return TRUE; }

// The window owns what it shows; nothing here was loaded.
void CActorHeadIcon::ReleaseAllImage() {}
