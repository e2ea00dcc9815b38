// Every test binary runs in a fresh folder of its own under $TMPDIR, removed at the
// end, so that whatever a test writes relative to the current directory never lands
// in the build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* tmp = getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/vaskel-test-XXXXXX";
  std::error_code ec;
  std::filesystem::path home = std::filesystem::current_path(ec);
  if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) {
    fprintf(stderr, "cannot make the tests' work folder %s\n", folder.c_str());
    return 2;
  }
  int result = RUN_ALL_TESTS();
  if (chdir(home.c_str()) != 0 && chdir("/") != 0) return result;
  std::filesystem::remove_all(folder, ec);
  return result;
}
