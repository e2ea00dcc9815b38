#include "platform/host/StandInResourceFactory.h"

namespace {

class CStandInResource final : public IResource {
 public:
  explicit CStandInResource(IBitmap* image) : m_pImage(image) {}
  IBitmap* GetImage() override { return m_pImage; }
  void Release() override { delete this; }

 private:
  IBitmap* m_pImage;
};

}  // namespace

IResource* CStandInResourceFactory::CreateResource(int kind, int key, int) {
  auto it = m_images.find({kind, key});
  return it == m_images.end() ? nullptr : new CStandInResource(it->second);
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
