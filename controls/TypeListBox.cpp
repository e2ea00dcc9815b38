/*
 * Fills a list box with categories from a script and paints its marked rows with pictures.
 * InitParams runs the base setup and picture loading first, then the script, then the font. The
 * pictures and the font belong to the list and go in its destructor.
 */
#include "controls/TypeListBox.h"

#include "core/HostPtr.h"
#include "core/ResTableLoader.h"
#include "platform/orlith/XFontCreate.h"

namespace {

// A picture whole at 5 pixels left of the row.
void DrawRowPicture(ICanvas* canvas, IBitmap* image, const RECT& r) {
  if (image) image->Draw(canvas, r.left - 5, r.top, image->GetWidth(), image->GetHeight(), 0, 0, 4);
}

IBitmap* LoadNamedImage(IResObject* res, const char* property) {
  const char* name = res->GetPropertyString(property);
  return name && *name ? CImageLoader::GetInstance()->LoadImageA(name) : nullptr;
}

// Holds bare pointers to the list and the path, so it must not outlive either; LoadCategories
// keeps it on the stack for one load.
class CCategoryScript final : public CResTableLoader {
 public:
  explicit CCategoryScript(CTypeListBox* list, const char* path) : m_pList(list), m_pPath(path) {}
  const char* GetFileName() override { return m_pPath; }
  int Parse(IResObject* root) override {
    // Clearing waits until there is parsed content, so the old rows survive a script that never
    // gets this far.
    m_pList->Clear();
    for (int i = 0; i < root->GetSubObjCount(); ++i) {
      IResObject* category = root->GetSubObj(i);
      const char* name = category->GetPropertyString("name");
      m_pList->AddItem(name ? name : "未知分类", u32(category->GetPropertyInt("flag", 0)));
    }
    return 1;
  }

 private:
  CTypeListBox* m_pList;
  const char* m_pPath;
};

}  // namespace

// Passing null both releases the font and takes it away from the base list.
CTypeListBox::~CTypeListBox() {
  SetOwnFont(nullptr);
  CImageLoader::GetInstance()->FreeImage(m_pSelectedImage);
  CImageLoader::GetInstance()->FreeImage(m_pHoverImage);
}

// Kept apart from InitParams so that a derived list can have the pictures without loading the
// category script.
int CTypeListBox::InitListParams(IResObject* res) {
  if (!CListBox::InitParams(res)) return 0;
  m_pSelectedImage = LoadNamedImage(res, "SelectedHImg");
  m_pHoverImage = LoadNamedImage(res, "SelectedDImg");
  return 1;
}

void CTypeListBox::MakeOwnFont(int height) { SetOwnFont(XFontCreate::CreateFontA("宋体", height, 0, 0, 0, 1, 0x80)); }

int CTypeListBox::InitParams(IResObject* res) {
  if (!InitListParams(res)) return 0;
  LoadCategories();
  MakeOwnFont();
  return 1;
}

void CTypeListBox::LoadCategories() {
  // Without a host the ordinary category script is chosen.
  const char* path = g_pGameHost && g_pGameHost->GetZoneKind() == 2 ? kBaseWarCategories : kCategories;
  CCategoryScript script(this, path);
  script.Load();
  UpdateScrollRange();
  InvalidRect(nullptr);
}

// Takes ownership of the font. It must not be the one already held, which is released first.
void CTypeListBox::SetOwnFont(ITTFont* font) {
  if (m_pOwnFont) XFontCreate::ReleaseFont(m_pOwnFont);
  m_pOwnFont = font;
  SetFont(font);
}

void CTypeListBox::OnMouseExit() {
  CListBox::OnMouseExit();
  m_nHoverSlot = -1;
}

// A layout that names no picture falls back to the base list's marking.
void CTypeListBox::DrawSelectedRow(ICanvas* canvas, const RECT& r) {
  if (m_pSelectedImage)
    DrawRowPicture(canvas, m_pSelectedImage, r);
  else
    CListBox::DrawSelectedRow(canvas, r);
}

void CTypeListBox::DrawHoverRow(ICanvas* canvas, RECT* r) {
  if (m_pHoverImage)
    DrawRowPicture(canvas, m_pHoverImage, *r);
  else
    CListBox::DrawHoverRow(canvas, r);
}
