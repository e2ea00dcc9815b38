/*
 * Runs a choice among up to three lights as a state machine driven by mouse events and a single
 * timer. Showing the window leads through OnShowChanged to ResetPage, which fills the slots from
 * the data center and puts the state back to STATE_IDLE. A click in OnMouseUp stores the chosen id
 * and starts the timer, and OnTimer then steps m_nState through travel, burst, fade and skills
 * until m_bFinished is set. The input handlers read both values to decide whether a light may
 * react. Create has to succeed first, because the later methods rely on the lights and children it
 * found.
 */
#include "skills/bloodline/BloodLineOpenWnd.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "activities/PlayerLeadController.h"
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/SysLog.h"
#include "core/Utility.h"
#include "items/EquipmentWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "skills/SkillWndNav.h"

namespace {

constexpr int kTypeEdit = 8;
constexpr int kTypeText = 9;
constexpr int kAttrBody = 3;
constexpr int kFrameDelay = 100;
constexpr int kStepMs = 100;
constexpr int kSkillStepMs = 500;
constexpr int kMissingTravel = 10;
constexpr const char* kTimerName = "CBloodLineOpenWnd::OnMouseUp()";

// Null while there is no host, so callers test the result before each use.
IResourceFactory* Models() { return g_pGameHost ? g_pGameHost->m_pResFactory : nullptr; }

int Attr(int id) { return GameData() ? GameData()->GetAttr(id) : 0; }

// The test follows PtInRect: the left and top edges count as inside, the right and bottom edges do
// not. A rectangle left at zero contains no point.
bool Contains(XWindow* w, int x, int y) {
  RECT r{};
  w->GetWindowRect(&r);
  return PtInRect(&r, POINT{x, y});
}

// The pack "res\magic\<id>.mfp" into ani; a pack that does not open is logged and
// leaves the control as it was.
bool OpenPack(WndCAnimateX* ani, int id, int line) {
  if (ani->Open(StrFormat("res\\magic\\%d.mfp", id).c_str())) return true;
  SysLog("ERROR!!! CHK_COND_LOG_RET, %s, at(%s,%d)", "ani->Open(str.c_str())", CBloodLineOpenWnd::kSourceFile, line);
  return false;
}

// Prepares frames 0 to lastFrame as one endless segment. The callers make the control visible and
// call Play themselves.
void Loop(WndCAnimateX* ani, int lastFrame) {
  ani->SetDelay(kFrameDelay);
  const SAniSegment segment{0, lastFrame, WndCAnimateX::MODE_LOOP};
  ani->SetSegments(&segment, 1);
  ani->SelectSegment(0);
}

void StopAndHide(WndCAnimateX* ani) {
  if (!ani) return;
  ani->Stop();
  ani->SetVisible(FALSE);
}

}  // namespace

CBloodLineOpenWnd::~CBloodLineOpenWnd() {
  DisableShowEvents();
  // A sequence timer still running would call into the freed page.
  m_registrations.ReleaseAll();
}

int CBloodLineOpenWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // The cell manager is initialised before any cell is added to it further down.
  if (!m_cells.Init()) return 0;
  // The "AnimateX" child is not made itself: the lights are made from it. The page sets
  // up and plays its lights without asking, so a layout without one makes no page.
  bool lightsFound = false, lightsMade = true;
  auto lights = [this, helper, &lightsFound, &lightsMade](IResObject* sub, int index, bool*) -> XWindow* {
    if (!IsLayoutType(sub, "AnimateX")) return nullptr;
    lightsFound = true;
    // The && stops building at the first failure, and lightsMade then stays false for the rest of
    // the layout pass.
    lightsMade = lightsMade && MakeLights(helper, sub, index);
    return NotMade();
  };
  if (!CreateWithChildren(helper, parent, res, wndId, lights) || !lightsFound || !lightsMade) return 0;
  for (int i = 0; i < res->GetSubObjCount(); ++i) {
    if (!IsLayoutType(res->GetSubObj(i), "ItemViewBox")) continue;
    // Children carry their layout index as window id, so index i finds the control made from
    // sub-object i. Cells are added in layout order, and STATE_SKILLS reveals them by that same
    // index.
    auto* cell = dynamic_cast<CViewBoxButtonBase*>(FindWindowByID(i));
    if (!cell) return 0;
    cell->SetVisible(FALSE);
    m_cells.AddCell(cell);
  }
  if (!FindChildren()) return 0;
  // The static casts rest on FindChildren, which has already confirmed with dynamic_cast that
  // these three children are XButton objects.
  static_cast<XButton*>(m_children[CHILD_CLOSE])->m_sigClick.connect(this, [this] { OnClose(); });
  static_cast<XButton*>(m_children[CHILD_CONFIRM])->m_sigClick.connect(this, [this] { OnConfirm(); });
  static_cast<XButton*>(m_children[CHILD_BACK])->m_sigClick.connect(this, [this] { OnBack(); });
  // Show events are enabled after the children are found, because a show runs ResetPage, which
  // uses m_children directly.
  EnableShowEvents();
  // The rectangle at creation is the reference for the light positions: ResetPage measures from it
  // how far the window has moved since.
  GetWindowRect(&m_createRect);
  return 1;
}

bool CBloodLineOpenWnd::MakeLights(COrlithHelper* helper, IResObject* res, int index) {
  auto read = [res](const char* name, int* value) {
    // The current member value seeds v, so the defaults from the class declaration are what
    // ReadLayoutInt starts from.
    int32_t v = *value;
    ReadLayoutInt(res, name, &v);
    *value = v;
  };
  read("move_disx_per", &m_nMoveStep);
  // Ids run on across slots and stages. For a layout index of 2 the nine lights get 103 to 111 and
  // the burst gets 112, so the ranges do not overlap.
  int id = index + kLightIdBase;
  for (SBloodLineLight& light : m_lights)
    for (WndCAnimateX*& stage : light.stages) {
      stage = new WndCAnimateX();
      if (!stage->Create(helper, this, res, id++)) return false;
    }
  m_pBurst = new WndCAnimateX();
  if (!m_pBurst->Create(helper, this, res, index + kBurstId)) return false;
  read("one_light_resid", &m_nBurstResId);
  read("one_light_offsetx", &m_nBurstOffsetX);
  read("one_light_offsety", &m_nBurstOffsetY);
  read("tiptxt_rgb_per", &m_nGreyStep);
  read("actorview_x", &m_nActorViewX);
  read("actorview_y", &m_nActorViewY);
  read("light_delay", &m_nLightDelay);
  m_nOffsetX = int16_t(m_nActorViewX);
  m_nOffsetY = int16_t(m_nActorViewY);
  // The burst stays hidden and stopped until OnTimer reaches STATE_BURST.
  m_pBurst->SetVisible(FALSE);
  m_pBurst->Stop();
  return true;
}

bool CBloodLineOpenWnd::FindChildren() {
  struct SCheck {
    int index;
    int type;
  };
  static const SCheck kChecks[] = {
      {CHILD_CLOSE, WNDTYPE_BUTTON}, {CHILD_CONFIRM, WNDTYPE_BUTTON}, {CHILD_BACK, WNDTYPE_BUTTON},
      {CHILD_TITLE, kTypeText},      {CHILD_NAME, kTypeText},         {CHILD_DESC, kTypeEdit},
      {CHILD_END_TEXT, kTypeText},
  };
  for (const SCheck& c : kChecks) {
    // The child's index doubles as its window id and as its position in m_children, so entries
    // such as 2 or 6 that are not in the table stay null.
    m_children[c.index] = FindCheckedChild(c.index, c.type, kSourceFile, __LINE__);
    if (!m_children[c.index]) return false;
  }
  // A type-4 child that is not the library's button has no click to connect.
  for (int id : {CHILD_CLOSE, CHILD_CONFIRM, CHILD_BACK})
    if (!dynamic_cast<XButton*>(m_children[id])) return false;
  return true;
}

// ---- events ----------------------------------------------------------------------------

int CBloodLineOpenWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      OnShowChanged(p1);
      return 0;
    case WE_BLOODLINEOPEN_1001:
      // p2 carries an address, so it is tested for zero before the lead id is read through it.
      if (p1 == 4 && p2) CPlayerLeadController::GetInstance()->ShowLead(*reinterpret_cast<const i32*>(intptr_t(p2)));
      return 0;
    case WE_BLOODLINEOPEN_1002:
      if (p1 == 4) m_b1002 = true;
      return 0;
    case WE_BLOODLINEOPEN_1003: {
      // The size must match exactly: four ids of four bytes make 16. Any other size leaves the
      // stored ids and the cells untouched.
      if (p1 != int(sizeof m_skillIds) || !p2) return 0;
      memset(m_skillIds, 0, sizeof m_skillIds);
      CDataArchive in(reinterpret_cast<void*>(intptr_t(p2)), p1);
      for (i32& id : m_skillIds) in.Read(&id, sizeof id);
      // The manager is handed an int array, so the i32 ids are copied over one by one.
      int ids[kSkills];
      for (int k = 0; k < kSkills; ++k) ids[k] = m_skillIds[k];
      m_cells.SetSkills(ids, kSkills);
      m_cells.RefreshCells(-1);
      return 0;
    }
    case WE_BLOODLINEOPEN_1004:
      // The parameters are the other way round from event 1003: here p1 is the buffer and p2 its
      // size. A return of 1 tells the caller that the buffer was filled; 0 means it was not
      // touched.
      if (!p1 || p2 != int(sizeof m_skillIds)) return 0;
      memcpy(reinterpret_cast<void*>(intptr_t(p1)), m_skillIds, sizeof m_skillIds);
      return 1;
    default:
      return 0;
  }
}

// Hiding ends a running sequence by killing its timer but leaves m_nState alone; the ResetPage of
// the next show is what returns it to idle. Showing also drops an m_b1002 flag left from an
// earlier visit.
void CBloodLineOpenWnd::OnShowChanged(int shown) {
  IResourceFactory* models = Models();
  if (shown) {
    if (models) models->ResetModel(0);
    ShowPlayerModel();
    ResetPage();
    m_b1002 = false;
  } else {
    if (models) models->ResetModel(0);
    m_registrations.KillTimer(this, kTimer);
  }
}

// ---- the lights ------------------------------------------------------------------------

bool CBloodLineOpenWnd::AwakeDef(int id, SAwakeDef* def, std::string* hoverText) {
  // Copying with memcpy keeps the caller's definition valid when a later lookup reuses the host's
  // record. hoverText may be null when the text is not wanted.
  IDataCenter* dc = DataCenter();
  const auto* record = dc ? static_cast<const SAwakeRecord*>(dc->GetAwakeDef(id)) : nullptr;
  if (!record) return false;
  memcpy(def, &record->def, sizeof *def);
  if (hoverText) hoverText->assign(FieldText(record->hoverText));
  return true;
}

void CBloodLineOpenWnd::ResetPage() {
  IDataCenter* dc = DataCenter();
  if (!GameData() || !dc) return;
  const int profession = Attr(ATTR_OCCUPATION);
  const int n = dc->GetAwakeCount(profession);
  // Without any entry for the profession the method reports it and leaves before changing lights,
  // children or state.
  if (n < 1) {
    CHostHelper::ShowSystemText("找不到配置数据");
    return;
  }
  RECT now{};
  GetWindowRect(&now);
  // Each edge gets its own difference, so a change of size is followed as well as a move. If the
  // window was created at left 100 and is now at 140, moved.left is 40 and a light defined at left
  // 20 is placed at 60.
  const RECT moved{now.left - m_createRect.left, now.top - m_createRect.top, now.right - m_createRect.right,
                   now.bottom - m_createRect.bottom};
  for (int g = 0; g < kSlots; ++g) {
    if (g < n) {
      const int id = dc->GetAwakeIdAt(profession, g);
      SAwakeDef def;
      if (id > 0 && AwakeDef(id, &def, nullptr)) SetUpSlot(g, def, moved);
    } else {
      // An id of 0 makes hovering and clicking skip this slot.
      m_lights[g].id = 0;
      StopSlot(g);
    }
  }
  for (int id : {CHILD_NAME, CHILD_DESC, CHILD_END_TEXT, CHILD_CONFIRM, CHILD_BACK}) m_children[id]->SetVisible(FALSE);
  for (int i = 0; i < m_cells.GetCellCount(); ++i)
    if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) cell->SetVisible(FALSE);
  m_pTravelling = nullptr;
  m_nState = STATE_IDLE;
  m_bFinished = false;
}

void CBloodLineOpenWnd::SetUpSlot(int slot, const SAwakeDef& def, const RECT& moved) {
  SBloodLineLight& light = m_lights[slot];
  light.id = def.id;
  const RECT rect{def.light[0] + moved.left, def.light[1] + moved.top, def.light[2] + moved.right,
                  def.light[3] + moved.bottom};
  for (int s = 0; s < kStages; ++s) {
    WndCAnimateX* ani = light.stages[s];
    if (!OpenPack(ani, def.lightAnims[s], __LINE__)) continue;
    // Setting the position again also brings back a light that an earlier sequence moved sideways.
    ani->SetWindowPos(rect);
    ani->Stop();
    // All stages are hidden before ShowStage runs, since it returns at once for a stage that is
    // still visible and would not start the newly opened pack.
    ani->SetVisible(FALSE);
  }
  ShowStage(slot, 0);
}

void CBloodLineOpenWnd::ShowStage(int slot, int stage) {
  SBloodLineLight& light = m_lights[slot];
  WndCAnimateX* ani = light.stages[stage];
  // Mouse moves call this over and over; leaving early keeps the running loop from starting again
  // at frame 0.
  if (ani->IsVisible()) return;
  for (int s = 0; s < kStages; ++s)
    if (s != stage) StopAndHide(light.stages[s]);
  Loop(ani, 5);
  ani->SetVisible(TRUE);
  ani->Play();
}

void CBloodLineOpenWnd::StopSlot(int slot) {
  for (WndCAnimateX* ani : m_lights[slot].stages) StopAndHide(ani);
}

void CBloodLineOpenWnd::OnHover(int x, int y) {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (m_nState != STATE_IDLE || m_bFinished || !tip) return;
  for (int g = 0; g < kSlots; ++g) {
    if (!m_lights[g].id) continue;
    // Stage 0 serves as the hit area even while another stage is shown. The sequence moves the
    // stage 2 control, so this rectangle stays where SetUpSlot put it.
    if (!Contains(m_lights[g].stages[0], x, y)) {
      ShowStage(g, 0);
      continue;
    }
    ShowStage(g, 1);
    SAwakeDef def;
    std::string hover;
    if (AwakeDef(m_lights[g].id, &def, &hover)) {
      tip->SetText(hover.c_str());
      tip->Show(x + 50, y);
    }
  }
}

BOOL CBloodLineOpenWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  OnHover(pt.x, pt.y);
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}

BOOL CBloodLineOpenWnd::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  if (button == MOUSE_LEFT && m_nState == STATE_IDLE && !m_bFinished) {
    int chosen = -1;
    for (int g = 0; g < kSlots; ++g)
      if (m_lights[g].id && Contains(m_lights[g].stages[0], x, y)) chosen = g;
    if (chosen >= 0) {
      for (int g = 0; g < kSlots; ++g) {
        if (!m_lights[g].id) continue;
        if (g == chosen)
          ShowStage(g, 2);
        else
          StopSlot(g);
      }
      // The control of stage 2 is the one that travels, and STATE_BURST later takes its final
      // position for the burst.
      m_pTravelling = m_lights[chosen].stages[2];
      SAwakeDef def;
      m_nTravel = AwakeDef(m_lights[chosen].id, &def, nullptr) ? def.lightTravel : kMissingTravel;
      RestartTimer(kStepMs);
      m_nState = STATE_TRAVEL;
      m_nChosenId = m_lights[chosen].id;
      ReqBloodLineQuery(1, m_nChosenId);
    }
  }
  return CEventGeneralWnd::OnMouseUp(button, keys, x, y);
}

// ---- the sequence ----------------------------------------------------------------------

void CBloodLineOpenWnd::RestartTimer(int ms) {
  m_registrations.KillTimer(this, kTimer);
  m_registrations.SetTimer(this, kTimer, ms, kTimerName);
}

void CBloodLineOpenWnd::SetTextGrey(int grey) {
  for (int id : {CHILD_NAME, CHILD_DESC}) m_children[id]->SetForeColor(WPixel(grey, grey, grey));
}

void CBloodLineOpenWnd::OnTimer(int) {
  switch (m_nState) {
    case STATE_TRAVEL: {
      if (!m_pTravelling) {
        m_registrations.KillTimer(this, kTimer);
        return;
      }
      // The move that uses up the distance and the change to STATE_BURST fall on separate ticks,
      // so the light is seen at its end position first.
      if (m_nTravel == 0) {
        m_nSubStep = 0;
        m_nState = STATE_BURST;
        return;
      }
      // Wide: the table's distance may be INT_MIN, which has no abs, and the layout's
      // step any value.
      const int64_t travel = m_nTravel, step = m_nMoveStep;
      int64_t dx;
      // The last move is cut to what is left, so the light does not overshoot. With a travel of 12
      // and a step of 5 the moves are 5, 5 and 2; a travel of -12 gives the same moves to the
      // left.
      if (travel > -step && travel < step) {
        dx = travel;
        m_nTravel = 0;
      } else if (travel > 0) {
        dx = step;
        m_nTravel = ClampToInt(travel - step);
      } else {
        dx = -step;
        m_nTravel = ClampToInt(travel + step);
      }
      m_pTravelling->MoveWindow(ClampToInt(dx), 0);
      return;
    }
    case STATE_BURST:
      // The burst takes two ticks: the first places and starts it and sets the timer to
      // m_nLightDelay, the second hides it and returns to the 100 ms rhythm.
      if (m_nSubStep == 0) {
        RECT r{};
        if (m_pTravelling) m_pTravelling->GetWindowRect(&r);
        m_pBurst->SetWindowPos(r);
        m_pBurst->MoveWindow(m_nBurstOffsetX, m_nBurstOffsetY);
        m_pBurst->SetVisible(TRUE);
        OpenPack(m_pBurst, m_nBurstResId, __LINE__);
        Loop(m_pBurst, 10);
        m_pBurst->Play();
        RestartTimer(m_nLightDelay);
        m_nSubStep = 1;
      } else {
        m_pBurst->SetVisible(FALSE);
        RestartTimer(kStepMs);
        SAwakeDef def;
        if (AwakeDef(m_nChosenId, &def, nullptr)) {
          m_children[CHILD_NAME]->SetWindowTextA(FieldText(def.name).c_str());
          m_children[CHILD_DESC]->SetWindowTextA(FieldText(def.desc).c_str());
          // The texts become visible in black, and STATE_FADE brightens them from there.
          SetTextGrey(0);
          m_children[CHILD_NAME]->SetVisible(TRUE);
          m_children[CHILD_DESC]->SetVisible(TRUE);
        }
        if (IResourceFactory* models = Models()) models->ResetModel(0);
        ShowAwakenModel(m_nChosenId);
        m_nState = STATE_FADE;
        m_nGrey = 0;
      }
      return;
    case STATE_FADE:
      // The cap at 255 makes the equality test below reliable. With a step of 100 the grey goes
      // 100, 200, 255, so the fade ends on its third tick.
      m_nGrey = std::min(m_nGrey + m_nGreyStep, 255);
      SetTextGrey(m_nGrey);
      if (m_nGrey == 255) {
        m_nState = STATE_SKILLS;
        RestartTimer(kSkillStepMs);
        m_nCellCounter = 0;
      }
      return;
    case STATE_SKILLS:
      if (CViewBoxButtonBase* cell = m_cells.GetCell(m_nCellCounter)) cell->SetVisible(TRUE);
      // One cell appears per tick, every 500 ms. After the fourth the counter reaches 4, which is
      // above 3, and the buttons follow one tick later.
      if (++m_nCellCounter > kSkills - 1) {
        m_nState = STATE_DONE;
        m_nCellCounter = 0;
      }
      return;
    case STATE_DONE:
      for (int id : {CHILD_CONFIRM, CHILD_BACK, CHILD_END_TEXT}) m_children[id]->SetVisible(TRUE);
      // Idle together with m_bFinished means waiting for an answer: OnHover and OnMouseUp ignore
      // the lights, while OnBack is now accepted.
      m_nState = STATE_IDLE;
      m_bFinished = true;
      m_registrations.KillTimer(this, kTimer);
      return;
    default:
      return;
  }
}

// ---- the model -------------------------------------------------------------------------

void CBloodLineOpenWnd::ShowPlayerModel() {
  if (!GameData()) return;
  DressPlayerModel(kModelView, NoEquipment::kStopAfterBody, PrefixMark::kPositive);
  // Restores the layout's offsets, which ShowAwakenModel replaces with those of the chosen entry.
  m_nOffsetX = int16_t(m_nActorViewX);
  m_nOffsetY = int16_t(m_nActorViewY);
}

void CBloodLineOpenWnd::ShowAwakenModel(int id) {
  IResourceFactory* models = Models();
  IDataCenter* dc = DataCenter();
  if (!GameData() || !dc || !models) return;
  const void* record = dc->GetAwakeModelDef(id);
  if (!record) return;
  SAwakeModelDef def;
  memcpy(&def, record, sizeof def);
  models->ResetModel(kModelView);
  models->SetModelBody(kModelView, Attr(kAttrBody) + 12);
  m_nOffsetX = int16_t(def.viewX);
  m_nOffsetY = int16_t(def.viewY);
  // All 32 parts are cleared first, so slots the definition does not name keep nothing from the
  // player's own model.
  for (int part = 0; part < kModelParts; ++part) models->SetModelPart(kModelView, part, 0, 0, 0);
  for (const auto& p : def.parts)
    if (p.slot > 0 && p.model > 0) models->SetModelPart(kModelView, p.slot, p.model, 0, 0);
  models->SetModelDirection(kModelView, 0);
}

void CBloodLineOpenWnd::OnPaint(ICanvas* canvas) {
  CEventGeneralWnd::OnPaint(canvas);
  IResourceFactory* models = Models();
  if (!IsVisible() || !models) return;
  RECT r{};
  GetWindowRect(&r);
  // The model is drawn after the base class has painted, and its offsets count from the window's
  // top left corner: a window at (300, 200) with offsets of 100 draws it at (400, 300).
  const POINT at{r.left + m_nOffsetX, r.top + m_nOffsetY};
  models->RenderModel(kModelView, canvas, &at, 0);
}

// ---- the buttons -----------------------------------------------------------------------

void CBloodLineOpenWnd::OnClose() { HideSelf(); }

void CBloodLineOpenWnd::OnConfirm() {
  if (!GameData()) return;
  // The flag from event 1002 goes out as 0 or 1 and is then cleared, so it counts for one
  // confirmation.
  CallServerScript(StrFormat("NQP_BloodLine_ReqOpenBloodLine?1=%d&2=%d", m_nChosenId, m_b1002 ? 1 : 0).c_str());
  m_b1002 = false;
  OnClose();
}

void CBloodLineOpenWnd::OnBack() {
  if (!m_bFinished || m_nState != STATE_IDLE) return;
  if (IResourceFactory* models = Models()) models->ResetModel(0);
  ShowPlayerModel();
  ResetPage();
}
