// The new-player lead's part in the module's start-up, input and shut-down, and its
// bubble as the manager passes it on; the activities' shared pictures go at the stop.
#include "activities/BoardTaskTables.h"
#include "activities/DailyLoginTables.h"
#include "activities/DestiniesDoor.h"
#include "activities/NewPlayerLeadTable.h"
#include "activities/PlayerLeadBubbleWnd.h"
#include "activities/PlayerLeadController.h"
#include "activities/RichManGoodsTable.h"
#include "activities/TreasureRaiderTables.h"
#include "core/EventWnd.h"
#include "core/HostPtr.h"
#include "core/Subsystems.h"

namespace {

// Clicks, keys and shown windows are what complete a lead.
bool IsLeadInput(u32 msg) {
  return (msg >= WM_LBUTTONDOWN && msg <= WM_RBUTTONDBLCLK) || (msg >= WM_KEYDOWN && msg <= 264) ||
         msg == PZUV_WNDSHOWN;
}

void Start(IGameHost*) { CPlayerLeadController::GetInstance()->init(); }

// The table loaders live as long as the module, and each ends its registration with the
// host's script-file service when the module goes, whether or not a load was taken.
void EndTableRegistrations() {
  IScriptFileService* service = g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr;
  if (!service) return;
  auto end = [service](IScriptFileListener* loader, const char* path) { service->Watch(path, loader); };
  CNewPlayerLeadTable* lead = CNewPlayerLeadTable::GetInstance();
  end(lead, lead->GetLoadPath());
  for (CCseTableLoader* table :
       std::initializer_list<CCseTableLoader*>{CBoardTaskTable::GetInstance(), CTRSecretRoomTable::GetInstance(),
                                               CTRMazeTable::GetInstance(), CTRMazeJiPinGoodTable::GetInstance(),
                                               CTRMazeTypeDescTable::GetInstance(), CRichManGoodsTable::GetInstance()})
    end(table, table->GetFileName());
  end(CDailyLoginPrizeTable::GetInstance(), CDailyLoginPrizeTable::GetInstance()->GetFileName());
  end(CDailyLoginTotalPrizeTable::GetInstance(), CDailyLoginTotalPrizeTable::GetInstance()->GetFileName());
}

// The controller outlives the manager: it must not keep the host calling into it, nor
// hold on to its windows.
void StopAfterWindows() {
  CPlayerLeadController::GetInstance()->UnregisterAll();
  EndTableRegistrations();
  CDoorButton::ReleaseDoorImages();
}

void OnMessage(u32 msg, u32 wParam, i32 lParam) {
  if (IsLeadInput(msg)) CPlayerLeadController::GetInstance()->OnMessage(msg, wParam, lParam);
}

}  // namespace

extern const SSubsystemSteps g_activitiesSteps = {"activities", Start, nullptr, StopAfterWindows, OnMessage};

CPlayerLeadBubbleWnd* ShowLeadBubble(XWindow* parent, const POINT* offset, const char* text, int side, bool force) {
  if (!parent) return nullptr;
  CPlayerLeadBubbleWnd* bubble = nullptr;
  for (int i = 0; i < parent->GetChildCount(); ++i) {
    XWindow* child = parent->GetChild(i);
    if (child && child->GetWindowType() == CPlayerLeadBubbleWnd::kWndType) {
      bubble = static_cast<CPlayerLeadBubbleWnd*>(child);
      break;
    }
  }
  if (!force && !CPlayerLeadController::GetInstance()->IsLeadOn()) {
    if (bubble) bubble->ShowBubble(parent, nullptr, nullptr, side);
    return nullptr;
  }
  if (!bubble) {
    bubble = new CPlayerLeadBubbleWnd();
    parent->AddWindow(bubble);
    bubble->SetParent(parent);
  }
  return bubble->ShowBubble(parent, offset, text, side) ? bubble : nullptr;
}
