// The articles of the in-game guide, read from the resource script its layout names:
// categories of titles, each title a run of rich-text items.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assetry/Assetry.h"
#include "platform/orlith/XChatItems.h"

struct SArticleItem {
  enum Kind { KIND_TEXT, KIND_LINKTEXT };
  bool newLine = false;
  Kind kind = KIND_TEXT;
  // An XItemText, or a CWebLinkItem for a link; shared with the title list's copy.
  std::shared_ptr<XItemText> prepared;
};

struct SArticleTitle {
  std::string name;
  std::vector<SArticleItem> items;
};

struct SArticleCategory {
  std::string name;
  std::vector<SArticleTitle> titles;
};

class CArticleData {
 public:
  // The articles of the script named by res's "articlesSrc"; a missing name or an
  // unreadable script loads nothing. Every item takes font.
  void Load(IResObject* res, ITTFont* font);

  const std::vector<SArticleCategory>& GetCategories() const { return m_categories; }
  ITTFont* GetFont() const { return m_pFont; }

  // A new item of the same kind, text, link, font and colour, for the content pane.
  static XItemText* CopyItem(const SArticleItem& item);

 private:
  std::vector<SArticleCategory> m_categories;
  ITTFont* m_pFont = nullptr;
};
