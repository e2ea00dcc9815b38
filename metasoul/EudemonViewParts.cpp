/*
 * Drives the pictures and animations of a eudemon view on children that the window owns. Setup
 * must come first: it stores the children and prepares the effects, and most later calls do
 * nothing for a child that is null. ShowSet chooses the look from a finished reading, and
 * StopEffects clears it before the next one. The only resource held here is the portrait image,
 * which is freed whenever it is replaced or cleared and at destruction.
 */
#include "metasoul/EudemonViewParts.h"

#include <cstdio>

#include "controls/AnimateX.h"
#include "controls/ControlHandler.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/ChildPicture.h"
#include "core/HostPtr.h"
#include "platform/orlith/OrlithHelper.h"

namespace {

constexpr int kFrameDelay = 80;
const SAniSegment kFullSegment = {1, 6, WndCAnimateX::MODE_HOLD};
const SAniSegment kCellSegment = {1, 10, WndCAnimateX::MODE_LOOP};
const SAniSegment kQualitySegment = {1, 40, WndCAnimateX::MODE_LOOP};

void StopAndHide(WndCAnimateX* effect) {
  if (!effect) return;
  // Stop is called only on an effect that is playing; hiding happens either way.
  if (effect->IsPlaying()) effect->Stop();
  effect->SetVisible(FALSE);
}

}  // namespace

XWindow* MakeEudemonViewCell(COrlithHelper* helper, XWindow* owner, IResObject* sub, int index, CViewBoxMgr* cells,
                             bool* ok, XWindow* notMade) {
  if (!sub) return notMade;
  if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
  auto* cell = new CViewBoxButtonBase();
  if (!cell->Create(helper, owner, sub, index)) {
    // The cell was not added to the manager, so it has to be released here.
    cell->Release();
    *ok = false;
    return owner;  // made, and failed: the window fails
  }
  // Cells are appended in layout order, which therefore decides the index the views use for each.
  cells->AddCell(cell);
  return notMade;
}

CEudemonViewParts::~CEudemonViewParts() { FreePortrait(); }

void CEudemonViewParts::Setup(XWindow* background, CViewBoxButtonBase* portrait, WndCAnimateX* const cellEffects[7],
                              WndCAnimateX* quality, WndCAnimateX* full, std::function<void()> onFullStopped) {
  m_pBackground = background;
  m_pPortrait = portrait;
  m_pQuality = quality;
  m_pFull = full;
  if (m_pFull) {
    m_pFull->Open("Eudemon\\365.mfp");
    // The function is moved into the handler, which may run long after Setup has returned; an
    // empty one is accepted.
    m_pFull->m_pStopCallback = MakeHandler([fn = std::move(onFullStopped)](XWindow*, u32, u32, void*) {
      if (fn) fn();
    });
    m_pFull->SetSegments(&kFullSegment, 1);
    m_pFull->SetDelay(kFrameDelay);
    m_pFull->Stop();
    m_pFull->SetVisible(FALSE);
  }
  for (int i = 0; i < 7; ++i) {
    m_cellEffects[i] = cellEffects[i];
    if (!m_cellEffects[i]) continue;
    m_cellEffects[i]->Open("Eudemon\\357.mfp");
    m_cellEffects[i]->SetSegments(&kCellSegment, 1);
    m_cellEffects[i]->SetDelay(kFrameDelay);
    m_cellEffects[i]->Stop();
    m_cellEffects[i]->SetVisible(FALSE);
  }
  // No file is opened for this effect yet, because the choice depends on the quality given to
  // PlayQualityEffect.
  if (m_pQuality) m_pQuality->SetVisible(FALSE);
}

void CEudemonViewParts::SetBackground(const char* name) {
  if (m_pBackground) GiveChildPicture(m_pBackground, name);
}

void CEudemonViewParts::FreePortrait() {
  // The cell must let go of the image before the loader frees it, or it would keep a dangling
  // pointer. With no image held, a second call does no harm.
  if (m_pPortrait) m_pPortrait->SetAllBitmaps(nullptr);
  if (m_pPortraitImage) CImageLoader::GetInstance()->FreeImage(m_pPortraitImage);
  m_pPortraitImage = nullptr;
}

void CEudemonViewParts::ShowPortrait(int quality, bool complete) {
  if (!m_pPortrait || !g_pGameHost) return;
  char path[260];
  // For quality 3 the file is 3.tga when the set is complete and 3_L.tga when it is not.
  snprintf(path, sizeof path, complete ? "%s\\Data\\Pic\\Eudemon\\%d.tga" : "%s\\Data\\Pic\\Eudemon\\%d_L.tga",
           g_pGameHost->m_szClientDir, quality);
  IBitmap* image = CImageLoader::GetInstance()->LoadImageA(path);
  FreePortrait();
  // Kept so that FreePortrait can give the image back later. If loading failed this is null, and
  // the cell is shown without a picture.
  m_pPortraitImage = image;
  m_pPortrait->SetAllBitmaps(image);
  m_pPortrait->SetVisible(TRUE);
}

void CEudemonViewParts::ClearPortrait(bool show) {
  FreePortrait();
  if (m_pPortrait) m_pPortrait->SetVisible(show ? TRUE : FALSE);
}

void CEudemonViewParts::PlayCellEffect(int cell) {
  // Cells count from 1 and the array from 0, so cell 3 uses entry 2; numbers outside 1 to 7 are
  // ignored.
  WndCAnimateX* effect = cell >= 1 && cell <= 7 ? m_cellEffects[cell - 1] : nullptr;
  if (!effect) return;
  effect->Play();
  effect->SetVisible(TRUE);
}

void CEudemonViewParts::StopQualityEffect() { StopAndHide(m_pQuality); }

void CEudemonViewParts::StopEffects() {
  for (WndCAnimateX* effect : m_cellEffects) StopAndHide(effect);
  StopAndHide(m_pQuality);
  StopAndHide(m_pFull);
  ClearPortrait(false);
}

void CEudemonViewParts::PlayQualityEffect(XWindow* owner, int quality, QualityFiles files) {
  // The range check also guards the index into files, which has entries 0 to 5.
  if (!owner || !owner->IsVisible() || quality < 1 || quality > 5 || !m_pQuality) return;
  m_pQuality->SetVisible(TRUE);
  // Opening plays the pack at the delay it has; the layout gives the effect one.
  m_pQuality->Open(files[quality]);
  m_pQuality->SetSegments(&kQualitySegment, 1);
  m_pQuality->SetDelay(kFrameDelay);
}

bool CEudemonViewParts::PlayFullEffect() {
  // False tells ShowSet to start the quality effect itself.
  if (!m_pFull || m_pFull->IsPlaying()) return false;
  m_pFull->SetSegments(&kFullSegment, 1);
  m_pFull->Play();
  m_pFull->SetVisible(TRUE);
  return true;
}

void StopAllEffects(WndCAnimateX* const* effects, int count, bool* stopping) {
  // A Stop below can run a handler that calls this function again; the nested call leaves here
  // instead of going through the group once more.
  if (*stopping) return;
  *stopping = true;
  for (int i = 0; i < count; ++i) {
    if (!effects[i]) continue;
    effects[i]->Stop();
    effects[i]->SetVisible(FALSE);
  }
  *stopping = false;
}

void CEudemonViewParts::ShowSet(XWindow* owner, const SEudemonSetReading& set, QualityFiles files, bool playFull) {
  const int lowest = set.lowestQuality;
  if (set.Complete()) {
    // When the full-set effect starts, the quality effect is not played here; it is left to the
    // callback given to Setup. With playFull false, the quality effect starts at once.
    if (!playFull || !PlayFullEffect()) PlayQualityEffect(owner, lowest, files);
    SetBackground("Eudemon\\bg4.bmp");
    ShowPortrait(lowest, true);
    return;
  }
  // Without a ring the portrait cell stays visible but empty, so it can still be pointed at.
  if (!set.ringPresent)
    ClearPortrait(true);
  else
    ShowPortrait(lowest, false);
  SetBackground("Eudemon\\bg2.bmp");
  // Only the quality effect belongs to a complete set, so cell glows already started keep playing.
  StopQualityEffect();
}
