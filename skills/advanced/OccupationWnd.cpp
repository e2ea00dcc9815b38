/*
 * Runs a tabbed page showing one skill tree, and serves two families of three pages that differ
 * through the virtual Family, MakeManager and ImagesOnShow. Create builds the cells, pictures and
 * listeners once; each showing then subscribes to skill upgrades, rebuilds the tree for the
 * player's profession and refreshes the points, and each hiding drops those subscriptions. The
 * pages talk to one another through window events, both when a tab switches and when an upgrade
 * must reach all three. The tab pictures are shared by all pages, while the portraits belong to
 * each page.
 */
#include "skills/advanced/OccupationWnd.h"

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "skills/SkillWndNav.h"

namespace {

constexpr int kKindPlayer = 3;
constexpr int kShapeShiftMsgSize = 20;
constexpr int kPageMove = 272;

// Rows are profession - 1 and columns are pages. The strings become part of bitmap paths, so they
// must match the files on disk: row 1, column 1, state 1 loads "Skill\Buttons\火系-down.bmp".
constexpr const char* kTabNames[5][3] = {
    {"fuzhu", "fuzhan", "daodun"}, {"fuzhu", "火系", "冰系"},       {"电系", "治疗系", "幻化系"},
    {"召唤系", "诅咒系", "fuzhu"}, {"射击系", "猎杀系", "神箭系"},
};
constexpr const char* kPortraits[5] = {"Skill\\战士.bmp", "Skill\\法师.bmp", "Skill\\医生.bmp", "Skill\\暗巫.bmp",
                                       "Skill\\弓手.bmp"};

// One table for all six pages: each page's creation loads the thirty again and its
// destructor gives its references back, so the loader's counts stay even.
IBitmap* g_tabImages[5][3][2] = {};

void LoadTabImages() {
  CImageLoader* loader = CImageLoader::GetInstance();
  for (int p = 0; p < 5; ++p)
    for (int page = 0; page < 3; ++page)
      for (int state = 0; state < 2; ++state)
        g_tabImages[p][page][state] =
            loader->LoadImageA(StrFormat("Skill\\Buttons\\%s-%s.bmp", kTabNames[p][page], state ? "down" : "normal").c_str());
}

void FreeTabImages() {
  CImageLoader* loader = CImageLoader::GetInstance();
  for (auto& profession : g_tabImages)
    for (auto& page : profession)
      for (IBitmap* image : page) loader->FreeImage(image);
}

void SetTabImages(XButton* tab, IBitmap* up, IBitmap* down) {
  // The up picture also serves for hovering, so a tab changes its look only when pressed.
  tab->SetBitmapUp(ChildReference(up));
  tab->SetBitmapHover(ChildReference(up));
  tab->SetBitmapDown(ChildReference(down));
}

}  // namespace

IBitmap* COccupationWnd::GetTabImage(int profession, int page, int state) {
  // The profession counts from 1, the page and the state from 0: (2, 1, 1) reads
  // g_tabImages[1][1][1].
  if (profession < 1 || profession > 5 || page < 0 || page > 2 || state < 0 || state > 1) return nullptr;
  return g_tabImages[profession - 1][page][state];
}

const COccupationWnd::SFamily& COccupationWnd::Family() const {
  static const SFamily kFamily{{WND_OCCUPATION_PAGE1, WND_OCCUPATION_PAGE2, WND_OCCUPATION_PAGE3},
                               "COccupationWnd::StartListen", true};
  return kFamily;
}

int COccupationWnd::OwnPage() const {
  // GetWndID is not const, hence the cast. An id outside the family counts as page 0.
  int id = const_cast<COccupationWnd*>(this)->GetWndID();
  for (int i = 0; i < kPages; ++i)
    if (Family().pages[i] == id) return i;
  return 0;
}

COccupationWnd::~COccupationWnd() {
  StopListen();
  // The manager is handed this window as its listener, so the subscription ends before the manager
  // is destroyed. The pointer is still null when Create never ran.
  if (m_pMgr) m_pMgr->StopListenSkillUpgrade(this);
  m_pMgr.reset();
  // The flag is set only after LoadTabImages, so a page whose Create failed earlier does not give
  // back references it never took.
  if (m_bTabImagesLoaded) FreeTabImages();
  for (IBitmap* portrait : m_portraits) CImageLoader::GetInstance()->FreeImage(portrait);
}

int COccupationWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The manager comes first because the layout cells are attached to it and the event handlers use
  // it without a null test.
  m_pMgr = MakeManager();
  if (!m_pMgr->Init()) return 0;
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  AddLayoutCells(this, res, "ItemViewBox", *m_pMgr);
  m_pPortrait = FindWindowByID(CHILD_PORTRAIT);
  m_pMgr->RefreshCells(-1);
  InitPage();
  LoadTabImages();
  m_bTabImagesLoaded = true;
  if (IVaskel* manager = Manager()) manager->ShowWnd(GetWndID(), SHOW_MODE_HIDE);
  EnableShowEvents();
  StartListen();
  MoveWindow(kPageMove, 0);
  return 1;
}

void COccupationWnd::InitPage() {
  // The close button, the tabs and the points text are each skipped when the layout has none.
  if (auto* close = Optional<XButton>(CHILD_CLOSE)) close->m_sigClick.connect(this, [this] { HideSelf(); });
  int own = OwnPage();
  for (int i = 0; i < kPages; ++i) {
    m_tabs[i] = Optional<XButton>(CHILD_TAB1 + i);
    // Copied into the click handler by value, as the handler runs long after the loop has ended.
    // The page's own tab gets no handler.
    int target = Family().pages[i];
    if (m_tabs[i] && i != own) m_tabs[i]->m_sigClick.connect(this, [this, target] { SwitchTo(target); });
  }
  CImageLoader* loader = CImageLoader::GetInstance();
  for (int p = 0; p < kProfessions; ++p) m_portraits[p] = loader->LoadImageA(kPortraits[p]);
  m_pPoints = Optional<XWindow>(CHILD_POINTS);
}

void COccupationWnd::SwitchTo(int target) {
  IVaskel* manager = Manager();
  if (!manager) return;
  // Sent before the showing, because the target's OnShowChanged places it over the window recorded
  // by event 17.
  manager->SendEvent(target, WE_OCCUPATIONPAGE_17, GetWndID(), 0);
  // The hiding has to precede the showing: the first wash-point page hides both siblings whenever
  // it is hidden itself, which would close a target already on screen.
  manager->ShowWnd(GetWndID(), SHOW_MODE_HIDE);
  manager->ShowWnd(target, SHOW_MODE_SHOW);
  // Pages whose ImagesOnShow is false get their portrait and tab pictures from this event, not
  // from the showing.
  manager->SendEvent(target, WE_OCCUPATIONPAGE_18, 0, 0);
}

void COccupationWnd::StartListen() {
  const char* tag = Family().tag;
  IGameData* data = GameData();
  // Registered from the game data, removed without a source.
  constexpr auto kNoSource = CHostRegistrations::Removal::kNoSource;
  m_registrations.AddActionListener(this, PZUV_MSG_108C, kKindPlayer, data, tag, kNoSource);
  m_registrations.AddUpdateListener(this, PZUV_SKILLUPGRADE, kKindPlayer, nullptr, tag);
  m_registrations.AddActionListener(this, PZUV_MSG_107C, kKindPlayer, data, tag, kNoSource);
}

// Each of the three is removed whether or not the registry took it.
void COccupationWnd::StopListen() {
  m_registrations.UnregisterActionListener(this, PZUV_MSG_108C, kKindPlayer, nullptr);
  m_registrations.UnregisterUpdateListener(this, PZUV_SKILLUPGRADE, kKindPlayer, nullptr);
  m_registrations.UnregisterActionListener(this, PZUV_MSG_107C, kKindPlayer, nullptr);
}

int COccupationWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_OCCUPATIONPAGE_1:
      ShowSystemMsg("变身技能开", kShapeShiftMsgSize);
      return 1;
    case WE_OCCUPATIONPAGE_2:
      ShowSystemMsg("关闭变身技能", kShapeShiftMsgSize);
      return 1;
    case WE_OCCUPATIONPAGE_5:
      m_pMgr->RefreshCells(-1);
      return 1;
    case WE_OCCUPATIONPAGE_6:
      UpdatePoints();
      return 1;
    case WE_OCCUPATIONPAGE_17:
      // Only remembered here; the position is applied at the next showing.
      m_nFromWnd = p1;
      return 1;
    case WE_OCCUPATIONPAGE_18:
      ApplyClassImages();
      return 1;
    case WE_OCCUPATIONPAGE_20:
      UpdatePoints();
      m_pMgr->RefreshCells(-1);
      return 1;
    case EVENT_SHOW_NOTICE:
      OnShowChanged(p1);
      return 1;
    default:
      return 0;
  }
}

void COccupationWnd::OnShowChanged(int shown) {
  // A showing without game data takes the hiding path below, so nothing is subscribed and no cells
  // are built.
  if (shown == 1 && GameData()) {
    MoveWndToWnd(this, m_nFromWnd);
    m_pMgr->StartListenSkillUpgrade(this);
    m_response.StartListen();
    // The entries depend on the player's profession, so they are built anew at each showing and
    // drawn afterwards. Profession 2 on page 1 gives tree (2 - 1) x 3 + 1 = 4.
    m_pMgr->BuildCells(g_pGameHost->m_pSkillTable, COccUpViewBoxMgr::GetTreeIndex(OwnPage()));
    m_pMgr->RefreshCells(-1);
    if (ImagesOnShow()) ApplyClassImages();
    UpdatePoints();
    return;
  }
  // Takes the portrait out of its child window; ApplyClassImages puts it back.
  TakeChildPicture(m_pPortrait);
  m_pMgr->StopListenSkillUpgrade(this);
  m_response.StopListen();
}

void COccupationWnd::UpdatePoints() {
  auto* skills = static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS));
  if (m_pPoints)
    m_pPoints->SetWindowTextA(StrFormatCut(kPointsChars, "剩余:%d", skills ? skills->GetSkillV2Points() : -1).c_str());
}

void COccupationWnd::ApplyClassImages() {
  // Checked before the step down to an index: the attribute may be INT_MIN.
  const int occupation = GameData() ? GameData()->GetAttr(ATTR_OCCUPATION) : 0;
  if (occupation < 1 || occupation > kProfessions) return;
  const int p = occupation - 1;
  GiveChildPicture(m_pPortrait, m_portraits[p]);
  int own = OwnPage();
  for (int i = 0; i < kPages; ++i) {
    if (!m_tabs[i]) continue;
    IBitmap* normal = g_tabImages[p][i][0];
    IBitmap* down = g_tabImages[p][i][1];
    // The page's own tab has its two pictures swapped, so it looks pressed while at rest and marks
    // the current page.
    if (i == own)
      SetTabImages(m_tabs[i], down, normal);
    else
      SetTabImages(m_tabs[i], normal, down);
  }
}

void COccupationWnd::OnUpdate(IUpdateEvent* e) {
  if (!e || e->GetMsgId() != PZUV_SKILLUPGRADE) return;
  IVaskel* manager = Manager();
  if (!manager) return;
  // Goes to every page of the family, this one included, so each refreshes its own points and
  // cells through event 20.
  for (int page : Family().pages) manager->SendEvent(page, WE_OCCUPATIONPAGE_20, 0, 0);
}

void COccupationWnd::OnAction(IAction* a) {
  if (!a) return;
  int size = 0;
  switch (a->GetMsgId()) {
    case PZUV_SKILLV2UPGRADE:
      // The payload is only tested for presence. Its content is not read, since all cells are
      // redrawn.
      if (a->GetData(&size)) m_pMgr->RefreshCells(-1);
      return;
    case PZUV_MSG_108C: {
      IVaskel* manager = Manager();
      // Acts only for the player's own game data and only in the family that sets
      // closesPlainSkills; the wash-point pages ignore this message.
      if (!Family().closesPlainSkills || !manager || !GameData() || a->GetSource() != GameData()) return;
      for (int id : {WND_WORK_SKILL, WND_SKILL, WND_JOB_SKILL}) manager->ShowWnd(id, SHOW_MODE_HIDE);
      for (int id : {WND_MAINBAR, WND_EXTRASHORTCUT, WND_MAINANIMBAR}) manager->SendEvent(id, WE_MAIN_15, 0, 0);
      manager->CreateWnd(WND_MAINANIMBAR);
      manager->ShowWnd(WND_MAINANIMBAR, SHOW_MODE_SHOW);
      return;
    }
    case PZUV_MSG_107C:
      if (GameData() && a->GetSource() == GameData()) m_pMgr->RefreshCells(-1);
      return;
    default:
      return;
  }
}

int COccupationPage1Wnd::GetWndID() { return WND_OCCUPATION_PAGE1; }
int COccupationPage2Wnd::GetWndID() { return WND_OCCUPATION_PAGE2; }
int COccupationPage3Wnd::GetWndID() { return WND_OCCUPATION_PAGE3; }
