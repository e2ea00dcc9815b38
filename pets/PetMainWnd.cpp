/*
 * Hosts the pet pages in one window and routes events to them. The constructor creates the pages,
 * Create builds the controls and then lets the pages find theirs, and OnEvent passes an event to
 * all pages, to one page or handles it here. The window keeps its own copy of the selected key,
 * from which it draws the model preview and the label tips. While the pet data is not loaded,
 * OnEvent refuses everything with a notice.
 */
#include "pets/PetMainWnd.h"

#include <cstdio>
#include <cstring>

#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "controls/LabelEx.h"
#include "core/PetRecord.h"
#include "pets/PetAdvancePart.h"
#include "pets/PetBaseInfoPart.h"
#include "pets/PetDyInfoPart.h"
#include "pets/PetKeyInfoPart.h"
#include "pets/PetListPart.h"
#include "pets/PetPageHelpers.h"
#include "pets/PetSkillPart.h"
#include "pets/PetResExcludeTable.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

const char kZhuDanImage[] = "Common\\Grid\\zhudan.tga";
const char kLoading[] = "数据读取中，请稍候";

// "ViewBoxArrage": count, originX, originY, gap, columns.
enum { ARRANGE_COUNT, ARRANGE_X, ARRANGE_Y, ARRANGE_GAP, ARRANGE_COLUMNS, ARRANGE_SIZE };

IResourceFactory* Resources() { return g_pGameHost ? g_pGameHost->m_pResFactory : nullptr; }

bool PetDataLoaded() {
  IPetData* pets = GetPetData();
  return pets && pets->IsLoaded();
}

}  // namespace

CPetMainWnd::CPetMainWnd() : CPetMainWnd(true) {}

CPetMainWnd::CPetMainWnd(bool playerPages) {
  // With false the page slots stay empty, for AdoptPage to fill later.
  if (!playerPages) return;
  AdoptPage(std::make_unique<CPetKeyInfoPart>(this));
  AdoptPage(std::make_unique<CPetDyInfoPart>(this));
  AdoptPage(std::make_unique<CPetSkillPart>(this));
  AdoptPage(std::make_unique<CPetAdvancePart>(this));
  AdoptPage(std::make_unique<CPetListPart>(this));
  AdoptPage(std::make_unique<CPetAttrPart>(this));
  AdoptPage(std::make_unique<CPetBaseInfoPart>(this));
  AdoptPage(std::make_unique<CPetExtraPropPart>(this));
}

// Files a page under the index it reports, so the order of the calls doesn't matter. Null or an
// index out of range is dropped and the page destroyed; a second page with the same index replaces
// the first.
void CPetMainWnd::AdoptPage(std::unique_ptr<CPetPageWnd> page) {
  const int index = page ? page->GetPageIndex() : -1;
  if (index < 0 || index >= PAGE_COUNT) return;
  // The raw pointer is taken before the move, which leaves page empty.
  m_pages[size_t(index)] = page.get();
  m_ownPages[size_t(index)] = std::move(page);
}

CPetMainWnd::~CPetMainWnd() {
  // Going destroys the pages and nothing more: the show broadcast stays on.
  m_registrations.KeepShowEvent(GetID());
  // Pages go in reverse index order, before the window's controls they point at.
  m_pages.fill(nullptr);
  for (size_t i = PAGE_COUNT; i-- > 0;) m_ownPages[i].reset();
  if (m_pZhuDan)
    if (CImageLoader* loader = CImageLoader::GetInstance()) loader->FreeImage(m_pZhuDan);
}

int CPetMainWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  CImageLoader* loader = CImageLoader::GetInstance();
  // Loaded before the children are made, because the first neidan cell takes it as its background.
  // If a later step fails, the destructor frees it.
  m_pZhuDan = loader ? loader->LoadImageA(kZhuDanImage) : nullptr;
  if (!m_pZhuDan) return 0;
  // The skill page makes its cell managers before any cell exists.
  DispatchToPages(PAGE_SKILL, EVENT_SELECT_FIRST, 0, 0);
  auto own = [this, helper](IResObject* sub, int index, bool* ok) { return MakeOwnChild(helper, sub, index, ok); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // Pages look up their controls by id, so they come after the children. Their results are not
  // checked: a page that lacks a control doesn't stop the window from being made.
  for (CPetPageWnd* page : m_pages)
    if (page) page->Create(helper, parent, res, wndId);
  CPetResExcludeTable::Get().Load();
  for (int id : {CHILD_TEMPER_LABEL, CHILD_GROWTH_LABEL})
    if (auto* label = dynamic_cast<CLabelEx*>(FindWindowByID(id)))
      label->m_pMouseEnter = MakeHandler(this, &CPetMainWnd::OnGrowthTip);
  if (auto* close = dynamic_cast<XButton*>(FindWindowByID(CHILD_CLOSE)))
    close->m_sigClick.connect(this, [this] { OnClose(); });
  m_pExpBonus = FindWindowByID(CHILD_EXP_BONUS);
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(wndId, SHOW_MODE_HIDE);
  EnableShowEvents();
  return 1;
}

// Handles the layout types that need special treatment: a view box entry becomes a whole group of
// cells, a LabelEx a single control. For other types it returns nullptr and leaves ok untouched.
XWindow* CPetMainWnd::MakeOwnChild(COrlithHelper* helper, IResObject* sub, int index, bool* ok) {
  if (!sub) {
    *ok = false;
    return nullptr;
  }
  struct SGroup {
    const char* type;
    u8 kind;
    bool singleColumn;
  };
  static const SGroup kGroups[] = {
      {"SkillIVB", VIEWBOX_SKILL, false}, {"NeiDanIVB", VIEWBOX_NEIDAN, false}, {"EquipIVB", VIEWBOX_EQUIP, true}};
  for (const SGroup& g : kGroups) {
    if (!IsLayoutType(sub, g.type)) continue;
    // Zeroed, so if the property fills nothing in, the count is 0 and no cell is made.
    i32 arrange[ARRANGE_SIZE] = {};
    sub->GetPropertyBinary("ViewBoxArrage", arrange, sizeof arrange);
    // The cells are the window's children; a cell that cannot be made ends the group.
    AddViewBoxArray(m_pages[PAGE_SKILL], g.kind, helper, sub, arrange, g.singleColumn);
    return NotMade();
  }
  if (IsLayoutType(sub, "LabelEx")) {
    auto* label = new CLabelEx();
    *ok = label->Create(helper, this, sub, index) != 0;
    return label;
  }
  return nullptr;
}

int CPetMainWnd::AddViewBoxArray(CPetPageWnd* page, u8 kind, COrlithHelper* helper, IResObject* res,
                                 const i32* arrange, bool singleColumn) {
  // Only a count of 0 would divide by zero; any other count is placed as it comes.
  const int columns = arrange[ARRANGE_COLUMNS] == 0 ? 1 : arrange[ARRANGE_COLUMNS];
  for (int i = 0; i < arrange[ARRANGE_COUNT]; ++i) {
    auto* cell = new CViewBoxButton();
    if (!cell->Create(helper, this, res, i)) return 0;
    // The size is read after Create, because the cell takes it from the layout.
    const int w = cell->GetWidth(), h = cell->GetHeight(), gap = arrange[ARRANGE_GAP];
    const int row = singleColumn ? i % columns : i / columns;
    const int dx = arrange[ARRANGE_X] + (singleColumn ? 0 : (i % columns) * (w + gap));
    cell->MoveWindow(dx, arrange[ARRANGE_Y] + row * (h + gap));
    if (kind == VIEWBOX_NEIDAN && i == 0) cell->SetBGImage(m_pZhuDan);
    if (page) page->AddViewBox(kind, cell);
  }
  return 1;
}

// -1 addresses the pages in index order. An empty slot or an index out of range is ignored, and
// the pages' return values are dropped.
void CPetMainWnd::DispatchToPages(int pageIndex, int evt, int p1, int p2) {
  if (pageIndex == -1) {
    for (CPetPageWnd* page : m_pages)
      if (page) page->OnEvent(evt, p1, p2);
  } else if (pageIndex >= 0 && pageIndex < PAGE_COUNT && m_pages[size_t(pageIndex)]) {
    m_pages[size_t(pageIndex)]->OnEvent(evt, p1, p2);
  }
}

int CPetMainWnd::OnEvent(int eventId, int p1, int p2) {
  if (!PetDataLoaded()) {
    // Not even a hide reaches the pages: what they registered when shown stays until
    // the next hide with data, or until their destructors undo it when the window goes.
    ShowSystemMsgCut(kLoading, 64);
    return 0;
  }
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
    case EVENT_RELOAD:
    case EVENT_SUMMONED:
    case EVENT_RECALL:
    case EVENT_OPEN_CURRENT:
    case EVENT_DRAG_CANCEL:
      DispatchToPages(-1, eventId, p1, p2);
      break;
    case EVENT_PET_CHANGED: {
      // p1 carries the address of a key. It is compared by value, so the sender may pass its own
      // copy; changes to pets other than the selected one are ignored.
      const auto* key = reinterpret_cast<const SGuid*>(intptr_t(p1));
      if (!m_bSelected || !key || *key != m_selectedKey) break;
      DispatchToPages(-1, eventId, p1, p2);
      RefreshModel();
      break;
    }
    case EVENT_REFRESH:
      DispatchToPages(-1, eventId, p1, p2);
      RefreshModel();
      break;
    case EVENT_DRAG_BEGIN:
      // A start of a drag without a first parameter is not passed on.
      if (p1) DispatchToPages(-1, eventId, p1, p2);
      break;
    case EVENT_LIVE_VALUES:
      DispatchToPages(PAGE_EXTRA, eventId, p1, p2);
      break;
    case EVENT_COMPREHEND:
      DispatchToPages(PAGE_SKILL, eventId, p1, p2);
      break;
    case EVENT_QUICK_TOGGLE:
      // The page's own event number is sent, and the parameters are replaced by zeros.
      DispatchToPages(PAGE_LIST, CPetListPart::EVENT_QUICK_TOGGLE, 0, 0);
      break;
    case EVENT_SHOW_NOTICE:
      DispatchToPages(-1, eventId, p1, p2);
      if (p1 == 1) RefreshModel();
      break;
    case EVENT_SELECT: {
      const auto* key = reinterpret_cast<const SGuid*>(intptr_t(p1));
      m_bSelected = key != nullptr;
      // The pages are given the address of this copy, so they don't depend on how long the sender
      // keeps its key. A null key is not passed to them; it clears the selection here and removes
      // the model.
      m_selectedKey = key ? *key : SGuid();
      if (key) DispatchToPages(-1, eventId, int(intptr_t(&m_selectedKey)), p2);
      RefreshModel();
      break;
    }
    case EVENT_EXP_BONUS:
      if (m_pExpBonus) {
        char text[40];
        // 30 shows as "30%", while 0 is written without the percent sign.
        if (p1)
          snprintf(text, sizeof text, "当前经验加成:%d%%", p1);
        else
          snprintf(text, sizeof text, "当前经验加成:0");
        m_pExpBonus->SetWindowTextA(text);
      }
      break;
    default:
      break;
  }
  return 1;
}

void CPetMainWnd::RefreshModel() {
  IResourceFactory* resources = Resources();
  if (!resources) return;
  // Reset before the checks below, so that without a selection, a record or a definition no model
  // of an earlier pet is set again.
  resources->ResetPetModel(kModelChannel);
  const void* record = m_bSelected ? RecordOf(GetPetInfo(&m_selectedKey)) : nullptr;
  IDataCenter* dc = DataCenter();
  // Kind and rank together choose the definition, so a pet that rises in rank can get another
  // model at the next refresh.
  const auto* def = record && dc ? static_cast<const SSoulAdvanceDef*>(dc->GetSoulAdvanceDef(
                                       petrecord::U8(record, PET_KIND), petrecord::U8(record, PET_RANK)))
                                 : nullptr;
  if (!def) return;
  resources->SetPetModel(int(CPetUtility::MapResId(u32(def->modelId))), kModelChannel);
  resources->SetPetModelDirection(0, kModelChannel);
}

void CPetMainWnd::OnPaint(ICanvas* canvas) {
  // The base paints first, so the preview lies on top of the window.
  CEventGeneralWnd::OnPaint(canvas);
  petpage::RenderPreview(this, canvas, kModelX, kModelY, kModelChannel);
}

// Serves both labels and tells them apart by id. The record is looked up at each call, so the tip
// shows the current values.
void CPetMainWnd::OnGrowthTip(XWindow* label, u32, u32, void*) {
  const void* record = m_bSelected ? RecordOf(GetPetInfo(&m_selectedKey)) : nullptr;
  if (!record || !label) return;
  if (label->GetID() == CHILD_TEMPER_LABEL)
    petpage::ShowTipBeside(label, CPetUtility::GetTemperDesc(petrecord::U8(record, PET_TEMPER)));
  else
    petpage::ShowTipBeside(label, StrFormatCut(63, "战魂成长状态: %s",
                                               CPetUtility::GetGradeName(petrecord::U8(record, PET_GROWTH_GRADE))));
}

void CPetMainWnd::OnClose() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
  // Sent straight to the skill page, past the check in OnEvent, so it learns of the close even
  // while the pet data is not loaded. It may also get the ordinary hide notice, so its hide
  // handling has to bear being run twice.
  DispatchToPages(PAGE_SKILL, EVENT_SHOW_NOTICE, 0, 0);
}
