#include "chat/ImeSelectWnd.h"

#include <cstring>
#include <iterator>

#include "chat/ChatWnd.h"
#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/orlith/XDesktop.h"

namespace {

// Kinds 1 to 6 by the short name their description holds.
const char* const kShortNames[] = {"全拼", "微软", "五笔", "郑码", "智能ABC", "紫光"};
const char* const kKindImages[CImeSelectWnd::KIND_COUNT] = {
    "Chat\\Ime\\English.bmp", "Chat\\Ime\\全拼.bmp", "Chat\\Ime\\微软.bmp", "Chat\\Ime\\五笔.bmp",
    "Chat\\Ime\\郑码.bmp",    "Chat\\Ime\\智能.bmp", "Chat\\Ime\\紫光.bmp", "Chat\\Ime\\中文.bmp",
};
const char kSelection[] = "Chat\\Ime\\SelBox.bmp";
const int kChatBottomGap = 36;

int PtrParam(const void* p) { return int(reinterpret_cast<intptr_t>(p)); }

}  // namespace

CImeSelectWnd::~CImeSelectWnd() {
  if (m_pSignalDesktop && XWindow::IsLive(m_pSignalDesktop)) m_pSignalDesktop->m_sigInputLang.dropHolder(this);
  if (CImageLoader* loader = CImageLoader::GetInstance()) {
    for (const char* path : kKindImages) loader->FreeImage(path);
    loader->FreeImage(kSelection);
  }
  // Withdrawn at every end, also of a selector that could not be made.
  m_registrations.DisableShowEvent(WND_IME_SELECT);
}

int CImeSelectWnd::KindOf(const char* description) {
  if (!description || !*description) return KIND_ENGLISH;
  for (int i = 0; i < int(std::size(kShortNames)); ++i)
    if (strstr(description, kShortNames[i])) return i + 1;
  return KIND_OTHER;
}

std::string CImeSelectWnd::RowText(int row) const {
  if (row == 0) return "英文";
  if (row < 0 || row >= GetRowCount()) return "";
  return m_rows[size_t(row)].description.empty() ? "未知输入法" : m_rows[size_t(row)].description;
}

int CImeSelectWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  CImageLoader* loader = CImageLoader::GetInstance();
  if (!loader) return 0;
  m_pSelection = loader->LoadImageA(kSelection);
  bool loaded = m_pSelection != nullptr;
  for (int k = 0; k < KIND_COUNT; ++k) loaded = (m_kindImages[k] = loader->LoadImageA(kKindImages[k])) && loaded;
  if (!loaded) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d: the input-method pictures are missing", wndId);
    return 0;
  }
  int32_t origin[2] = {0, 0};
  res->GetPropertyIntArray("original", origin, 2);
  m_origin = POINT{origin[0], origin[1] + (IsSmallLayout() ? 0 : 168)};
  ListLayouts();
  PlaceWindow();
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_CHAT, EVENT_SHOW_NOTICE, PtrParam(m_kindImages[KIND_ENGLISH]), 0);
  if ((m_pSignalDesktop = GetDesktop())) m_pSignalDesktop->m_sigInputLang.connect(this, &CImeSelectWnd::OnInputLanguage);
  EnableShowEvents();
  if (!IsSmallLayout()) MoveWindow(0, 168);
  return 1;
}

void CImeSelectWnd::ListLayouts() {
  m_rows.clear();
  HKL layouts[kMaxRows] = {};
  int count = GetKeyboardLayoutList(kMaxRows, layouts);
  for (int i = 0; i < count && i < kMaxRows; ++i) {
    char description[128] = {};
    ImmGetDescriptionA(layouts[i], description, sizeof description);
    description[127] = 0;
    m_rows.push_back({layouts[i], description, KindOf(description)});
  }
}

void CImeSelectWnd::PlaceWindow() {
  int64_t bottom = m_origin.y;
  if (!IsSmallLayout()) {
    XDesktop* desktop = GetDesktop();
    XWindow* chat = desktop ? desktop->FindWindowByID(WND_CHAT) : nullptr;
    if (chat) {
      RECT r;
      chat->GetWindowRect(&r);
      bottom = int64_t(r.bottom) - kChatBottomGap;
    }
  }
  const int64_t height = int64_t(kRowHeight) * GetRowCount();
  SetWindowPos(RectAtClamped(m_origin.x, bottom - height, kWidth, height));
}

int CImeSelectWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_SHUTDOWN:
      if (m_pSignalDesktop) m_pSignalDesktop->m_sigInputLang.dropHolder(this);
      m_pSignalDesktop = nullptr;
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        m_nHover = -1;
        ListLayouts();
        PlaceWindow();
      }
      break;
  }
  return 1;
}

void CImeSelectWnd::OnInputLanguage(HKL* layout) {
  ListLayouts();
  if (!layout) return;
  for (int row = 0; row < GetRowCount(); ++row) {
    if (m_rows[size_t(row)].layout != *layout) continue;
    if (IVaskel* vaskel = Manager())
      vaskel->SendEvent(WND_CHAT, CChatWnd::EVENT_IME_CHANGED, PtrParam(m_kindImages[m_rows[size_t(row)].kind]), row);
    return;
  }
}

void CImeSelectWnd::OnDraw(ICanvas* canvas, const RECT* update) {
  CEventMainWnd::OnDraw(canvas, update);
  if (!canvas) return;
  RECT rect;
  GetWindowRect(&rect);
  for (int i = 0; i < GetRowCount(); ++i) {
    int top = rect.top + kRowHeight * i;
    if (i == m_nHover && m_pSelection) {
      RECT src{0, 0, kWidth, kRowHeight};
      canvas->DrawBitmap(rect.left, top, m_pSelection, &src, BLIT_ALPHA, 256);
    }
    if (IBitmap* image = m_kindImages[m_rows[size_t(i)].kind]) {
      RECT src{0, 0, 15, 15};
      canvas->DrawBitmap(rect.left + 8, top + 5, image, &src, BLIT_ALPHA, 256);
    }
    std::string text = RowText(i);
    canvas->DrawText(GetDrawFont(), rect.left + 33, top + 7, text.c_str(), -1, RGB565(0, 255, 0), 0, &rect);
  }
}

BOOL CImeSelectWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  RECT rect;
  GetWindowRect(&rect);
  m_nHover = (pt.y - rect.top) / kRowHeight;
  return CEventMainWnd::OnMouseMove(flags, keys, pt);
}

BOOL CImeSelectWnd::OnMouseDown(uint32_t, uint32_t, int, int) {
  IVaskel* vaskel = Manager();
  if (vaskel) vaskel->ShowWnd(WND_IME_SELECT, SHOW_MODE_HIDE);
  if (m_nHover >= 0 && m_nHover < GetRowCount()) {
    const SRow& row = m_rows[size_t(m_nHover)];
    HKL layout = row.layout;
    if (vaskel) vaskel->SendEvent(WND_CHAT, EVENT_SHOW_NOTICE, PtrParam(m_kindImages[row.kind]), m_nHover);
    ActivateKeyboardLayout(layout, KLF_SETFORPROCESS);
  }
  if (vaskel) vaskel->SendEvent(WND_CHAT, CChatWnd::EVENT_FOCUS_EDIT, 0, 0);
  return TRUE;
}

void CImeSelectWnd::OnActivate(BOOL active) {
  CEventMainWnd::OnActivate(active);
  if (!active)
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_IME_SELECT, SHOW_MODE_HIDE);
}

BOOL CImeSelectWnd::IsTransparent(POINT pt) { return !PtInWindow(pt.x, pt.y); }
