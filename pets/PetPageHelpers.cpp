/*
 * Turns the raw pointers of events and messages, the records and the controls into checked values
 * for the pages. A missing record, message or data center gives null or false instead of a
 * failure, so callers test the result before they read on.
 */
#include "pets/PetPageHelpers.h"

#include <cstdlib>
#include <cstring>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "pets/PetUtility.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

// Reads PET_RECORD_SIZE bytes whatever the sender says of the size. Null wipes the former record
// and makes Get return null.
void SPetRecordCopy::Take(const void* record) {
  valid = record != nullptr;
  if (record)
    memcpy(bytes.data(), record, bytes.size());
  else
    bytes.fill(0);
}

namespace petpage {

void SetText(XWindow* w, const char* text) {
  if (w) w->SetWindowTextA(text ? text : "");
}

int TextNumber(XWindow* w) {
  if (!w) return 0;
  char text[32] = {};
  w->GetWindowTextA(text, sizeof text);
  return atoi(text);
}

// On a null p1 the key keeps its previous value, so callers must go by the result.
bool KeyOf(int p1, SGuid* key) {
  const auto* from = reinterpret_cast<const SGuid*>(intptr_t(p1));
  if (!from) return false;
  *key = *from;
  return true;
}

// The values are zeroed before any check: they read 0 on failure, and so does each slot B leaves
// unwritten.
const i32* ComputeExtraProps(const void* record, i32 (&values)[kExtraValues]) {
  memset(values, 0, sizeof values);
  IDataCenter* center = DataCenter();
  if (!center || !record) return nullptr;
  center->GetSoulExtraPropB(record, values, kExtraValues);
  const void* direction = center->GetSoulExtraPropC(petrecord::U8(record, PET_ADVANCE_STAGE));
  return center->GetSoulExtraPropA(record, values, direction);
}

const SSoulAdvanceDef* AdvanceDefOf(const void* record) {
  IDataCenter* center = DataCenter();
  if (!center || !record) return nullptr;
  return static_cast<const SSoulAdvanceDef*>(
      center->GetSoulAdvanceDef(petrecord::U8(record, PET_KIND), petrecord::U8(record, PET_RANK)));
}

bool IsCurrentPet(const SGuid& key) {
  IPetInfo* current = GetCurrentPetInfo();
  const void* record = RecordOf(current);
  if (!record) return false;
  const SGuid currentKey = petrecord::Key(record);
  return CPetUtility::IsSameKey(&currentKey, &key);
}

// The window must not be null. The offset is added to its screen corner: a window at (100, 50)
// with offset (406, 228) draws at (506, 278).
void RenderPreview(XWindow* wnd, ICanvas* canvas, int dx, int dy, int channel) {
  IResourceFactory* resources = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr;
  if (!wnd->IsVisible() || !resources) return;
  RECT rc;
  wnd->GetWindowRect(&rc);
  const POINT at = {rc.left + dx, rc.top + dy};
  resources->RenderPetModel(canvas, &at, 0, channel);
}

void ShowTipBeside(XWindow* anchor, const std::string& text) {
  XDesktop* desktop = anchor ? anchor->GetDesktop() : nullptr;
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip) return;
  tip->SetText(text.c_str());
  RECT rc;
  anchor->GetWindowRect(&rc);
  tip->Show(rc.right, rc.top);
}

// The size is reported even when the result is null: 16 bytes against a need of 17 give null and
// size 16.
const u8* PayloadOf(IAction* msg, int need, int* size) {
  int n = 0;
  const u8* data = msg ? static_cast<const u8*>(msg->GetData(&n)) : nullptr;
  if (size) *size = n;
  return data && n >= need ? data : nullptr;
}

}  // namespace petpage
