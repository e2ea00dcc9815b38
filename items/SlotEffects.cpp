/*
 * Lays an animated overlay over equipment cells and picks what it plays from the item in the cell.
 * MakeChild adds to m_overlays and m_packs together while the layout is read, so index i means the
 * same cell in both and in objectOf. Refresh then plays or hides each overlay, and Hide stops them
 * all.
 */
#include "items/SlotEffects.h"

#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "core/HostPtr.h"
#include "core/Subsystems.h"

namespace {

constexpr int kOverlayDelay = 60;
constexpr int kMinGlowLevel = 7;
constexpr int kSoulFrames = 11, kGlowFrames = 19;
constexpr int kSoulAttack = 1, kSoulDefence = 2;

// Indexed by tier - 1, and the file numbers do not run in tier order: level 11 is tier 2 and takes
// 737, level 14 is tier 3 and takes 736.
const char* const kTierPacks[] = {"res\\magic\\735.mfp", "res\\magic\\737.mfp", "res\\magic\\736.mfp",
                                  "res\\magic\\738.mfp"};

}  // namespace

int GetTierByLevel(int level) {
  if (level >= 7 && level <= 9) return 1;
  if (level >= 10 && level <= 12) return 2;
  if (level >= 13 && level <= 15) return 3;
  if (level >= 16 && level <= 20) return 4;
  return 0;
}

const char* GetTierEffectFile(int tier) { return tier >= 1 && tier <= 4 ? kTierPacks[tier - 1] : ""; }

XWindow* CSlotEffects::MakeChild(COrlithHelper* helper, XWindow* parent, IResObject* res, int id, bool* ok,
                                 XWindow* notMade) {
  if (IsLayoutType(res, "AnimateX")) {
    const char* attack = res->GetPropertyString("srcAttack");
    const char* defend = res->GetPropertyString("srcDefend");
    m_srcAttack = attack ? attack : "";
    m_srcDefend = defend ? defend : "";
    m_nDelay = res->GetPropertyInt("delay", 0);
    return notMade;
  }
  if (!IsLayoutType(res, "ItemViewBox")) return nullptr;
  XWindow* cell = CreateLayoutChild(helper, parent, res, id);
  auto* overlay = new WndCAnimateX();
  // The overlay is created after the cell, from the same layout entry and id, and joins m_overlays
  // only once both exist.
  if (!cell || !overlay->Create(helper, parent, res, id)) {
    delete overlay;
    *ok = false;
    return parent;  // not null: the failure stands
  }
  overlay->SetDelay(kOverlayDelay);
  overlay->Stop();
  overlay->SetVisible(0);
  overlay->SelectSegment(0);
  overlay->MoveWindow(-8, -8);
  m_overlays.push_back(overlay);
  m_packs.emplace_back();
  return cell;
}

void CSlotEffects::Play(int i, const std::string& pack, int frames) {
  WndCAnimateX* overlay = m_overlays[size_t(i)];
  // An empty name skips Open, so m_packs keeps naming the pack last opened.
  if (!pack.empty()) {
    overlay->Open(pack.c_str());
    m_packs[size_t(i)] = pack;
  }
  const SAniSegment segment{0, frames, WndCAnimateX::MODE_LOOP};
  overlay->SetSegments(&segment, 1);
  overlay->Play();
  overlay->SetVisible(1);
}

void CSlotEffects::Refresh(const std::function<IGameObject*(int)>& objectOf) {
  if (!g_pGameHost || !g_pGameHost->m_pObjects) return;
  for (int i = 0; i < GetCount(); ++i) {
    WndCAnimateX* overlay = m_overlays[size_t(i)];
    if (!overlay) continue;
    IGameObject* object = objectOf(i);
    auto hide = [overlay] {
      overlay->Stop();
      overlay->SetVisible(0);
    };
    if (!object) {
      hide();
      continue;
    }
    // The metasoul is tested first, so an item that has one never gets the level glow.
    if (IMetasoul* soul = object->GetMetasoul()) {
      overlay->SetDelay(m_nDelay);
      const int kind = soul->GetProp(1);
      Play(i, kind == kSoulAttack ? m_srcAttack : kind == kSoulDefence ? m_srcDefend : std::string(), kSoulFrames);
      continue;
    }
    // Only the low byte counts as the level: 0x10B gives 11. Below 7, or above 20 where the tier
    // is 0, the pack is empty and the overlay is hidden.
    const int level = object->GetEffectLevel() & 0xFF;
    const char* pack = level < kMinGlowLevel ? "" : GetTierEffectFile(GetTierByLevel(level));
    if (!*pack) {
      hide();
      continue;
    }
    Play(i, pack, kGlowFrames);
  }
}

void CSlotEffects::Hide() {
  for (WndCAnimateX* overlay : m_overlays) {
    overlay->Stop();
    overlay->SetVisible(0);
  }
}
