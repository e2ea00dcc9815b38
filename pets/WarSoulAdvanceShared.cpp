/*
 * Supplies the pictures, texts, model preview and tooltip that the advancement windows draw on. A
 * CWarSoulPictures object loads its images when it is built and frees them when it dies, while the
 * functions in warsoul keep no state of their own. ShowModel puts a model into the shared channel
 * 0 and RenderModel draws what that channel holds, so a window has to load its own war soul's
 * model before it paints.
 */
#include "pets/WarSoulAdvanceShared.h"

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostPtr.h"
#include "core/PetRecord.h"
#include "pets/PetUtility.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

const char* const kDirectionImages[7] = {"Pet\\dun.tga", "Pet\\fu.tga",  "Pet\\fa.tga",  "Pet\\shen.tga",
                                         "Pet\\mo.tga",  "Pet\\an.tga", "Pet\\gong.tga"};
// In the same order as the images: direction 1 is index 0 in both arrays.
const char* const kDirectionNames[7] = {"盾战", "斧战", "法师", "神医", "魔医", "暗巫", "弓手"};
const char* const kAttackTips[6] = {"该战魂擅长物理攻击",   "该战魂擅长法术攻击",   "该战魂擅长火法术攻击",
                                    "该战魂擅长暗法术攻击", "该战魂擅长冰法术攻击", "该战魂擅长电法术攻击"};
constexpr int kBibleFill = 0;  // of window 252

IResourceFactory* Resources() { return g_pGameHost ? g_pGameHost->m_pResFactory : nullptr; }

IBitmap* Load(const char* path) {
  CImageLoader* loader = CImageLoader::GetInstance();
  return loader && path && *path ? loader->LoadImageA(path) : nullptr;
}

void Free(IBitmap* image) {
  // Null images are skipped, so a picture that did not load needs no special care in the
  // destructor.
  if (CImageLoader* loader = CImageLoader::GetInstance(); loader && image) loader->FreeImage(image);
}

}  // namespace

CWarSoulPictures::CWarSoulPictures()
    : m_pPhysical(Load("Common\\Decorate\\wu.bmp")), m_pMagic(Load("Common\\Decorate\\fa.bmp")) {
  for (int i = 0; i < 7; ++i) m_directions[i] = Load(kDirectionImages[i]);
}

CWarSoulPictures::~CWarSoulPictures() {
  Free(m_pPhysical);
  Free(m_pMagic);
  for (IBitmap* image : m_directions) Free(image);
}

IBitmap* CWarSoulPictures::Direction(int direction) const {
  return direction >= 1 && direction <= 7 ? m_directions[direction - 1] : nullptr;
}

namespace warsoul {

const SSoulAdvanceDef* AdvanceDef(const void* record) {
  IDataCenter* dc = DataCenter();
  // Callers pass a record they may not have found and test only the result: null stands for a
  // missing record, data centre or definition alike.
  if (!dc || !record) return nullptr;
  return static_cast<const SSoulAdvanceDef*>(
      dc->GetSoulAdvanceDef(petrecord::U8(record, PET_KIND), petrecord::U8(record, PET_RANK)));
}

const char* DirectionTip(int direction) {
  // Any other value, 0 included, gets the physical text, so unlike AttackKindTip this does not
  // return null.
  return direction == 3 || direction == 4 || direction == 6 ? kAttackTips[1] : kAttackTips[0];
}

const char* AttackKindTip(int attackKind) {
  return attackKind >= 0 && attackKind <= 5 ? kAttackTips[attackKind] : nullptr;
}

int CarryLevel(int stage) {
  static const int kLevels[7] = {20, 35, 50, 65, 80, 95, 110};
  // The levels rise by 15 a stage, so stage 3 gives 65. The 0 for an unknown stage tells the
  // caller to leave its label empty.
  return stage >= 0 && stage <= 6 ? kLevels[stage] : 0;
}

const char* DirectionName(int direction) {
  return direction >= 1 && direction <= 7 ? kDirectionNames[direction - 1] : "";
}

void ShowModel(const SSoulAdvanceDef* def) {
  IResourceFactory* resources = Resources();
  if (!resources) return;
  // The reset comes before the test of def, which makes ShowModel(nullptr) the way to clear the
  // preview.
  resources->ResetPetModel(kModelChannel);
  if (!def) return;
  resources->SetPetModel(int(CPetUtility::MapResId(u32(def->modelId))), kModelChannel);
  resources->SetPetModelDirection(0, kModelChannel);
}

void RenderModel(XWindow* wnd, ICanvas* canvas, int dx, int dy) {
  IResourceFactory* resources = Resources();
  if (!resources || !wnd) return;
  RECT rc;
  wnd->GetWindowRect(&rc);
  // The offsets count from the window's corner: with the window at (100, 50), offsets 235 and 286
  // give the point (335, 336).
  const POINT at = {rc.left + dx, rc.top + dy};
  resources->RenderPetModel(canvas, &at, 0, kModelChannel);
}

void ToggleBible(int kind) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  if (vaskel->IsWndVisible(WND_PET_BIBLE)) {
    vaskel->ShowWnd(WND_PET_BIBLE, SHOW_MODE_HIDE);
    return;
  }
  // The kind is sent while the encyclopedia is still hidden, so that it appears already filled.
  vaskel->SendEvent(WND_PET_BIBLE, kBibleFill, 0, kind);
  vaskel->ShowWnd(WND_PET_BIBLE, SHOW_MODE_SHOW);
}

void ShowTip(XWindow* at, const char* text) {
  XDesktop* desktop = at ? at->GetDesktop() : nullptr;
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  // A null text shows no tip; that is how an attack kind outside 0 to 5 ends.
  if (!tip || !text) return;
  tip->SetText(text);
  RECT rc;
  at->GetWindowRect(&rc);
  tip->Show(rc.right, rc.top);
}

}  // namespace warsoul
