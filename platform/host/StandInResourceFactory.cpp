/*
 * Hands out resources over registered images and turns pet and effect calls into trace records.
 * CreateResource, the CResource constructor and Release together keep the asked, made and released
 * counts and the set of live resources. A resource writes to its factory when released, so it must
 * not be used after the factory is gone.
 */
#include "platform/host/StandInResourceFactory.h"

#include <memory>

class CStandInResourceFactory::CResource final : public IResource {
 public:
  CResource(CStandInResourceFactory* owner, IBitmap* image, std::pair<int, int> key)
      : m_pOwner(owner), m_pImage(image), m_key(key) {
    ++m_pOwner->m_counts.made[m_key];
  }
  IBitmap* GetImage() override { return m_pImage; }
  void Release() override {
    // Leaves the live set before deleting itself, or the factory's destructor would release it a
    // second time.
    m_pOwner->m_live.erase(this);
    ++m_pOwner->m_counts.released[m_key];
    delete this;
  }

 private:
  CStandInResourceFactory* m_pOwner;
  IBitmap* m_pImage;
  std::pair<int, int> m_key;
};

CStandInResourceFactory::~CStandInResourceFactory() {
  // Walks a copy, since each Release erases from m_live and would invalidate the loop's iterator.
  for (CResource* r : std::set<CResource*>(m_live)) r->Release();
}

int CStandInResourceFactory::CreateCalls() const {
  int calls = 0;
  for (const auto& [key, n] : m_counts.asked) calls += n;
  return calls;
}

IResource* CStandInResourceFactory::CreateResource(int kind, int key, int) {
  // Counted before the lookup, so a request for an unregistered image raises asked but not made.
  ++m_counts.asked[{kind, key}];
  auto it = m_images.find({kind, key});
  if (it == m_images.end()) return nullptr;
  auto* made = new CResource(this, it->second, it->first);
  m_live.insert(made);
  return made;
}

namespace {

// Each number brings its own leading blank, so pieces join directly: {3, 7} gives " 3 7".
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
  // Kept even when no trace is set.
  m_otherEffects = show;
  Record("effects other" + Nums({show}));
}
void CStandInResourceFactory::ShowOfficialEffects(int show) { Record("effects official" + Nums({show})); }
