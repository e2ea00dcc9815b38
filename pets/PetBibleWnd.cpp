/*
 * Lists the encyclopedia entries of one kind and shows the chosen one with text, levels and a
 * model. The opener sends EVENT_FILL first and then shows the window; the show notice selects the
 * first row. That notice and a click in the list both end in OnSelectedAPet, which finds the entry
 * by the row's id. The model goes to a channel of the resource factory, and OnPaint draws it from
 * there.
 */
#include "pets/PetBibleWnd.h"

#include "core/HostHelpers.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "pets/PetBibleTable.h"
#include "pets/PetPageHelpers.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XChatItems.h"
#include "platform/orlith/XListBox.h"

namespace {

IResourceFactory* Resources() { return g_pGameHost ? g_pGameHost->m_pResFactory : nullptr; }

}  // namespace

int CPetBibleWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  CPetBibleTable::Get().Load();
  m_pDesc = Require<XChat>(CHILD_DESC);
  // Only the description is required. The other children may be null, so their users test them.
  if (!RequiredFound()) return 0;
  m_pList = dynamic_cast<XListBox*>(FindWindowByID(CHILD_LIST));
  m_pTypeName = FindWindowByID(CHILD_TYPENAME);
  m_pLevel = FindWindowByID(CHILD_LEVEL);
  m_pCarryLevel = FindWindowByID(CHILD_CARRY_LEVEL);
  if (m_pList) m_pList->m_sigSelChanged.connect(this, [this](int) { OnSelectedAPet(); });
  if (auto* close = dynamic_cast<XButton*>(FindWindowByID(CHILD_CLOSE))) close->m_sigClick.connect(this, [this] { HideSelf(); });
  MoveWindow(kMoveX, kMoveY);
  EnableShowEvents();
  return 1;
}

int CPetBibleWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_FILL) {
    CPetBibleTable::Get().FillList(m_pList, u8(p2));
  } else if (eventId == EVENT_SHOW_NOTICE && p1 == 1) {
    // Empties the preview channel, so an empty list does not show the model of an earlier visit.
    if (IResourceFactory* resources = Resources()) resources->ResetPetModel(kModelChannel);
    if (m_pDesc) {
      m_pDesc->Clear();
      if (m_pList) {
        m_pList->SetCurSel(0);
        OnSelectedAPet();
      }
    }
  }
  return 1;
}

// Without a selected row the old details stay. An id that is not in the table leaves just the
// description empty.
void CPetBibleWnd::OnSelectedAPet() {
  const int row = m_pList ? m_pList->GetCurSel() : LB_NONE;
  if (row == LB_NONE || !m_pDesc) return;
  m_pDesc->Clear();
  const SPetBibleEntry* entry = CPetBibleTable::Get().Find(m_pList->GetItemData(row));
  if (!entry) return;
  IResourceFactory* resources = Resources();
  if (resources) resources->SetPetModel(int(entry->resId), kModelChannel);
  auto* item = new XItemText;
  item->SetText(entry->desc);
  item->SetTextColor(WPixel(255, 245, 200));
  if (ITTFont* font = GetFont()) item->SetFont(font);
  // A refused item still belongs to this method and is deleted here. The early return also skips
  // the level labels and the mapped model.
  if (!m_pDesc->GetItemContainer()->AddItem(item, 1, 0, 2)) {
    delete item;
    DebugPrintf(HostLogger(), kDebugColour, "CPetBibleWnd::__OnSelectedAPet, AddItem return FALSE");
    return;
  }
  if (m_pTypeName) m_pTypeName->SetWindowTextA(entry->typeName);
  if (m_pLevel) SetNumberText(m_pLevel, entry->level);
  if (m_pCarryLevel) SetNumberText(m_pCarryLevel, entry->carryLevel);
  if (!resources) return;
  // The channel is emptied and set again, this time with the id that MapResId gives for the entry,
  // and turned to direction 0.
  resources->ResetPetModel(kModelChannel);
  resources->SetPetModel(int(CPetUtility::MapResId(entry->resId)), kModelChannel);
  resources->SetPetModelDirection(0, kModelChannel);
}

void CPetBibleWnd::OnPaint(ICanvas* canvas) {
  // The base paints first so that the model lies on top of the window.
  CEventGeneralWnd::OnPaint(canvas);
  petpage::RenderPreview(this, canvas, kModelX, kModelY, kModelChannel);
}
