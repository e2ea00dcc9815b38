// Game resources by kind and key (kind 17: item icons by icon id). Tests register
// the images; an unknown resource is null.
#pragma once

#include <atomic>
#include <map>
#include <utility>

#include "core/GameHost.h"
#include "platform/host/NullServices.h"

class CStandInResourceFactory final : public CNullResourceFactory {
 public:
  // A new resource over the registered image; its Release frees the resource only.
  IResource* CreateResource(int kind, int key, int keySize) override;
  void Op11() override { ++m_op11Calls; }  // called from the login worker thread
  void ShowOtherEffects(int show) override { m_otherEffects = show; }

  std::map<std::pair<int, int>, IBitmap*> m_images;  // (kind, key); not owned
  std::atomic<int> m_op11Calls{0};
  int m_otherEffects = 1;  // other players' effects shown
};
