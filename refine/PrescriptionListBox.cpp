/*
 * Implements a recipe list that checks the player's skill as each row is drawn, and a product slot
 * that passes mouse moves on to its owner. DrawRow asks the virtual IsLearned, so the second list
 * draws its rows unmarked with the same code. A click records the selection and then tells the
 * owner's handler.
 */
#include "refine/PrescriptionListBox.h"

#include "controls/LayoutProps.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

constexpr u8 kPharmacySkill = 3;
constexpr int kRecipeLevelAt = 4;

}  // namespace

CPrescriptionListBox::~CPrescriptionListBox() {
  if (m_pSelBoxImage) CImageLoader::GetInstance()->FreeImage(m_pSelBoxImage);
}

int CPrescriptionListBox::InitParams(IResObject* res) {
  if (!ReadRowParams(res, "ItemHeight")) return 0;
  // The hover row divides by the row height.
  if (m_nItemHeight <= 0) {
    m_nItemHeight = kDefaultItemHeight;
    RECT r = m_rect;
    // Ten rows at the default height make the list 180 high. The qualified call runs XWindow's own
    // version, not an override.
    r.bottom = r.top + m_nDispCount * m_nItemHeight;
    XWindow::SetWindowPos(r);
  }
  return 1;
}

int CPrescriptionListBox::AddItem(const char* text, u32 data) {
  CListBox::AddItem(text, data);
  FollowRowCount(GetRowCount(), 1);
  return 1;
}

// A click below the last recipe changes nothing. The handler may destroy the list.
BOOL CPrescriptionListBox::OnMouseDown(uint32_t button, uint32_t, int, int) {
  if (button != MOUSE_LEFT || m_nHoverSlot < 0) return FALSE;
  // With top row 4, a click on slot 2 means recipe 6, which is ignored if the list holds only six.
  int index = GetTopRow() + m_nHoverSlot;
  if (index >= GetItemCount()) return FALSE;
  m_nCurSel = index;
  // The selection is set before the call, and no member may be touched after it.
  if (m_pClickHandler) NotifyClick(index);
  return FALSE;
}

// Anything missing on the way, such as the record or the skill, counts as not learned. A level
// equal to the recipe's is enough.
int CPrescriptionListBox::IsLearned(u32 recipeId) {
  IClientHelper* helper = ClientHelper();
  if (!helper || !DataCenter()) return 0;
  const void* recipe = helper->GetPrescriptionDef(int(recipeId));
  if (!recipe) return 0;
  int need = int(ReadU32(recipe, kRecipeLevelAt));
  IWorkSkill* skill = GameData() ? GetWorkSkill(kPharmacySkill) : nullptr;
  return skill && skill->GetLevel() >= need ? 1 : 0;
}

void CPrescriptionListBox::DrawRow(ICanvas* canvas, int row, const RECT& r) {
  ITTFont* font = GetDrawFont();
  if (!font) return;
  // A copy, so the mark is not added to the stored text again at each draw.
  std::string text = m_texts[size_t(row)];
  bool learned = IsLearned(m_data[size_t(row)]) != 0;
  if (!learned) text += "    (未学会)";
  uint16_t colour = learned ? WPixel(255, 245, 200).value : WPixel(255, 0, 0).value;
  canvas->DrawText(font, r.left + 5, r.top + 3, text.c_str(), int(text.size()), colour, 0, nullptr);
}

BOOL CPharmacyViewBox::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  BOOL answer = CViewBoxButtonBase::OnMouseMove(flags, keys, pt);
  if (m_pMouseMove) m_pMouseMove->Invoke(this, u32(pt.x), u32(pt.y), nullptr);
  return answer;
}
