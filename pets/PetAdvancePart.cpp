/*
 * Fills a page of labels and one picture from the record of the selected pet. EVENT_SELECT turns
 * p1 into a key, looks the record up and passes it to Show and then ShowPicture. Show leaves a
 * copy in m_shown, and the picture choice, the hover text and the encyclopedia button work from
 * that copy. The controls belong to the owner window and are looked up there by id on use. The
 * images are loaded once in Create and given back in the destructor.
 */
#include "pets/PetAdvancePart.h"

#include <cinttypes>
#include <cstdio>

#include "contract/WindowIds.h"
#include "controls/ControlHandler.h"
#include "controls/StretchBitmap.h"
#include "core/ChildPicture.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "pets/PetBibleWnd.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"

namespace {

const char kPhysicalImage[] = "Common\\Decorate\\wu.bmp";
const char kMagicImage[] = "Common\\Decorate\\fa.bmp";
// Stage 0 has none.
const char* const kStageImages[CPetAdvancePart::STAGE_IMAGES] = {
    nullptr, "Pet\\dun.tga", "Pet\\fu.tga", "Pet\\fa.tga", "Pet\\shen.tga", "Pet\\mo.tga", "Pet\\an.tga", "Pet\\gong.tga"};
// Indexed by attack type 0 to 4; pets with an advance level use only the first two.
const char* const kAttackTexts[] = {"该战魂擅长物理攻击", "该战魂擅长法术攻击", "该战魂擅长火法术攻击",
                                    "该战魂擅长暗法术攻击", "该战魂擅长冰法术攻击"};
const char kPermanent[] = "安全标记";
constexpr int kMarkGraceSeconds = 60;

bool IsMagicStage(int stage) { return stage == 3 || stage == 4 || stage == 6; }

}  // namespace

CPetAdvancePart::CPetAdvancePart(XWindow* owner) : CPetPageWnd(owner) {}

CPetAdvancePart::~CPetAdvancePart() {
  // The picture control was given a bare pointer to the handler that m_pEnter frees after this
  // body, so it has to let go of it first.
  if (auto* picture = dynamic_cast<CStretchBitmap*>(Child(CHILD_PICTURE))) picture->SetMouseEnterHandler(nullptr);
  CImageLoader* loader = CImageLoader::GetInstance();
  if (!loader) return;
  for (IBitmap* image : m_stages)
    if (image) loader->FreeImage(image);
  if (m_pPhysical) loader->FreeImage(m_pPhysical);
  if (m_pMagic) loader->FreeImage(m_pMagic);
}

int CPetAdvancePart::Create(COrlithHelper*, XWindow*, IResObject*, int) {
  if (CImageLoader* loader = CImageLoader::GetInstance()) {
    m_pPhysical = loader->LoadImageA(kPhysicalImage);
    m_pMagic = loader->LoadImageA(kMagicImage);
    // A stage without a path leaves its slot null, which the destructor and ShowPicture both
    // accept.
    for (int i = 0; i < STAGE_IMAGES; ++i)
      if (kStageImages[i]) m_stages[i] = loader->LoadImageA(kStageImages[i]);
  }
  if (auto* picture = dynamic_cast<CStretchBitmap*>(Child(CHILD_PICTURE))) {
    m_pEnter = MakeHandler(this, &CPetAdvancePart::OnPictureEnter);
    picture->SetMouseEnterHandler(m_pEnter.get());
  }
  if (auto* bible = dynamic_cast<XButton*>(Child(CHILD_BIBLE))) bible->m_sigClick.connect(this, [this] { OnBible(); });
  return 1;
}

int CPetAdvancePart::OnEvent(int evt, int p1, int) {
  // Only hiding matters here: a notice with p1 of 1 changes nothing, because the labels are filled
  // on selection.
  if (evt == EVENT_SHOW_NOTICE && p1 != 1) {
    Clear();
  } else if (evt == EVENT_SELECT) {
    m_bSelected = petpage::KeyOf(p1, &m_selectedKey);
    const void* record = m_bSelected ? RecordOf(GetPetInfo(&m_selectedKey)) : nullptr;
    if (!record) {
      // The labels stay as they were; the button and the hover text have no pet.
      m_shown.Clear();
      return 0;
    }
    // Show has to run first, since ShowPicture reads the copy in m_shown that Show takes.
    Show(record);
    ShowPicture();
  }
  return 1;
}

// The permanent value is tested before any arithmetic. With 3725 seconds left the text says 1 hour
// and 2 minutes: 3725 / 3600 is 1, and the remaining 125 seconds hold 2 whole minutes. Less than a
// minute left, say 45 seconds, is shown as 0 hours and 1 minute.
std::string CPetAdvancePart::SafeMarkText(u32 end, time_t now) {
  if (end == kPermanentMark) return kPermanent;
  // A mark that ended up to 60 seconds ago still gets a text, with 0 hours and 1 minute; from 61
  // seconds on the text is empty. The 64-bit signed difference stays negative for a future end,
  // where u32 would wrap.
  if (end == 0 || int64_t(now) - int64_t(end) > kMarkGraceSeconds) return std::string();
  const int64_t remaining = int64_t(end) > int64_t(now) ? int64_t(end) - int64_t(now) : 0;
  const int minutes = remaining < 60 ? 1 : int(remaining % 3600 / 60);
  return StrFormatCut(63, "解除安全标记：%s%s", StrFormat("%d小时", int(remaining / 3600)).c_str(),
                      StrFormat("%d分", minutes).c_str());
}

// Copies the record before filling labels. Diet and safety mark are written only when the record
// has an advance definition; otherwise those two labels keep their text.
void CPetAdvancePart::ShowIdentity(const void* r) {
  m_shown.Take(r);
  petpage::SetText(Child(CHILD_NAME), petrecord::Name(r));
  petpage::SetText(Child(CHILD_SOUL_STAGE), CPetUtility::GetSoulStageName(petrecord::U8(r, PET_SOUL_CODE)));
  petpage::SetText(Child(CHILD_RANK), StrFormatCut(15, "%d", petrecord::U8(r, PET_RANK)));
  petpage::SetText(Child(CHILD_STAGE_LEVEL), petrecord::U16(r, PET_ADVANCE_LEVEL) != 0
                                                 ? "进阶1级"
                                                 : CPetUtility::GetStageLevelText(petrecord::U8(r, PET_STAGE_LEVEL)));
  petpage::SetText(Child(CHILD_TEMPER), CPetUtility::GetTemperName(petrecord::U8(r, PET_TEMPER)));
  if (const SSoulAdvanceDef* def = petpage::AdvanceDefOf(r)) {
    petpage::SetText(Child(CHILD_DIET), CPetUtility::GetDietName(def->diet));
    petpage::SetText(Child(CHILD_SAFE_MARK), SafeMarkText(petrecord::U32(r, PET_SAFE_MARK_END), time(nullptr)));
  }
}

void CPetAdvancePart::Show(const void* r) {
  ShowIdentity(r);
  if (petpage::AdvanceDefOf(r))
    petpage::SetText(Child(CHILD_ID), StrFormat("%" PRIx64, petrecord::U64(r, PET_OBJECT_ID)));
}

// A nonzero advance level selects by advance stage, otherwise the attack type of the definition
// decides: 0 gives the physical image, 1 to 4 the magic one, anything else none. The caller gets
// the page's own reference and must not free it.
IBitmap* CPetAdvancePart::PictureFor(const void* r) const {
  if (petrecord::U16(r, PET_ADVANCE_LEVEL) != 0) {
    // Only the eight stages have pictures.
    const u8 stage = petrecord::U8(r, PET_ADVANCE_STAGE);
    return stage < STAGE_IMAGES ? m_stages[stage] : nullptr;
  }
  const SSoulAdvanceDef* def = petpage::AdvanceDefOf(r);
  if (!def) return nullptr;
  if (def->attackType == 0) return m_pPhysical;
  return def->attackType >= 1 && def->attackType <= 4 ? m_pMagic : nullptr;
}

// A null image takes the old picture away, so that one pet's picture does not stay beside another
// pet's labels.
void CPetAdvancePart::ShowPicture() {
  XWindow* picture = Child(CHILD_PICTURE);
  IBitmap* image = m_shown.valid ? PictureFor(m_shown.Get()) : nullptr;
  if (image)
    GiveChildPicture(picture, image);
  else
    TakeChildPicture(picture);
}

// Follows the same split as PictureFor. An advanced pet at stage 3, 4 or 6 gets the magic text and
// any other stage the physical one. Without an advance level the attack type picks the text, and
// the range check keeps the index inside the five entries.
void CPetAdvancePart::OnPictureEnter(XWindow* sender, u32, u32, void*) {
  const void* r = m_shown.Get();
  if (!r || !sender) return;
  const char* text = nullptr;
  if (petrecord::U16(r, PET_ADVANCE_LEVEL) != 0) {
    text = IsMagicStage(petrecord::U8(r, PET_ADVANCE_STAGE)) ? kAttackTexts[1] : kAttackTexts[0];
  } else if (const SSoulAdvanceDef* def = petpage::AdvanceDefOf(r)) {
    if (def->attackType >= 0 && def->attackType <= 4) text = kAttackTexts[def->attackType];
  }
  if (text) petpage::ShowTipBeside(sender, text);
}

// Works as a toggle: a visible encyclopedia is hidden and nothing is filled.
void CPetAdvancePart::OnBible() {
  IVaskel* vaskel = Manager();
  if (!m_shown.valid || !vaskel) return;
  vaskel->CreateWnd(WND_PET_BIBLE);
  if (vaskel->IsWndVisible(WND_PET_BIBLE)) {
    vaskel->ShowWnd(WND_PET_BIBLE, SHOW_MODE_HIDE);
    return;
  }
  // The list is filled before the window is shown, because its show notice selects row 0 and
  // displays that entry.
  vaskel->SendEvent(WND_PET_BIBLE, CPetBibleWnd::EVENT_FILL, 0, petrecord::U8(m_shown.Get(), PET_KIND));
  vaskel->ShowWnd(WND_PET_BIBLE, SHOW_MODE_SHOW);
}

// Dropping the copy as well makes the hover text and the encyclopedia button do nothing until the
// next selection.
void CPetAdvancePart::Clear() {
  TakeChildPicture(Child(CHILD_PICTURE));
  for (int id : {CHILD_EMPTIED, CHILD_NAME, CHILD_SOUL_STAGE, CHILD_RANK, CHILD_STAGE_LEVEL, CHILD_TEMPER, CHILD_DIET,
                 CHILD_ID, CHILD_SAFE_MARK})
    petpage::SetText(Child(id), "");
  m_shown.Clear();
}
