// Building controls from resource objects, the stock properties, and the image
// cache behind them.
#include <gtest/gtest.h>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XAnimate.h"
#include "platform/orlith/XLinkText.h"
#include "platform/orlith/XListBox.h"
#include "platform/orlith/XScrollBar.h"
#include "tests/platform/orlith/OrlithFakes.h"

namespace {

// The image loader is one instance for the whole program, so each test lends it an in-memory file
// system and takes it back. The count of handed-out images before and after shows whether the
// windows of the test gave back what they loaded.
class HelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keys are lower case while tests ask in mixed case. The pictures differ in size, 4 by 2
    // against 2 by 2, so a width tells which one was loaded.
    files.files["login\\loginbak.tga"] = MakeTga(4, 2);
    files.files["btn\\up.tga"] = MakeTga(2, 2);
    files.files["btn\\down.tga"] = MakeTga(2, 2);
    CImageLoader::GetInstance()->SetFileSystem(&files);
    desktop = helper->CreateOrlith(nullptr, &canvas, &axis, &files, nullptr, &font);
    cachedBefore = CImageLoader::GetInstance()->GetCachedCount();
  }
  void TearDown() override {
    // The order matters: destroying the helper takes the desktop and its windows along, and they
    // must give their images back before the count is read. The file system goes last, as it is a
    // member of this fixture and the loader outlives it.
    helper.reset();
    EXPECT_EQ(CImageLoader::GetInstance()->GetCachedCount(), cachedBefore) << "every image was given back";
    CImageLoader::GetInstance()->SetFileSystem(nullptr);
  }

  RecordingCanvas canvas;
  FakeFont font;
  FakeTimeAxis axis;
  FakeFileSystem files;
  std::unique_ptr<COrlithHelper> helper = std::make_unique<COrlithHelper>();
  XWindow* desktop = nullptr;
  int cachedBefore = 0;
};

TEST_F(HelperTest, BuildsAControlTreeWithChildIdsByIndex) {
  // Type names match regardless of case, as xwindow, XButton and XEDIT show.
  FakeRes panel("xwindow", 700, "panel");
  panel.Ints("rect", {100, 50, 300, 200});
  panel.Child("XButton", 42, "ok").Ints("rect", {10, 20, 60, 24}).Text("text", "确定");
  panel.Child("XEDIT", 7, "name").Ints("rect", {10, 60, 120, 20}).Int("maxlen", 12).Int("password", 1);
  panel.Child("XStaticBitmap", 3).Text("image", "Login\\LoginBak.tga");

  XWindow* w = helper->CreateXWindow(desktop, &panel, 700, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetID(), 700);
  EXPECT_EQ(w->GetParent(), desktop);
  ASSERT_EQ(w->GetChildCount(), 3);
  // Layout rectangles are x, y, width and height relative to the parent; these are desktop edges.
  // The button's 10,20,60,24 in a panel at 100,50 becomes 110,70 with 110 + 60 = 170 and 70 + 24 =
  // 94. The bitmap has no rect and stays an empty one at the panel's corner, whatever its image
  // measures.
  struct Row {
    int id;
    int type;
    RECT rect;
  } rows[] = {
      {0, WNDTYPE_BUTTON, {110, 70, 170, 94}},
      {1, WNDTYPE_EDIT, {110, 110, 230, 130}},
      {2, WNDTYPE_STATICBITMAP, {100, 50, 100, 50}},
  };
  for (const Row& r : rows) {
    XWindow* c = w->FindWindowByID(r.id);
    ASSERT_NE(c, nullptr) << "child " << r.id << " is found by its index, not the script's id";
    EXPECT_EQ(c->GetWindowType(), r.type) << "child " << r.id;
    RECT got;
    c->GetWindowRect(&got);
    EXPECT_EQ(got.left, r.rect.left) << "child " << r.id << " rect is relative to its parent";
    EXPECT_EQ(got.top, r.rect.top) << "child " << r.id;
    EXPECT_EQ(got.right, r.rect.right) << "child " << r.id;
    EXPECT_EQ(got.bottom, r.rect.bottom) << "child " << r.id;
  }
  EXPECT_STREQ(w->FindWindowByID(0)->GetText(), "确定");
  EXPECT_EQ(w->FindWindowA("ok"), w->FindWindowByID(0));
  auto* edit = dynamic_cast<XEdit*>(w->FindWindowByID(1));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetMaxLen(), 12);
  EXPECT_TRUE(edit->IsPassword());
  EXPECT_NE(w->FindWindowByID(2)->GetBitmap(), nullptr);
  EXPECT_EQ(w->FindWindowByID(2)->GetBitmap()->GetWidth(), 4);
}

TEST_F(HelperTest, StockPropertiesAreApplied) {
  FakeRes res("XWindow");
  res.Int("Visible", 0)
      .Int("enabled", 0)
      .Text("text", "abc")
      .Color("forecolor", 255, 0, 0)
      .Color("backcolor", 0, 0, 255)
      .Int("tooltip", 1201)
      .Int("align", 2)
      .Int("alpha", 300)
      .Int("topmost", 1)
      .Int("transparent", 1)
      .Ints("font", {16, 8});
  XWindow* w = helper->CreateXWindow(desktop, &res, 5, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->IsVisible());
  EXPECT_FALSE(w->IsEnabled());
  EXPECT_STREQ(w->GetText(), "abc");
  EXPECT_EQ(w->GetForeColor(), RGB565(255, 0, 0));
  EXPECT_EQ(w->GetBackColor(), RGB565(0, 0, 255));
  EXPECT_EQ(w->GetToolTipID(), 1201);
  EXPECT_EQ(w->GetAlign(), ALIGN_RIGHT);
  EXPECT_EQ(w->GetAlpha(), 256) << "alpha is kept in 0..256";
  EXPECT_TRUE(w->IsTopmost());
  EXPECT_TRUE(w->IsTransparent({0, 0}));
  ASSERT_NE(w->GetFont(), nullptr);
  EXPECT_EQ(w->GetFont()->GetHeight(), 16);
  // The font property is height and character width: two characters of 8 make 16.
  EXPECT_EQ(w->GetFont()->GetTextWidth("ab", 2), 16);

  // No properties at all: shows the defaults that the values above had to change.
  FakeRes plain("XWindow");
  XWindow* p = helper->CreateXWindow(desktop, &plain, 6, nullptr);
  EXPECT_TRUE(p->IsVisible());
  EXPECT_TRUE(p->IsEnabled());
  EXPECT_EQ(p->GetFont(), &font) << "without a font property the desktop's font";
}

// Layout numbers are anything a script holds: sums past the int range stop at its ends.
TEST_F(HelperTest, ExtremeLayoutRectanglesAreClampedToTheIntRange) {
  FakeRes panel("XWindow");
  panel.Ints("rect", {100, 50, 300, 200});
  // Child 0 asks for 100 + INT32_MAX and stops at INT32_MAX. The left edge of child 1 fits,
  // INT32_MIN + 100, and its right edge lies 10 further.
  panel.Child("XButton", 0).Ints("rect", {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX});
  panel.Child("XButton", 1).Ints("rect", {INT32_MIN, INT32_MIN, 10, 10});
  XWindow* w = helper->CreateXWindow(desktop, &panel, 9, nullptr);
  ASSERT_NE(w, nullptr);
  RECT far, near;
  w->FindWindowByID(0)->GetWindowRect(&far);
  w->FindWindowByID(1)->GetWindowRect(&near);
  EXPECT_EQ(far.left, INT32_MAX);
  EXPECT_EQ(far.bottom, INT32_MAX);
  EXPECT_EQ(near.left, INT32_MIN + 100);
  EXPECT_EQ(near.right, INT32_MIN + 110);
  // INT32_MIN + 100 - 200 would pass the lower end; wrapped around it would land far on the right.
  w->MoveWindow(-200, -200);  // the child at the lower end stays there
  w->FindWindowByID(1)->GetWindowRect(&near);
  EXPECT_EQ(near.left, INT32_MIN);
  // 0 - INT32_MIN is 2147483648, one more than an int holds, so the width is cut to INT32_MAX.
  w->SetWindowPos({INT32_MIN, 0, 0, 10});
  EXPECT_EQ(w->GetWidth(), INT32_MAX);
}

// What a scenario reads back from a control: its shown text, its picture and its tick.
TEST_F(HelperTest, ControlsAnswerWhatTheyShow) {
  // The picture is 8 by 2. With no frame count the frames are taken as squares of its height, so 8
  // / 2 = 4.
  files.files["anim\\spin.tga"] = MakeTga(8, 2);
  FakeRes panel("XWindow");
  panel.Ints("rect", {0, 0, 200, 200});
  panel.Child("XAnimate", 0).Text("file", "Anim\\Spin.tga").Int("delay", 50);
  panel.Child("XButton", 1).Text("upimage", "Btn\\Up.tga").Text("text", "OK");
  panel.Child("XCheckBox", 2).Int("checked", 1);
  panel.Child("XListBox", 3).Ints("rect", {0, 100, 100, 60}).Int("itemheight", 20);
  panel.Child("XStaticBitmap", 4).Text("image", "Login\\LoginBak.tga");
  XWindow* w = helper->CreateXWindow(desktop, &panel, 9, nullptr);
  ASSERT_NE(w, nullptr);
  auto* anim = static_cast<XAnimate*>(w->FindWindowByID(0));
  EXPECT_EQ(anim->GetFrameCount(), 4) << "square frames when no count is given";
  // The path comes back as the layout spells it, although the file is stored in lower case.
  EXPECT_EQ(anim->GetImagePath(), "Anim\\Spin.tga");
  EXPECT_EQ(w->FindWindowByID(1)->GetImagePath(), "Btn\\Up.tga");
  EXPECT_EQ(w->FindWindowByID(1)->GetShownText(), "OK");
  EXPECT_TRUE(w->FindWindowByID(2)->IsChecked());
  EXPECT_FALSE(w->FindWindowByID(1)->IsChecked());
  EXPECT_EQ(w->FindWindowByID(4)->GetImagePath(), "Login\\LoginBak.tga");
  EXPECT_EQ(w->GetImagePath(), "");
  auto* list = static_cast<XListBox*>(w->FindWindowByID(3));
  list->AddString("a");
  list->AddString("b");
  EXPECT_EQ(list->GetShownText(), "a\nb");
  // 60 / 20 = 3 rows of room; that the list holds two strings does not lower it.
  EXPECT_EQ(list->GetVisibleRows(), 3) << "rows of the layout's item height";
}

TEST_F(HelperTest, ControlPropertiesOfTheStockControls) {
  FakeRes panel("XWindow");
  panel.Child("XButton")
      .Color("downforecolor", 0, 255, 0)
      .Text("upimage", "btn\\up.tga")
      .Text("downimage", "BTN\\Down.tga");
  panel.Child("XCheckBox").Int("checked", 1);
  // pos 20 lies past max and is pulled back to 9. page comes back as the visible count.
  panel.Child("XScrollBar").Int("min", 2).Int("max", 9).Int("pos", 20).Int("page", 3);
  panel.Child("XLinkText").Text("url", "http://example.invalid/").Color("rollovercolor", 1, 2, 3);
  XWindow* w = helper->CreateXWindow(desktop, &panel, 1, nullptr);
  ASSERT_NE(w, nullptr);

  auto* button = dynamic_cast<XButton*>(w->FindWindowByID(0));
  ASSERT_NE(button, nullptr);
  EXPECT_NE(button->GetBitmapUp(), nullptr);
  EXPECT_NE(button->GetBitmapDown(), nullptr);
  EXPECT_EQ(button->GetBitmapHover(), nullptr);
  EXPECT_EQ(dynamic_cast<XCheckBox*>(w->FindWindowByID(1))->GetState(), 1);
  auto* bar = dynamic_cast<XScrollBar*>(w->FindWindowByID(2));
  EXPECT_EQ(bar->GetMin(), 2);
  EXPECT_EQ(bar->GetMax(), 9);
  EXPECT_EQ(bar->GetScrollPos(), 9) << "the position is kept in the range";
  EXPECT_EQ(bar->GetVisibleCount(), 3);
  auto* link = dynamic_cast<XLinkText*>(w->FindWindowByID(3));
  EXPECT_STREQ(link->GetURL(), "http://example.invalid/");
  EXPECT_EQ(link->GetRollOverColor(), RGB565(1, 2, 3));
}

TEST_F(HelperTest, UnknownTypesFailWhole) {
  int before = desktop->GetChildCount();
  FakeRes odd("ItemViewBox");
  EXPECT_EQ(helper->CreateXWindow(desktop, &odd, 1, nullptr), nullptr);
  EXPECT_EQ(helper->CreateXWindow(desktop, nullptr, 1, nullptr), nullptr);
  EXPECT_EQ(helper->CreateXWindow(nullptr, &odd, 1, nullptr), nullptr);

  FakeRes panel("XWindow");
  // This child could be built on its own and names an image; the next one fails. The whole panel
  // is then taken down again, and the count in TearDown shows that no image stays behind.
  panel.Child("XButton").Text("upimage", "btn\\up.tga");
  panel.Child("NoSuchControl");
  EXPECT_EQ(helper->CreateXWindow(desktop, &panel, 1, nullptr), nullptr);
  EXPECT_EQ(desktop->GetChildCount(), before) << "a half-made control does not stay";
}

TEST_F(HelperTest, SettingUpAGivenWindowMakesNoChildren) {
  struct Own : XMainWnd {};
  auto* own = new Own;
  // The type name need not be one the helper can make: with a window given, nothing is created
  // from it. The resource still supplies the place and the text.
  FakeRes res("MyOwnWindow", 300);
  res.Ints("rect", {5, 5, 10, 10}).Text("text", "own");
  res.Child("XButton");
  EXPECT_EQ(helper->CreateXWindow(desktop, &res, 300, own), own);
  EXPECT_EQ(own->GetParent(), desktop);
  EXPECT_EQ(desktop->FindWindowByID(300), own);
  EXPECT_STREQ(own->GetText(), "own");
  EXPECT_EQ(own->GetChildCount(), 0) << "the window builds its own children";
  EXPECT_EQ(own->GetResObject(), &res);
}

TEST_F(HelperTest, ImagesAreCachedByNameAndCounted) {
  CImageLoader* loader = CImageLoader::GetInstance();
  IBitmap* a = loader->LoadImageA("Login\\LoginBak.tga");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetWidth(), 4);
  EXPECT_EQ(loader->LoadImageA("LOGIN\\loginbak.TGA"), a);
  EXPECT_EQ(loader->LoadImageA("D:\\Game\\Client\\Data\\Pic\\Login\\LoginBak.tga"), a)
      << "a full path is read relative to the picture folder";
  EXPECT_EQ(files.opened, 1) << "the file is read once";
  // Three loads, three references: each LoadImageA needs its own FreeImage.
  EXPECT_EQ(loader->GetRefCount(a), 3);
  EXPECT_EQ(loader->GetCachedCount(), cachedBefore + 1);

  // A bitmap on the stack: if the loader deleted it as one of its own, the program would break.
  FakeBitmap stranger(1, 1);
  loader->FreeImage(&stranger);
  loader->FreeImage(static_cast<IBitmap*>(nullptr));
  EXPECT_EQ(loader->GetRefCount(a), 3) << "freeing what it did not hand out changes nothing";
  loader->FreeImage(a);
  loader->FreeImage(a);
  EXPECT_EQ(loader->GetRefCount(a), 1);
  loader->FreeImage(a);
  // The cached count covers what is handed out, not what the loader keeps for later use.
  EXPECT_EQ(loader->GetCachedCount(), cachedBefore) << "released at zero";

  // The three failures differ: no such file, a file that cannot be decoded, and no name. None
  // leaves an entry behind.
  EXPECT_EQ(loader->LoadImageA("missing.tga"), nullptr);
  files.files["broken.tga"] = "not a picture";
  EXPECT_EQ(loader->LoadImageA("broken.tga"), nullptr);
  EXPECT_EQ(loader->LoadImageA(""), nullptr);
  EXPECT_EQ(loader->GetCachedCount(), cachedBefore);
}

TEST_F(HelperTest, APictureGivenBackIsHandedOutAgainAsFreshlyRead) {
  CImageLoader* loader = CImageLoader::GetInstance();
  IBitmap* a = loader->LoadImageA("Login\\LoginBak.tga");
  ASSERT_NE(a, nullptr);
  // Remembered, not assumed, so the test does not depend on the alpha a fresh picture starts with.
  const int decodedAlpha = a->GetAlpha();
  a->SetAlpha(130);  // as a window dims what it shows
  loader->FreeImage(a);
  // The loader keeps the picture as a spare, yet it has no references and no path while nobody
  // holds it.
  EXPECT_EQ(loader->GetRefCount(a), 0);
  EXPECT_EQ(loader->GetPath(a), "") << "no longer handed out";

  IBitmap* again = loader->LoadImageA("login\\loginbak.tga");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(files.opened, 1) << "the picture the loader kept is not read and decoded again";
  EXPECT_EQ(again->GetWidth(), 4);
  EXPECT_EQ(again->GetHeight(), 2);
  EXPECT_EQ(again->GetAlpha(), decodedAlpha) << "what a window changed does not reach the next one";
  EXPECT_EQ(loader->GetRefCount(again), 1);
  // The path is spelled as in the first load, not as in the second one.
  EXPECT_EQ(loader->GetPath(again), "Login\\LoginBak.tga");
  loader->FreeImage(again);

  // Another file system may hold other pictures under the same names.
  loader->SetFileSystem(&files);
  // The same file system was set again, and the call alone emptied the spares; it does not take a
  // different pointer.
  EXPECT_EQ(loader->GetSpareCount(), 0);
  IBitmap* reread = loader->LoadImageA("Login\\LoginBak.tga");
  EXPECT_EQ(files.opened, 2);
  // What is given back once the file system is gone (the module's release) goes at once.
  loader->SetFileSystem(nullptr);
  loader->FreeImage(reread);
  EXPECT_EQ(loader->GetSpareCount(), 0);
  loader->SetFileSystem(&files);
}

TEST_F(HelperTest, AMissingOrBrokenPictureIsLookedForOnceUnderAFileSystem) {
  CImageLoader* loader = CImageLoader::GetInstance();
  files.files["broken.tga"] = "not a picture";
  EXPECT_EQ(loader->LoadImageA("Broken.tga"), nullptr);
  EXPECT_EQ(loader->LoadImageA("missing.tga"), nullptr);
  // Two names, one opening: the missing file is not there to be opened, so only the broken one
  // counts.
  EXPECT_EQ(files.opened, 1);
  // Another case and a full path lead to the same remembered failure.
  EXPECT_EQ(loader->LoadImageA("BROKEN.tga"), nullptr);
  EXPECT_EQ(loader->LoadImageA("D:\\Client\\Data\\Pic\\broken.tga"), nullptr);
  EXPECT_EQ(files.opened, 1) << "the broken picture is not read again";

  // Another file system (the module started again) may hold them.
  files.files["broken.tga"] = MakeTga(3, 1);
  files.files["missing.tga"] = MakeTga(1, 1);
  // Without this call the loader would go by its remembered failures and not see the new files.
  loader->SetFileSystem(&files);
  IBitmap* mended = loader->LoadImageA("broken.tga");
  IBitmap* found = loader->LoadImageA("missing.tga");
  ASSERT_NE(mended, nullptr);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(mended->GetWidth(), 3);
  loader->FreeImage(mended);
  loader->FreeImage(found);
}

TEST_F(HelperTest, WindowsGiveTheirImagesBack) {
  CImageLoader* loader = CImageLoader::GetInstance();
  FakeRes res("XButton");
  res.Text("image", "login\\loginbak.tga").Text("upimage", "btn\\up.tga");
  XWindow* w = helper->CreateXWindow(desktop, &res, 1, nullptr);
  ASSERT_NE(w, nullptr);
  IBitmap* bak = w->GetBitmap();
  EXPECT_EQ(loader->GetRefCount(bak), 1);

  w->LoadAllImage();
  EXPECT_EQ(loader->GetRefCount(bak), 1) << "loading again does not hold two references";
  // SetBitmap takes over the reference that LoadImageA made: the test frees nothing, and after
  // Release the count is back where it began.
  w->SetBitmap(loader->LoadImageA("btn\\down.tga"));
  EXPECT_EQ(loader->GetRefCount(bak), 0) << "the replaced image is given back";
  w->Release();
  EXPECT_EQ(loader->GetCachedCount(), cachedBefore);
}

TEST(ToolTipLoaderTest, LaterTextReplacesEarlier) {
  CToolTipLoader* tips = CToolTipLoader::GetInstance();
  tips->AddToolTip(7001, "first");
  tips->AddToolTip(7001, "second");
  EXPECT_STREQ(tips->GetToolTip(7001), "second");
  // An unknown number gives null, not an empty text.
  EXPECT_EQ(tips->GetToolTip(7002), nullptr);
}

}  // namespace

TEST_F(HelperTest, SettingAWindowUpUnderAnotherParentMovesIt) {
  FakeRes res("xwindow", 5, "w");
  XWindow* a = helper->CreateXWindow(desktop, &res, 801, nullptr);
  XWindow* b = helper->CreateXWindow(desktop, &res, 802, nullptr);
  auto* w = new XWindow();
  helper->CreateXWindow(a, &res, 0, w);
  // The second time w already has a parent, so the helper must take it out of a as well as put it
  // into b. A parent deletes its children, and held by both, w would be deleted twice.
  helper->CreateXWindow(b, &res, 0, w);
  EXPECT_EQ(w->GetParent(), b);
  EXPECT_EQ(a->GetChildCount(), 0) << "the old parent no longer holds it";
  EXPECT_EQ(b->GetChildCount(), 1);
}
