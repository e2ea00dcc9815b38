// ".mfp" animation packs as a damaged client file may hold them: opened through a
// directory file system as the module opens them, every frame made and drawn onto a
// small canvas, and each frame's place read, inside and just outside the frame table.
#include <cstdint>
#include <string>

#include "controls/Ani.h"
#include "controls/EaselBridge.h"
#include "fuzz/TempFile.h"
#include "platform/storebank/DirFileSystem.h"

// The drawing library is linked in rather than loaded by its DLL name.
int CreateRleBitmap(CLibraryHolder*, IRleBitmap** out, int reserved) { return CreateIRleBitmap(1, out, reserved); }
CLibraryHolder* ModuleEaselHolder() { return nullptr; }

namespace {

// Frames made and drawn of one pack: a table may name many.
constexpr uint32_t kMaxFrames = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = FuzzFilePath("mfp");
  if (!WriteFuzzFile(path, data, size)) return 0;
  static ICanvas* canvas = [] {
    ICanvas* made = nullptr;
    CreateICanvas(64, 64, &made);
    return made;
  }();
  const size_t slash = path.rfind('/');
  CDirFileSystem fs(path.substr(0, slash));
  CAni ani;
  if (!ani.Open(&fs, path.c_str() + slash + 1)) return 0;
  const uint32_t frames = ani.GetFrameCount();
  for (int i = -1; i <= int(frames < kMaxFrames ? frames : kMaxFrames); ++i) {
    int x = -1, y = -1;
    ani.GetFrameOffset(i, &x, &y);
    ani.GetFrameBitmap(i);
    ani.Draw(canvas, x, y, i, uint32_t(i) & 3, nullptr);
  }
  ani.Close();
  return 0;
}
