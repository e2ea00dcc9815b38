// The widget library's entry object, its image loader and its tooltip table.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/orlith/TimeAxis.h"
#include "platform/orlith/XDesktop.h"
#include "platform/storebank/Storebank.h"

class ORLITH_API COrlithHelper {
 public:
  COrlithHelper();
  ~COrlithHelper();  // ends the widget system: the desktop and every window under it
  COrlithHelper(const COrlithHelper&) = delete;
  COrlithHelper& operator=(const COrlithHelper&) = delete;

  // Starts the widget system and its game desktop; the desktop, or null on failure
  // (a missing canvas). A second call answers the desktop already made.
  XWindow* CreateOrlith(HWND mainWnd, ICanvas* canvas, ITimeAxis* timeAxis, IFileSystem* fs,
                        IResObject* root, ITTFont* font);
  XDesktop* GetGameDesktop() { return m_pDesktop; }
  uint32_t OnMessage(uint32_t msg, uint32_t wParam, long lParam);

  // With window null: makes the library's control of res's type name (compared
  // without case), with its sub-objects; with a window: sets that window up from res.
  // Either way the window gets id, parent, the stock properties and is added to
  // parent. Null on failure (unknown type, null res or parent).
  XWindow* CreateXWindow(XWindow* parent, IResObject* res, int id, XWindow* window);
  // Position, size, visibility, enabled, text, colours, images, font, tooltip id.
  BOOL CreateStockProperty(XWindow* window, IResObject* res, int id);

  ICanvas* GetCanvas() { return m_pCanvas; }
  ITimeAxis* GetTimeAxis() { return m_pTimeAxis; }
  ITTFont* GetDefaultFont() { return m_pFont; }
  IResObject* GetRoot() { return m_pRoot; }
  HWND GetMainWnd() { return m_hMainWnd; }

 private:
  HWND m_hMainWnd = nullptr;
  ICanvas* m_pCanvas = nullptr;
  ITimeAxis* m_pTimeAxis = nullptr;
  IFileSystem* m_pFileSystem = nullptr;
  IResObject* m_pRoot = nullptr;
  ITTFont* m_pFont = nullptr;
  XDesktop* m_pDesktop = nullptr;
  // Fonts of the layouts' "font" property, by (height, cell width); released last.
  std::map<std::pair<int, int>, ITTFont*> m_fonts;

  ITTFont* LayoutFont(int height, int cellWidth);
};

// Images by name from the picture file system, cached and reference-counted: each
// LoadImageA is matched by one FreeImage.
class ORLITH_API CImageLoader {
 public:
  static CImageLoader* GetInstance();
  ~CImageLoader() { ReleaseSpare(); }
  void SetFileSystem(IFileSystem* fs);
  IFileSystem* GetFileSystem() const { return m_pFileSystem; }
  // A name relative to the picture directory, or a full path "<client>\Data\Pic\...".
  IBitmap* LoadImageA(const char* name);
  void FreeImage(IBitmap* bitmap);  // a bitmap it did not hand out is ignored
  void FreeImage(const char* name);  // one reference of the picture loaded by that name
  // The name the picture was first loaded by, under the picture directory; empty for
  // a bitmap it did not hand out.
  const std::string& GetPath(IBitmap* bitmap) const;
  int GetRefCount(IBitmap* bitmap) const;
  int GetCachedCount() const { return int(m_byName.size()); }
  // Pictures no window holds any more, kept decoded for the next window that asks.
  int GetSpareCount() const { return int(m_spare.size()); }

 private:
  struct Entry {
    IBitmap* bitmap;
    int refs;
    std::string path;
    int alpha;  // as decoded: a window may have changed it
  };
  struct Spare {
    Entry entry;
    uint64_t order;
  };
  void ReleaseSpare();
  IFileSystem* m_pFileSystem = nullptr;
  std::map<std::string, Entry> m_byName;  // lower-cased name
  std::map<std::string, Spare> m_spare;   // lower-cased name
  uint64_t m_spareBytes = 0;
  uint64_t m_spareOrder = 0;
  // Names that held no readable picture under this file system: windows ask for the
  // same missing ones each time they are made. Bounded, and forgotten with the spare
  // pictures.
  std::set<std::string> m_missing;  // lower-cased name
};

class ORLITH_API CToolTipLoader {
 public:
  static CToolTipLoader* GetInstance();
  void AddToolTip(int id, const char* text);  // a later text for the same id replaces it
  const char* GetToolTip(int id) const;  // null when unknown
  int GetCount() const { return int(m_texts.size()); }
  void Clear() { m_texts.clear(); }

 private:
  std::map<int, std::string> m_texts;
};
