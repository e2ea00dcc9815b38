/*
 * Offers seven entries that each run a host script, and draws the player's model beside them. A
 * click first hides the building windows, so the one opened next does not pile up on another.
 * Showing the menu runs a script and dresses the model, hiding it resets the model, and OnPaint
 * renders that same view.
 */
#include "social/ClanHomeSteadMenuWnd.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "items/EquipmentWnd.h"
#include "platform/orlith/XButton.h"

namespace {

// Entry i belongs to the button with child id CHILD_FIRST_ENTRY + i, so the order must follow the
// layout.
const char* const kEntryCalls[CClanHomeSteadMenuWnd::kEntries] = {
    "OnClanShop", "OnClanSkillHouse", "OnClanFactory", "OnClanTaskCenter", "OnClanPalace", "OnClanContribute", "OnClanTotem",
};

const int kBuildings[] = {WND_CLAN_TOTEM,       WND_CLAN_LOG,   WND_CLAN_PALACE,     WND_CLAN_RESOURCE,
                          WND_CLAN_DONATE,      WND_CLAN_SKILL_HOUSE, WND_CLAN_GOODS, WND_CLAN_TASK_CENTER};

IResourceFactory* ResFactory() { return g_pGameHost ? g_pGameHost->m_pResFactory : nullptr; }

void Call(const char* text) {
  if (IScriptCaller* caller = ScriptCaller()) caller->CallScript(text);
}

}  // namespace

void CClanHomeSteadMenuWnd::CloseBuildings() {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  for (int id : kBuildings) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}

int CClanHomeSteadMenuWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* entries[kEntries] = {};
  for (int i = 0; i < kEntries; ++i) entries[i] = Require<XButton>(CHILD_FIRST_ENTRY + i);
  auto* close = Require<XButton>(CHILD_CLOSE);
  if (!RequiredFound()) return 0;
  for (int i = 0; i < kEntries; ++i) {
    // Points to a string literal, so the handler can keep the pointer for good.
    const char* call = kEntryCalls[i];
    entries[i]->m_sigClick.connect(this, [call] {
      CloseBuildings();
      Call(call);
    });
  }
  close->m_sigClick.connect(this, [this] {
    // Closing the menu takes the open buildings with it, just as choosing an entry does.
    SetVisible(FALSE);
    CloseBuildings();
  });
  EnableShowEvents();
  SetWndTraits(256, TRUE);
  if (!IsSmallLayout()) MoveWindow(112, 84);
  return 1;
}

int CClanHomeSteadMenuWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == WE_REFRESH_PREVIEW) {
    RefreshPreview();
  } else if (eventId == EVENT_SHOW_NOTICE) {
    // p1 is 1 when the window was shown; any other value counts as hidden and resets the preview
    // model.
    if (p1 == 1) {
      Call("OnShowHomeStead");
      RefreshPreview();
    } else if (IResourceFactory* factory = ResFactory()) {
      factory->ResetModel(kPreviewView);
    }
  }
  return 1;
}

void CClanHomeSteadMenuWnd::SetVisible(BOOL visible) {
  // The base changes the visibility first, and only a window being shown is then raised.
  CEventMainWnd::SetVisible(visible);
  if (visible) BringToTopLevel();
}

void CClanHomeSteadMenuWnd::OnPaint(ICanvas* canvas) {
  // The window is painted first so that the model lands on top of it.
  XWindow::OnPaint(canvas);
  IResourceFactory* factory = ResFactory();
  if (!IsVisible() || !factory) return;
  // The model is placed relative to the window: with its corner at (112, 84) it is drawn at (377,
  // 159).
  const POINT at{m_rect.left + 265, m_rect.top + 75};
  factory->RenderModel(kPreviewView, canvas, &at, 0);
}

void CClanHomeSteadMenuWnd::RefreshPreview() {
  if (GameData()) DressPlayerModel(kPreviewView, NoEquipment::kDefaultParts, PrefixMark::kWholeValue);
}
