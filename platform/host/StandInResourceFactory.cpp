#include "platform/host/StandInResourceFactory.h"

#include <memory>

namespace {

class CStandInResource final : public IResource {
 public:
  // The counts are shared: a resource may be given back after its host has gone.
  using Counts = CStandInResourceFactory::SResourceCounts;
  CStandInResource(IBitmap* image, std::shared_ptr<std::atomic<int>> live, std::shared_ptr<Counts> counts,
                   std::pair<int, int> key)
      : m_pImage(image), m_pLive(std::move(live)), m_pCounts(std::move(counts)), m_key(key) {
    ++*m_pLive;
    ++m_pCounts->made[m_key];
  }
  IBitmap* GetImage() override { return m_pImage; }
  void Release() override {
    --*m_pLive;
    ++m_pCounts->released[m_key];
    delete this;
  }

 private:
  IBitmap* m_pImage;
  std::shared_ptr<std::atomic<int>> m_pLive;
  std::shared_ptr<Counts> m_pCounts;
  std::pair<int, int> m_key;
};

}  // namespace

IResource* CStandInResourceFactory::CreateResource(int kind, int key, int) {
  ++m_createCalls;
  auto it = m_images.find({kind, key});
  return it == m_images.end() ? nullptr
                             : new CStandInResource(it->second, m_pLiveResources, m_pCounts, it->first);
}

namespace {

std::string Nums(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += " " + std::to_string(v);
  return s;
}

std::string At(const POINT* at) { return at ? Nums({int(at->x), int(at->y)}) : " 0 0"; }

}  // namespace

void CStandInResourceFactory::Record(const std::string& what) {
  if (m_pTrace) m_pTrace->Add("preview", what);
}

void CStandInResourceFactory::ResetPetModel(int channel) { Record("pet" + Nums({channel}) + " reset"); }
void CStandInResourceFactory::SetPetModel(int model, int channel) {
  Record("pet" + Nums({channel}) + " model" + Nums({model}));
}
void CStandInResourceFactory::SetPetModelDirection(int direction, int channel) {
  Record("pet" + Nums({channel}) + " direction" + Nums({direction}));
}
void CStandInResourceFactory::SetPetPreviewFlag(int flag, int channel) {
  Record("pet" + Nums({channel}) + " flag" + Nums({flag}));
}
void CStandInResourceFactory::RenderPetModel(ICanvas*, const POINT* at, int flag, int channel) {
  Record("pet" + Nums({channel}) + " render" + At(at) + Nums({flag}));
}
void CStandInResourceFactory::ShowOtherEffects(int show) {
  m_otherEffects = show;
  Record("effects other" + Nums({show}));
}
void CStandInResourceFactory::ShowOfficialEffects(int show) { Record("effects official" + Nums({show})); }
