/*
 * Feeds resource scripts to the parser, from memory and from disk, and checks the object tree or
 * the log line that comes back. The ResParserTest cases share one script text, parsed afresh for
 * each case and released after it; the ScriptTest cases open their own and release each script
 * they get. A malformed script gives null and adds one line to logger.lines, so the tests count
 * those lines or clear them between parses. The entry test works without a fixture and loads the
 * built library by hand.
 */
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "tests/platform/assetry/Scripts.h"
#include "tests/platform/storebank/TempDir.h"

namespace {

// The tests rely on its exact shape: seven properties in window 400, rect first and 12abc last, id
// 12 both deep inside it and at the top level, and hex data running over two lines. The backslash
// in the text is an ordinary character; a quote is written by doubling it.
const char* const kWindow = R"(# A window with every kind of property.
resscript "wxqm"
XGeneralMainWnd 400 "TestWnd" {
  rect = 10, -20, 0x100, 200   # x, y, width, height
  visible = 1
  text = "测试 ""窗口"" Login\LoginBak.tga"
  backcolor = rgb(255, 128, 0)
  data = hex(01 02 0a FF
             10)
  big = 0xFFFFFFFF
  12abc = "a name starting with digits"
  XButton 0 "Ok" {
    text = "确定"
    Inner 12 "Deep" {
    }
  }
  XEdit 1 "Input" {
  }
}
XWindow 12 "Later" {
}
)";

// Keeps one parsed script per test. wnd points into the tree of script and has no release of its
// own, so it must not be used once script is released.
class ResParserTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    script = Parse(kWindow);
    ASSERT_NE(script, nullptr) << (logger.lines.empty() ? "" : logger.lines[0].text);
    wnd = script->GetObjectByID(400);
    ASSERT_NE(wnd, nullptr);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the script goes while the base fixture is still in
    // place.
    script->Release();
    ScriptTest::TearDown();
  }

  IResScript* script = nullptr;
  IResObject* wnd = nullptr;
};

TEST_F(ResParserTest, ObjectsKeepTypeIdNameAndPlace) {
  IResObject* root = script->GetRoot();
  ASSERT_EQ(root->GetSubObjCount(), 2);
  EXPECT_STREQ(wnd->GetType(), "XGeneralMainWnd");
  EXPECT_STREQ(wnd->GetName(), "TestWnd");
  EXPECT_EQ(wnd->GetParent(), root);
  ASSERT_EQ(wnd->GetSubObjCount(), 2);
  IResObject* edit = wnd->GetSubObj(1);
  EXPECT_STREQ(edit->GetType(), "XEdit");
  // The index counts sub-objects alone: XEdit is second among the children, though seven
  // properties stand before it in the text.
  EXPECT_EQ(edit->GetIndex(), 1);
  EXPECT_EQ(edit->GetParent(), wnd);
  // An index past either end gives null, so a caller may walk until null; the same holds for
  // property names below.
  EXPECT_EQ(wnd->GetSubObj(2), nullptr);
  EXPECT_EQ(wnd->GetSubObj(-1), nullptr);
  EXPECT_EQ(wnd->FindSubObj("input"), edit);
  EXPECT_EQ(wnd->FindSubObj("Nothing"), nullptr);
  EXPECT_EQ(wnd->GetPropertyCount(), 7);
  EXPECT_STREQ(wnd->GetPropertyName(0), "rect");
  EXPECT_STREQ(wnd->GetPropertyName(6), "12abc");
  EXPECT_EQ(wnd->GetPropertyName(7), nullptr);
}

// The search goes level by level. In text order "Deep", two levels under the top, would be met
// before "Later".
TEST_F(ResParserTest, GetObjectByIdFindsShallowerObjectsFirst) {
  // Id 12 is both a grandchild of 400 and a later top-level object: the window wins.
  IResObject* found = script->GetObjectByID(12);
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->GetName(), "Later");
  // Zero is an ordinary id that can be searched for, here that of the button inside 400.
  EXPECT_STREQ(script->GetObjectByID(0)->GetName(), "Ok");
  EXPECT_EQ(script->GetObjectByID(7), nullptr);
}

TEST_F(ResParserTest, PropertiesOfEveryKind) {
  int32_t rect[8] = {};
  EXPECT_EQ(wnd->GetPropertyValueCount("RECT"), 4);
  EXPECT_EQ(wnd->GetPropertyIntArray("Rect", rect, 8), 4);
  EXPECT_EQ(rect[1], -20);
  EXPECT_EQ(rect[2], 256);
  // Returns how many values were written, 2 of 4. GetPropertyBinary differs: it reports the full
  // count even when the buffer holds less.
  EXPECT_EQ(wnd->GetPropertyIntArray("rect", rect, 2), 2);
  EXPECT_EQ(wnd->GetPropertyInt("rect", 7), 10) << "an array read as one integer gives its first value";
  EXPECT_EQ(wnd->GetPropertyInt("visible", 7), 1);
  EXPECT_EQ(wnd->GetPropertyInt("missing", 7), 7);
  // 0xFFFFFFFF is accepted as a 32-bit pattern and comes back as the signed value -1.
  EXPECT_EQ(wnd->GetPropertyInt("big", 0), -1);
  EXPECT_STREQ(wnd->GetPropertyString("text"), "测试 \"窗口\" Login\\LoginBak.tga");
  // A number can be read as text too, so a non-null string doesn't prove that the script had
  // quotes.
  EXPECT_STREQ(wnd->GetPropertyString("visible"), "1");
  EXPECT_EQ(wnd->GetPropertyString("missing"), nullptr);
  // Red takes the highest of the three bytes: 255, 128, 0 becomes 0xFF8000.
  EXPECT_EQ(wnd->GetPropertyColor("backcolor", 0), 0xFF8000u);
  EXPECT_EQ(wnd->GetPropertyColor("missing", 0x123456), 0x123456u);
  EXPECT_EQ(wnd->GetPropertyValueCount("backcolor"), 3);
  EXPECT_EQ(wnd->GetPropertyValueCount("text"), 0);
  EXPECT_TRUE(wnd->HasProperty("12ABC"));

  uint8_t bytes[8] = {};
  EXPECT_EQ(wnd->GetPropertyBinary("data", bytes, 3), 5) << "the full size, though only 3 were copied";
  EXPECT_EQ(bytes[2], 0x0A);
  // Byte 3 would be 0xFF had the copy gone past its limit of 3.
  EXPECT_EQ(bytes[3], 0);
  // With a null buffer and size 0 the call just tells the size, so a caller can ask first and
  // allocate after.
  EXPECT_EQ(wnd->GetPropertyBinary("data", nullptr, 0), 5);
  uint8_t ints[16] = {};
  // The limit is the buffer's size in bytes for integer lists too: whole values only.
  EXPECT_EQ(wnd->GetPropertyBinary("rect", ints, 15), 4) << "the number of values";
  EXPECT_EQ(ints[12], 0) << "no more than three values fit in 15 bytes";
  // -20 is 0xFFFFFFEC, so bytes 4 to 7 read EC FF FF FF. The third value, 0x100, has its 01 at
  // byte 9.
  EXPECT_EQ(ints[4], 0xEC);
  EXPECT_EQ(ints[7], 0xFF) << "-20 as little-endian 32 bits";
  EXPECT_EQ(ints[9], 0x01);
  EXPECT_EQ(wnd->GetPropertyBinary("text", ints, 16), 0);
  wnd->SetType("staticbitmap");
  EXPECT_STREQ(wnd->GetType(), "staticbitmap");
}

TEST_F(ScriptTest, TooltipScriptsReadIdsFromPropertyNames) {
  // What follows a name decides what it is: "1 =" starts a property, while "Group 0" starts an
  // object. That is how a bare number can serve as a property name.
  IResScript* s = Parse("resscript \"wxqm\"\nToolTips 0 \"\" {\n Group 0 \"\" {\n 1 = \"one\"\n 12 = \"twelve\"\n }\n}\n");
  ASSERT_NE(s, nullptr);
  IResObject* group = s->GetRoot()->GetSubObj(0)->GetSubObj(0);
  ASSERT_EQ(group->GetPropertyCount(), 2);
  EXPECT_STREQ(group->GetPropertyName(1), "12");
  EXPECT_STREQ(group->GetPropertyString("12"), "twelve");
  s->Release();
}

// Short objects are looked through and long ones indexed; either way a name is found
// in any case, and a name it lacks (even of the same length and last letter) is not.
TEST_F(ScriptTest, PropertiesAreFoundByNameInAnyCaseAndOnlyThose) {
  // A, with three properties, stands for the short objects and B, with eleven, for the long ones.
  // Keep them well apart, or both may end up being searched in the same way.
  IResScript* s = Parse(
      "resscript \"wxqm\"\nA 1 \"\" {\n rect = 1\n Image = \"i\"\n alpha = 3\n}\n"
      "B 2 \"\" {\n p1 = 1\n p2 = 2\n p3 = 3\n p4 = 4\n p5 = 5\n p6 = 6\n p7 = 7\n p8 = 8\n"
      " p9 = 9\n downImage = \"d\"\n X = 11\n}\n");
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 2; ++i) {
    IResObject* obj = s->GetRoot()->GetSubObj(i);
    ASSERT_NE(obj, nullptr);
    for (int p = 0; p < obj->GetPropertyCount(); ++p) {
      std::string name = obj->GetPropertyName(p), upper = name, lower = name;
      for (char& c : upper) c = char(toupper(c));
      for (char& c : lower) c = char(tolower(c));
      EXPECT_TRUE(obj->HasProperty(upper.c_str())) << upper;
      EXPECT_TRUE(obj->HasProperty(lower.c_str())) << lower;
    }
    // Near misses: one letter changed, one character too many, the neighbours of p1 to p9, and the
    // empty name. A lookup that compared just length, ends or a hash would accept some of them.
    for (const char* absent : {"reCt2", "ract", "imagf", "image ", "alpho", "p0", "p10", "upimage", "Y", ""})
      EXPECT_FALSE(obj->HasProperty(absent)) << absent;
  }
  EXPECT_EQ(s->GetRoot()->GetSubObj(1)->GetPropertyInt("x", 0), 11);
  EXPECT_EQ(s->GetRoot()->GetSubObj(0)->GetPropertyInt("ALPHA", 0), 3);
  s->Release();
}

TEST_F(ScriptTest, TheKeyOfTheHeaderMustMatch) {
  const std::string text = "\n# tables\nresscript \"tnzo\"\nRow 1 \"\" {\n}\n";
  IResScript* s = Parse(text, "tnzo");
  ASSERT_NE(s, nullptr);
  s->Release();
  EXPECT_TRUE(logger.lines.empty());
  EXPECT_EQ(Parse(text, "wxqm"), nullptr);
  // A null key doesn't mean that any key will do: it is refused and logged like a wrong one, which
  // makes the second line.
  EXPECT_EQ(Parse(text, nullptr), nullptr);
  ASSERT_EQ(logger.lines.size(), 2u);
  EXPECT_EQ(logger.lines[0].text, "test.res(3): expected key \"wxqm\", found key \"tnzo\"");
}

TEST_F(ScriptTest, EachMalformedScriptFailsWithOneLineNamingFileLineAndExpectation) {
  const std::string head = "resscript \"wxqm\"\n";
  std::string deep = head;
  for (int i = 0; i < 65; ++i) deep += "A 0 \"\" {\n";
  struct Case {
    std::string text;
    const char* line;
  } cases[] = {
      {"", "test.res(1): expected the header resscript \"KEY\", found the end of the file"},
      {"XWindow 1 \"a\" {\n}\n", "test.res(1): expected the header resscript \"KEY\", found 'X'"},
      {"resscript wxqm\n", "test.res(1): expected the script's key in quotes after resscript, found 'w'"},
      {head + "A 1 \"a\" {\n rect = 1, 2,\n}\n", "test.res(4): expected an integer after ',', found '}'"},
      {head + "A 1 \"a\" {\n text = \"open\n}\n", "test.res(3): expected a closing quote on the same line, found the end of the line"},
      {head + "A 1 \"a\" {\n x = rgb(1, 2, 300)\n}\n", "test.res(3): expected rgb(red, green, blue) with values 0 to 255, found ')'"},
      {head + "A 1 \"a\" {\n x = hex(0 1)\n}\n", "test.res(3): expected hex digits in pairs or ')' closing hex(...), found '0'"},
      {head + "A 1 \"a\" {\n x = 99999999999\n}\n", "test.res(3): expected a value: a number, \"text\", rgb(r, g, b) or hex(...), found '9'"},
      {head + "A 1 \"a\" {\n x = 12px\n}\n", "test.res(3): expected a value: a number, \"text\", rgb(r, g, b) or hex(...), found 'p'"},
      {head + "A 1 \"a\" {\n x = maybe\n}\n", "test.res(3): expected a value: a number, \"text\", rgb(r, g, b) or hex(...), found 'm'"},
      {head + "A 1 \"a\" {\n x = 1\n X = 2\n}\n", "test.res(4): expected a property name not used before in this object, found \"X\" again"},
      {head + "A \"a\" {\n}\n", "test.res(2): expected '=' or an object id after \"A\", found '\"'"},
      {head + "A 1 a {\n}\n", "test.res(2): expected the object's name in quotes after its id, found 'a'"},
      {head + "A 1 \"a\"\n x = 1\n}\n", "test.res(3): expected '{' after the object's name, found 'x'"},
      {head + "1 2 \"a\" {\n}\n", "test.res(2): expected '=' after \"1\", found '2'"},
      {head + "A 1 \"a\" {\n B 2 \"b\" {\n}\n", "test.res(5): expected '}' closing A \"a\" from line 2, found the end of the file"},
      {head + "}\n", "test.res(2): expected a property name or an object type, found '}'"},
      {head + "A 1 \"a\" { \x01 }\n", "test.res(2): expected a property name or an object type, found byte 0x01"},
      {deep, "test.res(66): expected at most 64 nested objects"},
  };
  for (const Case& c : cases) {
    logger.lines.clear();
    EXPECT_EQ(Parse(c.text), nullptr) << c.text;
    ASSERT_EQ(logger.lines.size(), 1u) << c.text;
    EXPECT_EQ(logger.lines[0].text, c.line);
    const LogLine& l = logger.lines[0];
    EXPECT_EQ(l.colour, 0xFF0000u);
    // These four stay the same whatever the message; comparing them as one vector prints them
    // together when one differs.
    EXPECT_EQ(std::vector<int>({l.size, l.a, l.b, l.c}), std::vector<int>({9, 0, 1, 1}));
  }
}

TEST_F(ScriptTest, SixtyFourLevelsOfNestingAreAllowed) {
  std::string text = "resscript \"wxqm\"\n";
  // The id equals the depth, so finding 63 proves that the innermost object was kept. Together
  // with the 65 levels refused above, this fixes the limit from both sides.
  for (int i = 0; i < 64; ++i) text += "A " + std::to_string(i) + " \"\" {\n";
  for (int i = 0; i < 64; ++i) text += "}\n";
  IResScript* s = Parse(text);
  ASSERT_NE(s, nullptr);
  EXPECT_NE(s->GetObjectByID(63), nullptr);
  s->Release();
}

TEST_F(ScriptTest, OpenReadsWindowsPathsUnderTheCurrentDirectory) {
  TempDir dir;
  dir.Write("Data/scp/Tips.res", "resscript \"tnzo\"\nTips 0 \"\" {\n tip = \"x\"\n}\n");
  dir.Write("Data/scp/Bad.res", "resscript \"tnzo\"\nTips 0 \"\" {\n");
  // Declared after dir, so it is destroyed first and the old directory is restored before the
  // temporary one goes.
  ScopedCurrentDir cwd(dir.Path());
  // Written with backslashes and in another case than the file on disk; Open has to resolve both,
  // even where the file system tells case apart.
  IResScript* s = mgr->Open("data\\SCP\\tips.res", 0, "tnzo");
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s->GetRoot()->GetSubObj(0)->GetPropertyString("tip"), "x");
  s->Release();
  EXPECT_EQ(mgr->Open("Data\\scp\\Missing.res", 0, "tnzo"), nullptr);
  EXPECT_TRUE(logger.lines.empty()) << "a missing script is not a malformed one";
  EXPECT_EQ(mgr->Open("Data\\scp\\Bad.res", 0, "tnzo"), nullptr);
  ASSERT_EQ(logger.lines.size(), 1u);
  EXPECT_EQ(logger.lines[0].text.rfind("Data\\scp\\Bad.res(3): expected '}'", 0), 0u) << logger.lines[0].text;
}

TEST(AssetryEntry, IsExportedAndTakesVersionFive) {
  void* lib = dlopen((BinaryDir() + "/libAssetry.so").c_str(), RTLD_NOW);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto create = reinterpret_cast<ProcCreateResMgr>(dlsym(lib, "CreateResMgr"));
  ASSERT_NE(create, nullptr);
  IResMgr* mgr = nullptr;
  // Failure is 0 and success 1, so the result must not be read like an error code. Another version
  // or a null place for the result is refused.
  EXPECT_EQ(create(4, nullptr, &mgr), 0);
  EXPECT_EQ(create(5, nullptr, nullptr), 0);
  ASSERT_EQ(create(5, nullptr, &mgr), 1);
  EXPECT_EQ(mgr->OpenFromMemory("x", "oops", 4, "wxqm"), nullptr) << "no logger: fails quietly";
  // The manager's code lives in the library, so it must be released before dlclose unmaps it.
  mgr->Release();
  dlclose(lib);
}

// The shipped client directory's scripts open with their key and hold what the module reads.
TEST_F(ScriptTest, ShippedScriptsOpen) {
  const char* client = getenv("VASKEL_CLIENT_DIR");
  // Without the variable the test fails; it isn't skipped. It has to name the client directory,
  // under which the relative paths below are opened.
  ASSERT_NE(client, nullptr);
  ScopedCurrentDir cwd(client);
  IResScript* windows = mgr->Open("Data\\scp\\Window.res", 0, "wxqm");
  // The log may be empty even on failure, since a script that isn't there leaves no line; hence
  // the check before the first one is read.
  ASSERT_NE(windows, nullptr) << (logger.lines.empty() ? "" : logger.lines[0].text);
  IResObject* test = windows->GetObjectByID(394);
  ASSERT_NE(test, nullptr);
  EXPECT_STREQ(test->GetType(), "XGeneralMainWnd");
  ASSERT_EQ(test->GetSubObjCount(), 6);
  EXPECT_STREQ(test->GetSubObj(4)->GetType(), "ItemViewBox");
  EXPECT_NE(test->GetSubObj(2)->GetPropertyString("text"), nullptr);
  windows->Release();

  IResScript* tips = mgr->Open("Data\\scp\\WndToolTip.res", 0, "wxqm");
  ASSERT_NE(tips, nullptr) << (logger.lines.empty() ? "" : logger.lines[0].text);
  IResObject* container = tips->GetRoot()->GetSubObj(0);
  ASSERT_NE(container, nullptr);
  // Ids are gathered over all groups of the container, as it doesn't matter here which group holds
  // an id.
  std::vector<std::string> ids;
  for (int g = 0; g < container->GetSubObjCount(); ++g) {
    IResObject* group = container->GetSubObj(g);
    for (int p = 0; p < group->GetPropertyCount(); ++p) {
      ids.push_back(group->GetPropertyName(p));
      EXPECT_NE(group->GetPropertyString(group->GetPropertyName(p)), nullptr);
    }
  }
  for (const char* id : {"1", "2", "12"}) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  tips->Release();
}

}  // namespace
