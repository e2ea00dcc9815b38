/*
 * Draws one item or skill slot and passes its mouse events to the owning manager together with the
 * cell's index. Create reads the layout and joins the parent; ShowItem or SetIcon then choose the
 * images, which are borrowed. Painting is split: OnEraseBkgnd lays down the background, icon, drop
 * border and tint, while OnDraw adds the two texts after XButton's own drawing. Without an owner
 * the slot still draws but reports nothing.
 */
#include "controls/ViewBoxButtonBase.h"

#include <cstdio>

#include "controls/LayoutProps.h"
#include "controls/ViewBoxDragOperation.h"
#include "controls/ViewBoxMgr.h"
#include "controls/ViewBoxRefs.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XDesktop.h"

namespace {

// A 36 pixel slot less the 2 pixel inset on both sides leaves exactly these 32; the icon is drawn
// at this size whatever the slot measures.
constexpr int kIconSize = 32;
constexpr int kInset = 2;

// The managers take the modifier as one state: 0 none, 1 Shift (split a stack), 2 Ctrl
// (link the item into the chat).
u32 CellKeyState(u32 flags) { return (flags & MK_CONTROL) ? 2 : (flags & MK_SHIFT) ? 1 : 0; }

}  // namespace

CViewBoxButtonBase::CViewBoxButtonBase() : m_mask(this) {}

// The four state images are the icon caches' or their loaders': the button must not
// hand them back.
CViewBoxButtonBase::~CViewBoxButtonBase() { m_pUp = m_pDown = m_pHover = m_pDisable = nullptr; }

int CViewBoxButtonBase::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  SetParent(parent);
  if (helper) helper->CreateStockProperty(this, res, id);
  // The qualified call is needed, because this class overrides LoadAllImage to do nothing.
  XButton::LoadAllImage();
  uint16_t c;
  if (ReadLayoutColor(res, "downforecolor", &c)) SetDownForeColor(c);
  if (ReadLayoutColor(res, "hoverforecolor", &c)) SetHoverForeColor(c);
  if (ReadLayoutColor(res, "disableforecolor", &c)) SetDisableForeColor(c);
  ReadParams(res);
  // Joining the parent comes last, when colours, pictures and text are already set.
  if (parent) parent->AddWindow(this);
  return 1;
}

int CViewBoxButtonBase::ReadParams(IResObject* res) {
  // The border does not depend on the layout, so it is loaded even when there is no resource and 0
  // is returned.
  m_pBorder = CImageLoader::GetInstance()->LoadImageA("Skill\\YellowBorder.tga");
  if (!res) return 0;
  const char* bg = res->GetPropertyString("BGimg");
  if (bg && *bg) m_pBackground = CImageLoader::GetInstance()->LoadImageA(bg);
  const char* lt = res->GetPropertyString("LT_STR");
  if (lt && *lt) m_leftTopText = lt;
  // Read as the layouts carry it; the flag itself comes only from SetShowTip.
  res->GetPropertyInt("showtooltip", 0);
  return 1;
}

void CViewBoxButtonBase::SetCount(int n) {
  char buf[19];
  snprintf(buf, sizeof buf, "%d", n);
  // The limit counts characters, a minus sign included: 999 is shown as it is, 1000 becomes "...".
  m_countText = strlen(buf) > size_t(kCountLimit) ? "..." : buf;
}

void CViewBoxButtonBase::SetAllBitmaps(IBitmap* image) { m_pUp = m_pDown = m_pHover = m_pDisable = image; }

// Null empties the slot. A single item shows no number, since counts start at 2, and an unknown
// kind leaves the slot unchanged.
void CViewBoxButtonBase::ShowItem(IViewBoxItem* item) {
  if (!item) {
    ClearBitmaps();
    m_countText.clear();
    return;
  }
  int kind = item->GetKind();
  if (kind == VIEWBOX_KIND_ITEM || kind == VIEWBOX_KIND_ITEM2) {
    SetIcon(kind, item->GetTypeId());
    int count = item->GetCount();
    if (count >= 2)
      SetCount(count);
    else
      m_countText.clear();
  } else if (kind == VIEWBOX_KIND_SKILL) {
    SetIcon(kind, item->GetParam(0));
  }
}

// An unknown kind keeps the present images, whereas a skill with no skill table to ask clears
// them.
void CViewBoxButtonBase::SetIcon(int kind, int id) {
  IBitmap* image;
  if (kind == VIEWBOX_KIND_SKILL) {
    ISkillTable* table = g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr;
    image = table ? GetIconImage(table->GetSkillIconId(u16(id), 0)) : nullptr;
  } else if (kind == VIEWBOX_KIND_ITEM || kind == VIEWBOX_KIND_ITEM2) {
    image = GetItemTypeIcon(id);
  } else {
    return;
  }
  SetAllBitmaps(image);
}

// The normal icon serves the up, down and disabled states alike; only hovering has its own.
void CViewBoxButtonBase::ChangeIcon(int, u32 normalIconId, u32 hoverIconId) {
  IBitmap* normal = GetIconImage(normalIconId);
  if (normal != m_pUp) m_pUp = m_pDown = m_pDisable = normal;
  IBitmap* hover = GetIconImage(hoverIconId);
  if (hover != m_pHover) m_pHover = hover;
}

// The whole rectangle takes the mouse, even with no icon. The right and bottom edges lie outside:
// a slot from 0 to 36 ends at pixel 35.
BOOL CViewBoxButtonBase::IsTransparent(POINT pt) {
  return pt.x < m_rect.left || pt.x >= m_rect.right || pt.y < m_rect.top || pt.y >= m_rect.bottom;
}

// XButton handles the press first and its answer is what is returned; the manager's handling
// cannot change it.
BOOL CViewBoxButtonBase::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  BOOL r = XButton::OnMouseDown(button, keys, x, y);
  if (m_pOwner) m_pOwner->OnCellMouseDown(button, CellKeyState(keys), x, y, m_nIndex);
  return r;
}

BOOL CViewBoxButtonBase::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  BOOL r = XButton::OnMouseUp(button, keys, x, y);
  if (m_pOwner) m_pOwner->OnCellMouseUp(button, CellKeyState(keys), x, y, m_nIndex);
  return r;
}

BOOL CViewBoxButtonBase::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  BOOL r = XButton::OnMouseMove(flags, keys, pt);
  // Unlike press and release, a move passes the key flags on unmapped.
  if (m_pOwner) m_pOwner->OnCellMouseMove(flags, keys, pt.x, pt.y, m_nIndex);
  return r;
}

void CViewBoxButtonBase::OnMouseEnter() {
  // A disabled slot neither lights up nor shows a tip.
  if (!m_bEnabled) return;
  InvalidRect(nullptr);
  m_state = BUTTON_HOVER;
  if (m_pOwner) m_pOwner->ShowCellTip(m_nIndex);
}

void CViewBoxButtonBase::OnMouseExit() {
  XButton::OnMouseExit();
  if (m_pOwner) m_pOwner->HideCellTip(m_nIndex);
}

void CViewBoxButtonBase::OnDraw(ICanvas* canvas, const RECT* update) {
  XButton::OnDraw(canvas, update);
  if (!canvas || !m_pFont) return;
  if (!m_leftTopText.empty())
    canvas->DrawText(m_pFont, m_rect.left + 2, m_rect.top + 2, m_leftTopText.c_str(), int(m_leftTopText.size()),
                     RGB565(255, 245, 200), 1, nullptr);
  if (!m_countText.empty()) {
    int w = m_pFont->GetTextWidth(m_countText.c_str(), int(m_countText.size()));
    // Right-aligned: with the right edge at 100 and a text 12 wide it starts at 86, leaving 2
    // pixels free.
    canvas->DrawText(m_pFont, m_rect.right - w - 2, m_rect.bottom - m_pFont->GetHeight() - 2, m_countText.c_str(),
                     int(m_countText.size()), RGB565(0, 255, 255), 1, nullptr);
  }
}

void CViewBoxButtonBase::DrawImage(ICanvas* canvas, IBitmap* image, int x, int y, int w, int h, int alpha) {
  int flags = 0;
  // 256 and above means opaque and needs no flags. The alpha is stored in the image, which other
  // slots may share, so it is set before each blended draw.
  if (alpha < 256) {
    image->SetAlpha(alpha);
    flags = BLIT_ALPHA;
    if (m_bMask) flags |= BLIT_MASK;
  }
  image->Draw(canvas, x, y, w, h, 0, 0, flags);
}

// The inner rectangle is filled in before either return, so callers can rely on it. Alpha 0 stops
// the drawing only if there is an icon; an empty slot still gets its border and tint.
bool CViewBoxButtonBase::DrawBackAndIcon(ICanvas* canvas, RECT* inner) {
  const RECT& r = m_rect;
  if (m_pBackground)
    DrawImage(canvas, m_pBackground, r.left, r.top, r.right - r.left, r.bottom - r.top, m_alpha);
  *inner = {r.left + kInset, r.top + kInset, r.right - kInset, r.bottom - kInset};
  IBitmap* icon = StateBitmap();
  if (icon) {
    if (m_alpha == 0) return false;
    DrawImage(canvas, icon, inner->left, inner->top, kIconSize, kIconSize, m_alpha);
  }
  return true;
}

// Callers must check that the border picture exists.
void CViewBoxButtonBase::DrawBorder(ICanvas* canvas, const RECT& inner) {
  m_pBorder->Draw(canvas, inner.left, inner.top, m_pBorder->GetWidth(), m_pBorder->GetHeight(), 0, 0, BLIT_ALPHA);
}

// At most one effect is drawn, in the order red, dark, grey, cool-down; so a tinted slot hides its
// cool-down frame until the tint is cleared.
void CViewBoxButtonBase::DrawTint(ICanvas* canvas, const RECT& inner, int red, int dark, int gray) {
  if (red) {
    canvas->FillRect(inner, RGB565(255, 0, 0), BLIT_ALPHA, 100);
  } else if (dark) {
    canvas->FillRect(inner, RGB565(0, 0, 0), BLIT_ALPHA, 150);
  } else if (gray) {
    canvas->FillRect(inner, RGB565(192, 190, 192), BLIT_ALPHA, 120);
  } else if (m_mask.IsActive()) {
    if (IBitmap* frame = m_mask.GetFrameImage()) {
      int dx = 0, dy = 0;
      m_mask.GetFrameOffset(&dx, &dy);
      frame->SetAlpha(130);
      frame->Draw(canvas, inner.left + dx, inner.top + dy, frame->GetWidth(), frame->GetHeight(), 0, 0, BLIT_ALPHA);
    }
  }
}

void CViewBoxButtonBase::OnEraseBkgnd(ICanvas* canvas) {
  RECT inner;
  if (!canvas || !DrawBackAndIcon(canvas, &inner)) return;
  CViewBoxDragOperation* drag = GetHeldDrag();
  XDesktop* desktop = GetDesktop();
  // Only the slot under the mouse asks its manager whether the dragged item fits, and the border
  // appears if it does.
  if (drag && m_pBorder && desktop && desktop->GetHoverWindow() == this) {
    CViewBoxMgr* source = drag->GetSourceMgr();
    if (!source) return;
    IViewBoxItem* item = source->GetCellItem(drag->GetSourceIndex());
    if (m_pOwner && m_pOwner->CanAccept(item, m_nIndex)) DrawBorder(canvas, inner);
  }
  DrawTint(canvas, inner, m_nRed, m_nDark, m_nGray);
}
