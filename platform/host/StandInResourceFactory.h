// Game resources by kind and key (kind 17: item icons by icon id). Tests register
// the images; an unknown resource is null. The model and pet previews draw nothing:
// each call becomes a "preview …" record.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/NullServices.h"
#include "platform/host/Trace.h"

class CStandInResourceFactory final : public CNullResourceFactory {
 public:
  ~CStandInResourceFactory();
  // A new resource over the registered image; its Release frees the resource only. As
  // the game client's, resources the module never releases go with the factory.
  IResource* CreateResource(int kind, int key, int keySize) override;
  void Op11() override { ++m_op11Calls; }  // called from the login worker thread

  // Character previews (StandInCharacters.cpp): each call is kept as one text,
  // "body 0 13", "part 0 4 3387 0", "direction 0 2", "render 0 140 379", "reset 0",
  // and recorded as "preview model TEXT".
  void ResetModel(int view) override;
  void SetModelBody(int view, int body) override;
  void SetModelPart(int view, int part, int model, int extra, int flags) override;
  void SetModelDirection(int view, int direction) override;
  void RenderModel(int view, ICanvas* canvas, const POINT* at, int flags) override;
  std::vector<std::string> m_modelCalls;
  // "preview pet CHANNEL reset|model M|direction D|flag F|render X Y FLAG"
  void ResetPetModel(int channel) override;
  void SetPetModel(int model, int channel) override;
  void SetPetModelDirection(int direction, int channel) override;
  void SetPetPreviewFlag(int flag, int channel) override;
  void RenderPetModel(ICanvas* canvas, const POINT* at, int flag, int channel) override;
  // "preview effects other|official 0|1"
  void ShowOtherEffects(int show) override;
  void ShowOfficialEffects(int show) override;

  std::map<std::pair<int, int>, IBitmap*> m_images;  // (kind, key); not owned
  // By (kind, key): CreateResource calls, the resources made and those given back.
  struct SResourceCounts {
    std::map<std::pair<int, int>, int> asked, made, released;
  };
  SResourceCounts m_counts;
  std::atomic<int> m_op11Calls{0};
  int CreateCalls() const;
  int LiveResources() const { return int(m_live.size()); }
  int m_otherEffects = 1;  // other players' effects shown
  CTrace* m_pTrace = nullptr;  // null: previews record nothing

 private:
  class CResource;
  std::set<CResource*> m_live;
  void Record(const std::string& what);
  void ModelCall(const std::string& text);
};
