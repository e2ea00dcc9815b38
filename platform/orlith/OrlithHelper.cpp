#include "platform/orlith/OrlithHelper.h"

#include <algorithm>
#include <cstdio>

#include "platform/orlith/Paint.h"
#include "platform/orlith/XAnimate.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XFontCreate.h"
#include "platform/orlith/XControl.h"
#include "platform/orlith/XHtml.h"
#include "platform/orlith/XLabel.h"
#include "platform/orlith/XLinkText.h"
#include "platform/orlith/XListBox.h"
#include "platform/orlith/XRadio.h"
#include "platform/orlith/XRadioGroup.h"
#include "platform/orlith/XScrollBar.h"
#include "platform/orlith/XStaticBitmap.h"
#include "platform/orlith/XToolTip.h"

using namespace orlith;

namespace {

// The picture scroll bars take their width from; optional.
const char kSysScrollBarPicture[] = "Common\\ScrollBar.tga";

// The stock controls by layout type name: how to make one and how it reads its own
// layout properties.
struct ControlRow {
  const char* type;
  XWindow* (*make)();
  void (*read)(XWindow* w, IResObject* res);
};

template <class T>
XWindow* Make() {
  return new T;
}

template <class T>
void Read(XWindow* w, IResObject* res) {
  static_cast<T*>(w)->ReadLayout(res);
}

void ReadNothing(XWindow*, IResObject*) {}

const ControlRow kControls[] = {
    // containers and windows
    {"XWindow", Make<XWindow>, ReadNothing},
    {"XMainWnd", Make<XMainWnd>, ReadNothing},
    {"XGeneralMainWnd", Make<XGeneralMainWnd>, ReadNothing},
    // controls
    {"XButton", Make<XButton>, Read<XButton>},
    {"XEdit", Make<XEdit>, Read<XEdit>},
    {"XStaticBitmap", Make<XStaticBitmap>, ReadNothing},
    {"XCheckBox", Make<XCheckBox>, Read<XCheckBox>},
    {"XScrollBar", Make<XScrollBar>, Read<XScrollBar>},
    {"XLinkText", Make<XLinkText>, Read<XLinkText>},
    {"XHtml", Make<XHtml>, ReadNothing},
    {"XChat", Make<XChat>, Read<XChat>},
    {"XListBox", Make<XListBox>, Read<XListBox>},
    {"XLabel", Make<XLabel>, ReadNothing},
    {"XControl", Make<XControl>, ReadNothing},
    {"XRadio", Make<XRadio>, Read<XRadio>},
    {"XRadioGroup", Make<XRadioGroup>, ReadNothing},
    {"radiogroup", Make<XRadioGroup>, ReadNothing},
    {"checkboxex", Make<XCheckBoxEx>, Read<XCheckBox>},
    {"XAnimate", Make<XAnimate>, Read<XAnimate>},
    {"XToolTip", Make<XToolTip>, ReadNothing},
};

// What windows retype a layout group to before making copies of it. Only this spelling:
// a layout's own "StaticBitmap" is no library type, and windows treat it apart.
const ControlRow kRetypedStaticBitmap = {"staticbitmap", Make<XStaticBitmap>, ReadNothing};

const ControlRow* FindControl(const char* type) {
  if (!type) return nullptr;
  if (strcmp(type, kRetypedStaticBitmap.type) == 0) return &kRetypedStaticBitmap;
  for (const ControlRow& row : kControls)
    if (_stricmp(row.type, type) == 0) return &row;
  return nullptr;
}

}  // namespace

COrlithHelper::COrlithHelper() = default;

COrlithHelper::~COrlithHelper() {
  // Windows first: they draw with the fonts and hold images until they go.
  if (m_pDesktop) {
    IBitmap* bar = m_pDesktop->GetSysScrollBarBitmap();
    m_pDesktop->SetSysScrollBarBitmap(nullptr);
    orlith::FreeImage(bar);
    m_pDesktop->Release();
  }
  m_pDesktop = nullptr;
  for (auto& [key, font] : m_fonts) XFontCreate::ReleaseFont(font);
  m_fonts.clear();
}

XWindow* COrlithHelper::CreateOrlith(HWND mainWnd, ICanvas* canvas, ITimeAxis* timeAxis, IFileSystem* fs,
                                     IResObject* root, ITTFont* font) {
  if (m_pDesktop) return m_pDesktop;
  if (!canvas) return nullptr;
  m_hMainWnd = mainWnd;
  m_pCanvas = canvas;
  m_pTimeAxis = timeAxis;
  m_pFileSystem = fs;
  m_pRoot = root;
  m_pFont = font;

  m_pDesktop = new XDesktop;
  m_pDesktop->SetID(0);
  m_pDesktop->SetWindowPos({0, 0, canvas->GetWidth(), canvas->GetHeight()});
  m_pDesktop->SetFont(font);
  m_pDesktop->SetTimeAxis(timeAxis);
  m_pDesktop->SetCanvas(canvas);
  auto* tip = new XToolTip;
  tip->SetID(-1);  // never one of the windows' ids
  m_pDesktop->AddWindow(tip);
  m_pDesktop->SetSysToolTip(tip);
  m_pDesktop->SetSysScrollBarBitmap(CImageLoader::GetInstance()->LoadImageA(kSysScrollBarPicture));
  return m_pDesktop;
}

uint32_t COrlithHelper::OnMessage(uint32_t msg, uint32_t wParam, long lParam) {
  return m_pDesktop ? m_pDesktop->RouteMessage(msg, wParam, lParam) : 0;
}

XWindow* COrlithHelper::CreateXWindow(XWindow* parent, IResObject* res, int id, XWindow* window) {
  if (!parent || !res) return nullptr;
  const ControlRow* row = nullptr;
  if (!window) {
    row = FindControl(res->GetType());
    if (!row) {
      char text[160];
      snprintf(text, sizeof text, "[Orlith]: no control of type \"%s\" (id %d)\r\n",
               res->GetType() ? res->GetType() : "", id);
      OutputDebugStringA(text);
      return nullptr;
    }
    window = row->make();
  }
  // A window set up anew under another parent leaves the old one first.
  if (XWindow* old = window->GetParent(); old && old != parent) old->RemoveWindow(window);
  window->SetParent(parent);
  CreateStockProperty(window, res, id);
  parent->AddWindow(window);
  if (!row) return window;

  row->read(window, res);
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    // A control with a missing child is not left half made.
    if (!CreateXWindow(window, res->GetSubObj(i), i, nullptr)) {
      window->Release();
      return nullptr;
    }
  }
  return window;
}

ITTFont* COrlithHelper::LayoutFont(int height, int cellWidth) {
  auto key = std::make_pair(height, cellWidth);
  auto it = m_fonts.find(key);
  if (it != m_fonts.end()) return it->second;
  ITTFont* font = nullptr;
  if (cellWidth > 0) {
    if (!CreateIFont(cellWidth, height, &font)) font = nullptr;
  } else {
    font = XFontCreate::CreateFontA(nullptr, height);
  }
  if (font) m_fonts[key] = font;
  return font;
}

BOOL COrlithHelper::CreateStockProperty(XWindow* window, IResObject* res, int id) {
  if (!window || !res) return FALSE;
  window->SetID(id);
  window->SetResObject(res);
  window->SetName(res->GetName());

  // Without a "rect" the window sits empty at its parent's corner.
  int32_t r[4] = {0, 0, 0, 0};
  res->GetPropertyIntArray("rect", r, 4);
  RECT origin{0, 0, 0, 0};
  if (XWindow* parent = window->GetParent()) parent->GetWindowRect(&origin);
  // In 64 bits and clamped: a layout may hold any numbers.
  int64_t x = int64_t(origin.left) + r[0], y = int64_t(origin.top) + r[1];
  window->SetWindowPos({ClampLong(x), ClampLong(y), ClampLong(x + std::max<int64_t>(0, r[2])),
                        ClampLong(y + std::max<int64_t>(0, r[3]))});
  // Set directly: an override of SetVisible or SetEnabled must not run on a window
  // that is not made yet.
  window->m_bVisible = res->GetPropertyInt("visible", 1) ? TRUE : FALSE;
  window->m_bEnabled = res->GetPropertyInt("enabled", 1) ? TRUE : FALSE;
  if (const char* text = res->GetPropertyString("text")) window->SetWindowTextA(text);
  if (res->HasProperty("forecolor")) window->SetForeColor(LayoutColor(res, "forecolor", 0));
  if (res->HasProperty("backcolor")) window->SetBackColor(LayoutColor(res, "backcolor", 0));
  if (res->HasProperty("tooltip")) window->m_tooltipId = res->GetPropertyInt("tooltip", 0);
  if (res->HasProperty("align")) window->SetAlign(res->GetPropertyInt("align", ALIGN_LEFT));
  if (res->HasProperty("alpha")) window->SetAlpha(std::clamp(res->GetPropertyInt("alpha", 256), 0, 256));
  if (res->HasProperty("topmost")) window->SetTopmost(res->GetPropertyInt("topmost", 0) != 0);
  if (res->HasProperty("transparent")) window->SetTransparent(res->GetPropertyInt("transparent", 0) != 0);

  int32_t f[2] = {0, 0};
  int n = res->GetPropertyIntArray("font", f, 2);
  ITTFont* font = n >= 1 && f[0] > 0 ? LayoutFont(f[0], n >= 2 ? f[1] : 0) : nullptr;
  window->SetFont(font ? font : m_pFont);

  window->LoadAllImage();
  return TRUE;
}
