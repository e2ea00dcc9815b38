// Whatever bytes a script holds, Open gives null with one log line or a whole tree.
#include <random>

#include "tests/platform/assetry/Scripts.h"

namespace {

const std::string kValid = R"(resscript "wxqm"
# two windows
XGeneralMainWnd 400 "TestWnd" {
  rect = 10, 20, 300, 200
  text = "测试""窗口"""
  backcolor = rgb(1, 2, 3)
  blob = hex(00 11 22)
  XButton 0 "Ok" {
    text = "确定"
    tooltip = 12
  }
}
XWindow 401 "Other" {
  visible = 0
}
)";

// Walks every object and property, checking that the tree hangs together.
int Walk(IResObject* o, int depth) {
  EXPECT_LE(depth, 65);
  int objects = 1;
  for (int p = 0; p < o->GetPropertyCount(); ++p) {
    const char* name = o->GetPropertyName(p);
    EXPECT_NE(name, nullptr);
    EXPECT_TRUE(o->HasProperty(name));
    int32_t values[4];
    o->GetPropertyIntArray(name, values, 4);
    o->GetPropertyString(name);
    o->GetPropertyColor(name, 0);
    int32_t units[4];  // as much of a binary property or a list as the four integers hold
    EXPECT_GE(o->GetPropertyBinary(name, units, sizeof units), 0);
  }
  for (int i = 0; i < o->GetSubObjCount(); ++i) {
    IResObject* child = o->GetSubObj(i);
    EXPECT_EQ(child->GetParent(), o);
    EXPECT_EQ(child->GetIndex(), i);
    objects += Walk(child, depth + 1);
  }
  return objects;
}

class FuzzTest : public ScriptTest {
 protected:
  // Null and exactly one log line, or a consistent tree and no line. Returns the
  // number of top-level objects, -1 when it failed.
  int Try(const std::string& text) {
    logger.lines.clear();
    IResScript* s = Parse(text);
    if (!s) {
      EXPECT_EQ(logger.lines.size(), 1u);
      return -1;
    }
    EXPECT_TRUE(logger.lines.empty());
    Walk(s->GetRoot(), 0);
    const int top = s->GetRoot()->GetSubObjCount();
    s->Release();
    return top;
  }
};

TEST_F(FuzzTest, EveryTruncationIsWholeOrRefused) {
  ASSERT_EQ(Try(kValid), 2);
  for (size_t n = 0; n < kValid.size(); ++n) {
    const std::string cut = kValid.substr(0, n);
    // Top-level objects that the cut leaves closed: the only tree it may give.
    int depth = 0, closed = 0;
    for (char c : cut) {
      if (c == '{') ++depth;
      if (c == '}' && --depth == 0) ++closed;
    }
    const int got = Try(cut);
    if (got >= 0) {
      EXPECT_EQ(depth, 0) << "cut at " << n << " inside an object";
      EXPECT_EQ(got, closed) << "cut at " << n;
    }
  }
}

TEST_F(FuzzTest, RandomMutationsNeverCrash) {
  std::mt19937 rng(7);
  const char alphabet[] = "{}=,\"#()\n -0x19aZrgbhex\x81\xFF";
  int whole = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string text = kValid;
    const int edits = 1 + rng() % 4;
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % text.size();
      switch (rng() % 3) {
        case 0: text[at] = alphabet[rng() % (sizeof alphabet - 1)]; break;
        case 1: text.erase(at, 1 + rng() % 8); break;
        default: text.insert(at, 1, char(rng())); break;
      }
      if (text.empty()) text = "x";
    }
    whole += Try(text) >= 0;
  }
  // Both outcomes must occur, or the walk above was never tried.
  EXPECT_GT(whole, 100);
  EXPECT_LT(whole, 3900);
}

TEST_F(FuzzTest, RandomBytesNeverCrash) {
  std::mt19937 rng(11);
  for (int round = 0; round < 2000; ++round) {
    std::string text = round % 2 ? "resscript \"wxqm\"\n" : "";
    const size_t n = rng() % 300;
    for (size_t i = 0; i < n; ++i) text += char(rng());
    Try(text);
  }
}

}  // namespace
