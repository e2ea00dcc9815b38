// The stand-in's services of the host's getters: the feature switch, the team, the
// word filter and the icons of the resource factory.
#include "platform/host/StandInGameStateServices.h"

#include "platform/easel/Easel.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInGameStateKeys.h"
#include "platform/host/StandInHost.h"
#include "platform/host/StandInItemServices.h"
#include "platform/host/StateArgs.h"

// The two halves form one 64-bit key: both are widened first, and the shift binds tighter than the
// or. Low 5 with high 1 looks up 0x100000005.
int CStandInFeatureSwitch::IsStalling(u32 idLow, u32 idHigh) {
  return m_stalling.count(u64(idLow) | u64(idHigh) << 32) ? 1 : 0;
}

// Fails without a host, a loaded Easel library or its CreateIBitmap export, so icons can be added
// only once the host has loaded its libraries. A bitmap whose Create fails is released here, since
// nothing else holds it yet.
bool CStandInGameState::AddIcon(u32 iconId) {
  if (!m_pHost || !m_pHost->m_hEaselDll.m_hModule) return false;
  auto create = reinterpret_cast<ProcCreateIBitmap>(GetProcAddress(m_pHost->m_hEaselDll.m_hModule, "CreateIBitmap"));
  IBitmap* image = nullptr;
  if (!create || !create(1, &image, 0) || !image) return false;
  if (!image->Create(32, 32)) {
    image->Release();
    return false;
  }
  // The reference from the creator is kept, not released. Adding an id again replaces the
  // factory's entry, while the earlier image stays in m_icons.
  m_icons.push_back(image);
  m_pHost->m_resFactory.m_images[{17, int(iconId)}] = image;
  return true;
}

void CStandInGameState::RegisterServiceKeys() {
  CStandInHost* host = m_pHost;
  // The setters below capture this reference, so the item services must live as long as the host
  // can call the keys.
  CStandInItemServices& items = *m_items;
  host->AddStateKey("pricerate",
                    With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_featureSwitch.m_rate); }));
  host->AddStateKey("pricerate2",
                    With([this](Args& a) { return a.Count() == 1 && WordInt(a, 0, &m_featureSwitch.m_rate2); }));
  host->AddStateKey("feature", With([this](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      // Ids add up over repeated keys; a duplicate changes nothing.
                      m_featureSwitch.m_enabled.insert(id);
                      return true;
                    }));
  host->AddStateKey("stalling", IdSetKey(&m_featureSwitch.m_stalling));
  host->AddStateKey("team.leader", With([this](Args& a) {
                      int id;
                      if (a.Count() != 1 || !WordInt(a, 0, &id)) return false;
                      m_team.m_leaderId = u32(id);
                      return true;
                    }));
  host->AddStateKey("icon", With([this](Args& a) {
                      int id;
                      return a.Count() == 1 && WordInt(a, 0, &id) && AddIcon(u32(id));
                    }));
  host->AddStateKey("wordfilter", With([&items](Args& a) {
                      // Replaces the whole list, where "feature" adds to its set. No words at all
                      // leaves the filter empty.
                      items.m_wordFilter.m_words = a.words;
                      return true;
                    }));
}
