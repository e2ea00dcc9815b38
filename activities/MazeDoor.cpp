/*
 * Builds a door window from its layout, covers or uncovers it as its state changes and remembers
 * the item behind it. Create makes the children and keeps hold of the cell and the label; until
 * there is a label, SetState only records the number. State and item are independent, so an item
 * can be set while the door is covered and comes into view once SetState hides the label.
 */
#include "activities/MazeDoor.h"

#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/Utility.h"
#include "platform/assetry/Assetry.h"
#include "platform/easel/Easel.h"
#include "platform/orlith/OrlithHelper.h"

namespace {
// Indexed by the CDoorLabel kinds, so the order must follow kOpen, kClosed, kOutOfPlay.
const char* const kDoorPictures[] = {"Door\\DoorOpen.tga", "Door\\DoorClose.tga", "Door\\DoorInvalid.tga"};
}

void CDoorLabel::SetDoorPicture(int kind) {
  if (kind < 0 || kind > 2) return;
  SetBitmap(CImageLoader::GetInstance()->LoadImageA(kDoorPictures[kind]));
}

void CDoorLabel::OnEraseBkgnd(ICanvas* canvas) {
  if (!canvas) return;
  RECT r;
  GetWindowRect(&r);
  canvas->FillRect(r, WPixel(0, 255, 0).value, 3, 70);
  IBitmap* picture = GetBitmap();
  if (!picture) return;
  int flags = BLIT_MASK;
  // From 256 up the plain masked blit is enough; below that the picture first takes over the
  // label's alpha.
  if (GetAlpha() < 256) {
    picture->SetAlpha(GetAlpha());
    flags = 7;
  }
  picture->Draw(canvas, r.left, r.top, picture->GetWidth(), picture->GetHeight(), 0, 0, flags);
}

CMazeDoorCell::~CMazeDoorCell() {
  // The item cell goes before the manager that holds it.
  ReleaseChildren();
}

int CMazeDoorCell::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!helper || !res) return 0;
  SetParent(parent);
  helper->CreateStockProperty(this, res, id);
  RECT door;
  GetWindowRect(&door);
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    IResObject* sub = res->GetSubObj(i);
    if (IsLayoutType(sub, "ItemViewBox")) {
      auto* cell = new CViewBoxButtonBase;
      if (!cell->Create(helper, this, sub, i)) {
        cell->Release();
        return 0;
      }
      // MoveWindow shifts by an offset, so the new child is carried to the door's own corner plus
      // 11 and 25.
      cell->MoveWindow(door.left + 11, door.top + 25);
      m_cells.AddCell(cell);
    } else if (IsLayoutType(sub, "DoorLabel")) {
      auto* label = new CDoorLabel;
      if (!label->Create(helper, this, sub, i)) {
        label->Release();
        return 0;
      }
      label->MoveWindow(door.left, door.top);
      m_pLabel = label;
    } else if (!helper->CreateXWindow(this, sub, i, nullptr)) {
      return 0;
    }
  }
  // Reached only when each child was made, so a failed Create does not add the door to its parent
  // here.
  if (parent) parent->AddWindow(this);
  return 1;
}

void CMazeDoorCell::SetState(int state) {
  m_nState = state;
  if (!m_pLabel) return;
  switch (state) {
    case kStateOpen:
      m_pLabel->SetVisible(FALSE);
      break;
    case kStateClosed:
    case kStateOutOfPlay:
      m_pLabel->SetVisible(TRUE);
      m_pLabel->SetDoorPicture(state == kStateClosed ? CDoorLabel::kClosed : CDoorLabel::kOutOfPlay);
      break;
    default:
      break;
  }
}

void CMazeDoorCell::SetItem(u32 itemId) {
  m_nItem = itemId;
  // Clearing first keeps the prize list at one entry, matching cell 0. Item 0 is listed too but
  // sets no icon.
  m_cells.ClearCells();
  m_cells.SetCellItem(itemId, 0);
}

void CMazeDoorCell::ClearItem() {
  m_nItem = 0;
  m_cells.ClearCells();
}
