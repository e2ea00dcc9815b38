/*
 * Turns the guide's script into a tree of categories, titles and prepared text items, and makes
 * copies of those items for display. Load opens the script and the parse functions go down one
 * object level each: the root's children are categories, theirs are titles, and theirs are items.
 * A prepared item is held by shared_ptr and may be shared by several copies of a title, so a pane
 * is given a new object from CopyItem instead, which the caller owns.
 */
#include "hud/ArticleData.h"

#include <cstring>

#include "controls/LayoutProps.h"
#include "controls/WebLinkItem.h"
#include "core/HostPtr.h"
#include "core/ResTableLoader.h"

namespace {

// What a blank item shows.
constexpr const char* kBlank = "   ";

// Only a missing "content" takes the fallback; an empty one is kept as it is.
const char* ContentOr(IResObject* res, const char* fallback) {
  const char* content = res->GetPropertyString("content");
  return content ? content : fallback;
}

// The item of one object by its type name (exact, case included); false for a type
// the guide does not know.
bool ParseItem(IResObject* res, ITTFont* font, SArticleItem* out) {
  const char* type = res->GetType();
  if (!type) return false;
  std::shared_ptr<XItemText> item;
  if (strcmp(type, "text") == 0 || strcmp(type, "blanktext") == 0) {
    item = std::make_shared<XItemText>();
    item->SetText(strcmp(type, "text") == 0 ? res->GetPropertyString("content") : kBlank);
    out->kind = SArticleItem::KIND_TEXT;
  } else if (strcmp(type, "linktext") == 0) {
    auto link = std::make_shared<CWebLinkItem>();
    link->SetText(res->GetPropertyString("content"));
    link->SetLink(res->GetPropertyString("url"));
    item = link;
    out->kind = SArticleItem::KIND_LINKTEXT;
  } else {
    return false;
  }
  const char* newLine = res->GetPropertyString("isNewLine");
  // The match is exact: "true" starts a new line, while "True", "1" or a missing property leaves
  // the item on the current one.
  out->newLine = newLine && strcmp(newLine, "true") == 0;
  uint16_t colour;
  // Without a readable colour the item keeps the one it was constructed with.
  if (ReadLayoutColor(res, "color", &colour)) item->SetTextColor(colour);
  item->SetFont(font);
  out->prepared = item;
  return true;
}

SArticleTitle ParseTitle(IResObject* res, ITTFont* font) {
  SArticleTitle title{ContentOr(res, "未知标题"), {}};
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    SArticleItem item;
    // The item is fresh on each pass, so nothing carries over from the one before. An object of
    // unknown type is dropped and the rest of the title still loads.
    if (IResObject* sub = res->GetSubObj(i); sub && ParseItem(sub, font, &item)) title.items.push_back(item);
  }
  return title;
}

// The categories of the article source's root, each with its titles, in file order.
void ParseCategories(IResObject* root, ITTFont* font, std::vector<SArticleCategory>* out) {
  for (int i = 0; i < root->GetSubObjCount(); ++i) {
    IResObject* sub = root->GetSubObj(i);
    if (!sub) continue;
    SArticleCategory category{ContentOr(sub, "未知分类"), {}};
    for (int k = 0; k < sub->GetSubObjCount(); ++k)
      if (IResObject* title = sub->GetSubObj(k)) category.titles.push_back(ParseTitle(title, font));
    out->push_back(std::move(category));
  }
}

}  // namespace

// The font is stored before the early returns, so GetFont answers even when no article was loaded.
// Categories are appended to those already held.
void CArticleData::Load(IResObject* res, ITTFont* font) {
  m_pFont = font;
  const char* path = res ? res->GetPropertyString("articlesSrc") : nullptr;
  if (!path || !g_pGameHost || !g_pGameHost->m_pResMgr) return;
  char key[64];
  GetTableResKey(g_pGameHost->m_szClientDir, key, sizeof key);
  // The guide keeps its own copy of what it read: the script goes back at once.
  IResScript* script = g_pGameHost->m_pResMgr->Open(path, 0, key);
  if (!script) return;
  if (IResObject* root = script->GetRoot()) ParseCategories(root, font, &m_categories);
  script->Release();
}

XItemText* CArticleData::CopyItem(const SArticleItem& item) {
  const XItemText* from = item.prepared.get();
  XItemText* copy;
  if (item.kind == SArticleItem::KIND_LINKTEXT) {
    auto* link = new CWebLinkItem;
    // The kind chose the class to build; the cast then checks that the source really is a link. If
    // the two disagree, the copy is a link item whose link was not set.
    if (auto* source = dynamic_cast<const CWebLinkItem*>(from)) link->SetLink(source->GetLink());
    copy = link;
  } else {
    copy = new XItemText;
  }
  copy->SetText(from->GetText());
  copy->SetFont(from->GetFont());
  copy->SetTextColor(from->GetTextColor());
  return copy;
}
