/*
 * Implements the doors, their prize cells and the prize table that the door window puts together.
 * A door does nothing until Init has succeeded; then SetKind closes it in a material, SetItem
 * fills in its prize and Reveal opens it. The pictures of closed doors sit in one array shared by
 * all doors, loaded by the first door constructed and kept until ReleaseDoorImages. A click
 * changes nothing on screen by itself: it only sends the door's index to the server.
 */
#include "activities/DestiniesDoor.h"

#include <cstdio>

#include "controls/AnimateX.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"

namespace {

// The idle pack loops while a door is closed and the open pack plays in Reveal. A door's kind is
// the index into kKinds, so the rows must stay in the order of the materials.
struct SDoorKind {
  const char* idlePack;
  const char* openPack;
};
// The pack numbers do not rise with the kind: the last row, kind 4, has 810 and 811.
const SDoorKind kKinds[DOOR_KIND_COUNT] = {{"res\\magic\\808.mfp", "res\\magic\\809.mfp"},
                                           {"res\\magic\\812.mfp", "res\\magic\\813.mfp"},
                                           {"res\\magic\\814.mfp", "res\\magic\\815.mfp"},
                                           {"res\\magic\\816.mfp", "res\\magic\\817.mfp"},
                                           {"res\\magic\\810.mfp", "res\\magic\\811.mfp"}};

// The shared door pictures: [kind][0] normal, [kind][1] hover and pressed.
IBitmap* g_doorImages[DOOR_KIND_COUNT][2] = {};
bool g_doorImagesLoaded = false;

// Keeps indexes inside the five-entry tables: 4 stays 4, while 5 or -1 becomes 0.
int KindOrWood(int kind) { return kind < 0 || kind >= DOOR_KIND_COUNT ? 0 : kind; }

// The name in the item's record, or null when the data centre has no record of it.
const char* RecordedItemName(u32 itemTypeId) {
  IDataCenter* data = DataCenter();
  if (!data) return nullptr;
  const SItemDef* def = data->GetItemDef(int(itemTypeId));
  return def && def->id != 0 ? def->name : nullptr;
}

}  // namespace

void CDoorItemCell::OnMouseEnter() {
  if (!m_name.empty()) ToolTipSetInfo(nullptr, m_name.c_str(), WPixel(0, 0, 0), WPixel(255, 245, 200), 0);
  CViewBoxButtonBase::OnMouseEnter();
}

void CDoorItemCell::SetName(const char* text) {
  if (text) m_name = text;
}

void CDoorButton::LoadDoorImages() {
  if (g_doorImagesLoaded) return;
  // Set before the loading, so a picture that fails to load is not tried again until
  // ReleaseDoorImages clears the flag.
  g_doorImagesLoaded = true;
  static const char* const kStates[2] = {"U", "D"};
  for (int kind = 0; kind < DOOR_KIND_COUNT; ++kind)
    for (int state = 0; state < 2; ++state) {
      char path[256];
      // Kind 2 in state 1 gives Common\Buttons\DestinieDoor2_D.tga; state 1 serves both hover and
      // pressed.
      snprintf(path, sizeof path, "Common\\Buttons\\DestinieDoor%d_%s.tga", kind, kStates[state]);
      g_doorImages[kind][state] = CImageLoader::GetInstance()->LoadImageA(path);
    }
}

void CDoorButton::ReleaseDoorImages() {
  for (auto& kind : g_doorImages)
    for (IBitmap*& image : kind) {
      if (image) CImageLoader::GetInstance()->FreeImage(image);
      image = nullptr;
    }
  g_doorImagesLoaded = false;
}

IBitmap* CDoorButton::DoorImage(int kind, bool hover) { return g_doorImages[KindOrWood(kind)][hover ? 1 : 0]; }

// Loading here means the pictures have been asked for before any SetKind can use them; later doors
// return at the flag.
CDestiniesDoor::CDestiniesDoor() { CDoorButton::LoadDoorImages(); }

void CDestiniesDoor::Init(int index, CDoorItemCell* itemCell, XWindow* nameText, CDoorButton* button,
                          WndCAnimateX* openAnim, WndCAnimateX* shuffleAnim, WndCAnimateX* hiliteAnim,
                          WndCAnimateX* idleAnim) {
  // Tested before anything is stored, so a missing control leaves m_nIndex at -1, the value by
  // which the other methods know an unready door. Only idleAnim may be null.
  if (!itemCell || !nameText || !button || !openAnim || !shuffleAnim || !hiliteAnim) {
    LogPrintf(HostLogger(), "CDestiniesDoor 构造失败");
    return;
  }
  m_pItemCell = itemCell;
  m_pNameText = nameText;
  m_pButton = button;
  m_pOpenAnim = openAnim;
  m_pShuffleAnim = shuffleAnim;
  m_pHiliteAnim = hiliteAnim;
  m_pIdleAnim = idleAnim;
  m_nIndex = index;
  button->m_sigClick.connect(this, [this] { OnDoorClick(); });
  // These two packs are the same for every material, so they are opened once here; SetKind opens
  // the ones that depend on the kind.
  shuffleAnim->Open(kShufflePack);
  shuffleAnim->Stop();
  hiliteAnim->Open(kHilitePack);
  hiliteAnim->Stop();
}

// Also undoes Reveal: the button comes back and the opening and the glow are hidden. The shuffle
// animation is left alone, so one started just before goes on.
void CDestiniesDoor::SetKind(int kind) {
  if (m_nIndex == -1) return;
  m_nKind = KindOrWood(kind);
  // The button gives back what it holds: each takes a reference of its own.
  m_pButton->SetBitmapUp(ChildReference(CDoorButton::DoorImage(m_nKind, false)));
  m_pButton->SetBitmapHover(ChildReference(CDoorButton::DoorImage(m_nKind, true)));
  m_pButton->SetBitmapDown(ChildReference(CDoorButton::DoorImage(m_nKind, true)));
  if (m_pIdleAnim) {
    m_pIdleAnim->Open(kKinds[m_nKind].idlePack);
    PlayAnim(m_pIdleAnim, 0, 9, WndCAnimateX::MODE_LOOP, 200);
  }
  m_pOpenAnim->Open(kKinds[m_nKind].openPack);
  m_pOpenAnim->Stop();
  m_pButton->SetVisible(TRUE);
  m_pOpenAnim->SetVisible(FALSE);
  m_pHiliteAnim->SetVisible(FALSE);
}

void CDestiniesDoor::SetItem(u32 itemTypeId, u32 count) {
  // Without a data centre the door keeps its old prize whole, id and count included.
  if (m_nIndex == -1 || !DataCenter()) return;
  m_dwItemId = itemTypeId;
  m_dwCount = count;
  m_pItemCell->SetIcon(2, int(itemTypeId));
  m_pItemCell->SetCount(int(count));
  if (const char* name = RecordedItemName(itemTypeId)) {
    const std::string copy = name;  // the data centre's record is shared between look-ups
    m_pNameText->SetWindowTextA(copy.c_str());
    m_pItemCell->SetName(copy.c_str());
  }
}

// Every ready door opens, but only the one whose index equals chosenDoor glows. With 2, doors 0 to
// 3 open and door 2 gets the looping highlight; a number that matches no door opens them without a
// glow.
void CDestiniesDoor::Reveal(int chosenDoor) {
  if (m_nIndex == -1) return;
  m_pButton->SetVisible(FALSE);
  PlayAnim(m_pOpenAnim, 0, 4, WndCAnimateX::MODE_HOLD, 150);
  m_pOpenAnim->SetVisible(TRUE);
  if (chosenDoor == m_nIndex) {
    PlayAnim(m_pHiliteAnim, 0, 9, WndCAnimateX::MODE_LOOP, 200);
    m_pHiliteAnim->SetVisible(TRUE);
  }
}

void CDestiniesDoor::PlayShuffle() {
  if (!m_pShuffleAnim) return;
  m_pShuffleAnim->SetVisible(TRUE);
  PlayAnim(m_pShuffleAnim, 0, 9, WndCAnimateX::MODE_ONCE, 100);
}

void CDestiniesDoor::PlayAnim(WndCAnimateX* anim, int first, int last, int mode, int delay) {
  if (anim) anim->PlaySegment(first, last, mode, delay);
}

void CDestiniesDoor::OnDoorClick() {
  if (m_nIndex == -1) return;
  char text[64];
  // The index counts from 0: the third door sends QN_DestDoor_DealTalk?1=4&2=2.
  snprintf(text, sizeof text, "QN_DestDoor_DealTalk?1=4&2=%d", m_nIndex);
  CallServerScript(text);
}

// ---- the prize table ------------------------------------------------------------------

int CDoorItemViewTable::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  if (!res) return 0;
  res->GetPropertyBinary("DoorGoodsCount", m_counts, sizeof m_counts);
  const int viewCount = res->GetPropertyInt("ViewCount", 0);
  int rowCount = res->GetPropertyInt("RowCount", 0);
  // Used as a divisor below, so it must not be 0.
  if (rowCount < 1) rowCount = 1;
  for (int i = 0; i < viewCount; ++i) {
    auto* cell = new CDoorItemCell();
    if (!cell->Create(helper, parent, res, id)) return 0;  // the parent holds what it took
    const int w = cell->GetWidth(), h = cell->GetHeight();
    // Column times width, row times height, with a gap of 6. With 4 cells per row of 40 by 40,
    // cell 5 is in column 1 of row 1 and is shifted by 46 and 46.
    cell->MoveWindow(i % rowCount * (w + 6), i / rowCount * (h + 6));
    m_cells.push_back(cell);
  }
  return 1;
}

// Shows the first cells and hides the rest: a count of 6 leaves cells 0 to 5 visible. A count
// above the number of cells shows them all.
void CDoorItemViewTable::ShowCount(int kind) {
  const int shown = GetShownCount(kind);
  for (int i = 0; i < GetCount(); ++i) m_cells[size_t(i)]->SetVisible(i < shown);
}

void CDoorItemViewTable::SetCell(int index, u32 itemTypeId) {
  CDoorItemCell* cell = GetCell(index);
  if (!cell || !DataCenter()) return;
  cell->SetIcon(2, int(itemTypeId));
  if (const char* name = RecordedItemName(itemTypeId)) cell->SetName(std::string(name).c_str());
  // One filled cell is enough for IsFilled, which the window reads to decide whether to ask for
  // the table. Without a data centre this is not reached, so the window will ask again.
  m_bFilled = true;
}
