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
