#include "controls/ViewBoxMgr.h"

#include <cstdint>

#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxDragOperation.h"
#include "controls/ViewBoxRefs.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XDesktop.h"

namespace {

constexpr int kSkillPickSound = 664;
enum : int { SOUND_ACTION_PICK = 0, SOUND_ACTION_DROP = 3 };

// A cursor image the cursor may let go of: the loader's pictures get a reference
// of their own, the icon caches' images are never handed to the loader.
IBitmap* CursorReference(IBitmap* image) {
  CImageLoader* loader = CImageLoader::GetInstance();
  if (image && loader->GetRefCount(image) > 0) loader->LoadImageA(loader->GetPath(image).c_str());
  return image;
}

}  // namespace

CViewBoxMgr::CViewBoxMgr() = default;

// A drag out of this manager's cells must not outlive it. Only a manager that started
// one asks: the module-wide ones go at process exit, after the host.
CViewBoxMgr::~CViewBoxMgr() {
  HideOwnGroup();
  if (!m_bDragStarted) return;
  CViewBoxDragOperation* drag = GetHeldDrag();
  IVaskel* manager = Manager();
  if (drag && drag->GetSourceMgr() == this && manager) manager->ResetCursor();
}

void CViewBoxMgr::AddCell(CViewBoxButtonBase* cell) {
  if (!cell) return;
  m_cells.push_back(cell);
  cell->SetOwner(this);
  cell->SetIndex(int(m_cells.size()) - 1);
}

CViewBoxButtonBase* CViewBoxMgr::GetCell(int index) {
  return index >= 0 && index < int(m_cells.size()) ? m_cells[size_t(index)] : nullptr;
}

// ---- clicks, drags and drops ------------------------------------------------------------

int CViewBoxMgr::OnCellMouseDown(u32 button, u32, int, int, int index) {
  if (button != MOUSE_LEFT) return 0;
  IVaskel* manager = Manager();
  if (manager && manager->GetCursorState())
    DropOnCell(index);
  else
    BeginDrag(index);
  // The cell may be gone when the drop made its window refresh.
  if (CViewBoxButtonBase* cell = GetCell(index)) cell->ReleaseCapture();
  return 0;
}

void CViewBoxMgr::BeginDrag(int index) {
  IViewBoxItem* item = GetCellItem(index);
  if (!item || !CanDrag(item, index)) return;
  IVaskel* manager = Manager();
  if (!manager) return;
  manager->ResetCursor();
  m_bDragStarted = true;
  auto* op = new CViewBoxDragOperation(this, index);
  CViewBoxButtonBase* cell = GetCell(index);
  manager->SetCursorImage(CursorReference(cell ? cell->GetBitmapUp() : nullptr), op);
  PlayPickSoundOf(item);
  OnDragBegin(index);
}

int CViewBoxMgr::DropOnCell(int index) {
  IVaskel* manager = Manager();
  CViewBoxDragOperation* drag = GetHeldDrag();
  if (!drag) return 0;
  CViewBoxMgr* source = drag->GetSourceMgr();
  if (!source) return 0;
  int sourceIndex = drag->GetSourceIndex();
  if (source == this && sourceIndex == index) {
    manager->ResetCursor();
    return 0;
  }
  IViewBoxItem* item = source->GetCellItem(sourceIndex);
  if (!item || !CanAccept(item, index)) return 0;
  // A host item may go with the move, so its sound is read first; a shortcut reference
  // belongs to its manager and outlives the move, so its own sound is asked of it after.
  int kind = item->GetKind(), typeId = item->GetTypeId();
  MoveItem(item, index, item->GetCount());
  manager->ResetCursor();
  if (kind == VIEWBOX_KIND_SHORTCUT)
    PlayDropSoundOf(item);
  else
    PlayDropSound(kind, typeId);
  return 1;
}

// ---- sounds ----------------------------------------------------------------------------------

void CViewBoxMgr::PlaySound(int kind, int id, int action) {
  IDataCenter* dc = DataCenter();
  if (!dc) return;
  int sound;
  if (kind == VIEWBOX_KIND_SKILL)
    sound = kSkillPickSound;
  else if (kind == VIEWBOX_KIND_ITEM || kind == VIEWBOX_KIND_ITEM2)
    sound = dc->GetItemSound(id, action);
  else
    return;
  if (ISoundService* sounds = g_pGameHost->GetSoundService()) sounds->Play(sound, 0, 0, 0);
}

void CViewBoxMgr::PlayPickSound(int kind, int id) { PlaySound(kind, id, SOUND_ACTION_PICK); }

void CViewBoxMgr::PlayPickSoundOf(IViewBoxItem* item) {
  if (item) PlayPickSound(item->GetKind(), item->GetTypeId());
}

void CViewBoxMgr::PlayDropSound(int kind, int id) { PlaySound(kind, id, SOUND_ACTION_DROP); }

void CViewBoxMgr::PlayDropSoundOf(IViewBoxItem* item) {
  if (item) PlayDropSound(item->GetKind(), item->GetTypeId());
}
