// The main window's two layouts: the same children from the same layout object, in
// the 800 x 600 screen's places or moved for the 1024 x 768 screen.
#include <cstdio>

#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "controls/LayoutProps.h"
#include "controls/ProcessBarEx.h"
#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxMask.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "hud/MainWnd.h"
#include "platform/orlith/OrlithHelper.h"

// Both instances are filled by position, so a field that is added or moved here must be added or
// moved in the two initialisers as well. A zero offset means that the children keep the place the
// layout gives them.
struct CMainWnd::SLayoutGeometry {
  bool smallScreen;  // background and fixed rectangle
  POINT buttons;
  POINT bars;
  POINT animates;
  bool ownStaticBitmaps;  // made through the library, moved, and skipped when it cannot
  POINT staticBitmaps;
  POINT cellOrigin;  // cell j moves by ((w + 3) * j + x, y)
  POINT window;      // the window itself, at the end
};

namespace {

// Applied to the highlights in both layouts, which is why it is not part of SLayoutGeometry.
constexpr POINT kHighlightMove = {120, 2};
constexpr RECT kSmallScreenRect = {0, 548, 800, 600};
constexpr int kCellGap = 3;
const SAniSegment kMarkSegment = {0, 7, 1};

}  // namespace

int CMainWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  return IsSmallLayout() ? Create800x600Layout(helper, parent, res, wndId)
                         : Create1024x768Layout(helper, parent, res, wndId);
}

int CMainWnd::Create800x600Layout(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Buttons and bars stay where the layout puts them; only the animations and the cells are
  // shifted.
  static const SLayoutGeometry g = {true, {0, 0}, {0, 0}, {-116, -2}, false, {0, 0}, {50, 563}, {0, 0}};
  return CreateLayout(helper, parent, res, wndId, g);
}

int CMainWnd::Create1024x768Layout(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The final shift of 168 is the difference between the two screen heights, 768 - 600.
  static const SLayoutGeometry g = {false, {110, 2}, {117, 2}, {-10, 2}, true, {110, 2}, {161, 565}, {0, 168}};
  return CreateLayout(helper, parent, res, wndId, g);
}

// Builds the window in a fixed order: the window itself, the cell manager, the children, then the
// lookups and handlers that rely on them. Any failure ends it with 0 at that point, and the later
// steps do not run.
int CMainWnd::CreateLayout(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                           const SLayoutGeometry& g) {
  if (!helper || !res || !helper->CreateXWindow(parent, res, wndId, this)) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no layout to be made from", wndId);
    return 0;
  }
  if (g.smallScreen) {
    LoadBackground();
    SetWindowPos(kSmallScreenRect);
  }
  // Must exist, with its pages set, before the loop below: CreateCells adds every cell to it.
  m_pMgr = std::make_unique<CMainWndViewBoxMgr>();
  m_pMgr->InitPages(kPages, kColumns);
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    IResObject* child = res->GetSubObj(i);
    if (!child || !CreateChild(helper, child, i, g)) {
      LogPrintf(HostLogger(), "[Vaskel]: window %d: child %d could not be made", wndId, i);
      return 0;
    }
  }
  // Every highlight is required. They start hidden, so RedirectToGuide lets presses through until
  // one is shown.
  for (int k = 0; k < kHighlights; ++k) {
    m_highlights[k] = Require<XWindow>(kHighlightIds[k]);
    if (!m_highlights[k]) return 0;
    m_highlights[k]->SetVisible(FALSE);
    m_highlights[k]->MoveWindow(kHighlightMove.x, kHighlightMove.y);
  }
  // ConnectChildren uses the pointers without testing them, so it may run only after this check
  // has passed.
  if (!FindChildren()) return 0;
  ConnectChildren();
  if (!OpenSharedAni(CImageLoader::GetInstance()->GetFileSystem(), "Main\\Time.mfp")) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d: \"Main\\Time.mfp\" could not be opened", wndId);
    return 0;
  }
  // Passes on the current visibility by a direct call before show events are enabled.
  OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0);
  EnableShowEvents();
  if (!PrepareMark()) return 0;
  if (g.window.x || g.window.y) MoveWindow(g.window.x, g.window.y);
  return 1;
}

bool CMainWnd::CreateChild(COrlithHelper* helper, IResObject* child, int i, const SLayoutGeometry& g) {
  // A control whose Create fails is released here, so the branches below need no cleanup of their
  // own.
  auto made = [&](auto* control) {
    bool ok = control->Create(helper, this, child, i) != 0;
    if (!ok) control->Release();
    return ok;
  };
  // Accepts null and returns the window it was given, so it can wrap a creation call directly.
  auto moved = [](XWindow* w, POINT by) {
    if (w && (by.x || by.y)) w->MoveWindow(by.x, by.y);
    return w;
  };
  if (IsLayoutType(child, "ButtonEX")) {
    auto* button = new CButtonEx();
    return made(button) && moved(button, g.buttons);
  }
  if (IsLayoutType(child, "ProcessBarEX")) {
    auto* bar = new CProcessBarEx();
    return made(bar) && moved(bar, g.bars);
  }
  if (IsLayoutType(child, "ItemViewBox")) return CreateCells(helper, child, i, g);
  if (IsLayoutType(child, "AnimateX")) return made(new WndCAnimateX());
  if (IsLayoutType(child, "animate")) {
    // A failed animation is tolerated: moved skips the null and the layout goes on. A static
    // bitmap gets the same leniency only with ownStaticBitmaps; otherwise it falls through to the
    // last line, where failure stops the whole layout.
    moved(helper->CreateXWindow(this, child, i, nullptr), g.animates);
    return true;
  }
  if (g.ownStaticBitmaps && IsLayoutType(child, "StaticBitmap")) {
    moved(helper->CreateXWindow(this, child, i, nullptr), g.staticBitmaps);
    return true;
  }
  return helper->CreateXWindow(this, child, i, nullptr) != nullptr;
}

// All thirty cells from the one cell object: column j of every page in the same place.
bool CMainWnd::CreateCells(COrlithHelper* helper, IResObject* child, int i, const SLayoutGeometry& g) {
  for (int p = 0; p < kPages; ++p)
    for (int j = 0; j < kColumns; ++j) {
      auto* cell = new CViewBoxButtonBase();
      if (!cell->Create(helper, this, child, i)) {
        cell->Release();
        return false;
      }
      m_cells[p][j] = cell;
      // The step is the cell's width plus the gap. With a width of 32 and the small layout's
      // origin, column 2 moves by 35 * 2 + 50 = 120.
      cell->MoveWindow((cell->GetWidth() + kCellGap) * j + g.cellOrigin.x, g.cellOrigin.y);
      char label[8];
      // Column 0 is labelled 1 and the last column 0, matching the Shift+digit keys in OnAccelKey.
      snprintf(label, sizeof label, "%d", (j + 1) % kColumns);
      cell->SetLeftTopText(label);
      // Cells are added page by page and, within a page, column by column.
      m_pMgr->AddCell(cell);
    }
  // The pages lie on top of each other, so visibility is settled once all the cells are in.
  m_pMgr->UpdateCellVisibility();
  return true;
}

bool CMainWnd::FindChildren() {
  // Paired by index with the handler table in ConnectChildren: a button moved in one list must
  // move in the other, or it runs a neighbour's command.
  static constexpr int kCommandIds[8] = {CHILD_BAG,   CHILD_SKILL,   CHILD_BLOODLINE_AWAKE, CHILD_BUTTON3,
                                         CHILD_MAP,   CHILD_BUTTON5, CHILD_SYSTEM_MENU,     CHILD_BATTLE_TEAM};
  // The lookups are not tested one by one; RequiredFound gives a single verdict at the end.
  for (int k = 0; k < 8; ++k) m_commands[k] = Require<CButtonEx>(kCommandIds[k]);
  m_pMountButton = Require<CButtonEx>(CHILD_MOUNT);
  m_pPkButton = Require<CButtonEx>(CHILD_PK_MODE);
  m_pMoveButton = Require<CButtonEx>(CHILD_MOVE_MODE);
  m_pNextPage = Require<CButtonEx>(CHILD_NEXT_PAGE);
  m_pPrevPage = Require<CButtonEx>(CHILD_PREV_PAGE);
  m_pPetButton = Require<CButtonEx>(CHILD_PET);
  m_pChild12 = Require<XWindow>(CHILD_12);
  m_pExpBar = Require<CProcessBarEx>(CHILD_EXP_BAR);
  m_pAdvBar = Require<CProcessBarEx>(CHILD_ADV_BAR);
  return RequiredFound();
}

void CMainWnd::ConnectChildren() {
  void (CMainWnd::*const commands[8])() = {&CMainWnd::OnBagClicked,     &CMainWnd::OnSkillClicked,
                                           &CMainWnd::OnBloodLineAwakeClicked, &CMainWnd::OnButton3Clicked,
                                           &CMainWnd::OnMapClicked,     &CMainWnd::OnButton5Clicked,
                                           &CMainWnd::OnSystemMenuClicked, &CMainWnd::OnBattleTeamClicked};
  for (int k = 0; k < 8; ++k) {
    // Copied into the lambda, because the local table is gone by the time a click arrives.
    auto handler = commands[k];
    m_commands[k]->m_sigClick.connect(this, [this, handler] { (this->*handler)(); });
  }
  m_pMountButton->m_sigClick.connect(this, [this] { OnMountClicked(); });
  m_pPkButton->m_sigClick.connect(this, [this] { OnPkModeClicked(); });
  m_pPkButton->m_pMouseEnter = MakeHandler(this, &CMainWnd::OnPkButtonEnter);
  m_pPkButton->m_pMouseExit = MakeHandler(this, &CMainWnd::OnPkButtonExit);
  m_pPkButton->m_pMouseDown = MakeHandler(this, &CMainWnd::OnPkButtonDown);
  m_pMoveButton->m_sigClick.connect(this, [this] { OnMoveModeClicked(); });
  m_pMoveButton->m_pMouseEnter = MakeHandler(this, &CMainWnd::OnMoveButtonEnter);
  m_pMoveButton->m_pMouseExit = MakeHandler(this, &CMainWnd::OnMoveButtonExit);
  // OnMoveModeClicked counts on from this tag, so it needs a starting value before the first
  // click.
  m_pMoveButton->m_nTag1 = MOVE_RUN;
  m_pNextPage->m_sigClick.connect(this, [this] { OnNextPage(); });
  m_pPrevPage->m_sigClick.connect(this, [this] { OnPrevPage(); });
  m_pPetButton->m_sigClick.connect(this, [this] { OnPetClicked(); });
  m_pExpBar->m_pMouseMove = MakeHandler(this, &CMainWnd::OnExpBarMove);
  m_pExpBar->m_pMouseExit = MakeHandler(this, &CMainWnd::OnExpBarExit);
  m_pAdvBar->m_pMouseMove = MakeHandler(this, &CMainWnd::OnAdvBarMove);
  m_pAdvBar->m_pMouseExit = MakeHandler(this, &CMainWnd::OnAdvBarExit);
}

// Prepares the one animation that the cell manager uses as its mark. It is stopped and hidden
// before being handed over, so nothing shows until it is put to use.
bool CMainWnd::PrepareMark() {
  auto* mark = Require<WndCAnimateX>(CHILD_MARK);
  if (!mark) return false;
  mark->Open("CreateActor\\65.mfp");
  mark->SetSegments(&kMarkSegment, 1);
  mark->SetDelay(80);
  mark->Stop();
  mark->SetVisible(FALSE);
  m_pMgr->SetMarkWindow(mark);
  return true;
}

void CMainWnd::LoadBackground() {
  if (!g_pGameHost) return;
  // The fixed part of the path takes 21 characters and a terminator, so 32 extra bytes leave room
  // for a client folder of up to MAX_PATH characters.
  char path[MAX_PATH + 32];
  snprintf(path, sizeof path, "%s\\Data\\Pic\\main\\BG.bmp", g_pGameHost->m_szClientDir);
  SetBitmap(CImageLoader::GetInstance()->LoadImageA(path));
}

void CMainWnd::SetVisible(BOOL visible) {
  XMainWnd::SetVisible(visible);
  // The small layout loads its picture again on every show; the large one has no background of its
  // own.
  if (visible && IsSmallLayout()) LoadBackground();
}
