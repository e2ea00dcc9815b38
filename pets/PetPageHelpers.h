// What the war-soul pages share: texts on the owner's children, a record kept by
// value, the key a page event carries, and the soul computations of a record.
#pragma once

#include <array>
#include <string>

#include "contract/GameHost.h"
#include "core/PetRecord.h"
#include "core/Utility.h"
#include "platform/orlith/XWindow.h"

class CHostRegistrations;

// A record a page keeps: its own bytes, never the host's buffer.
struct SPetRecordCopy {
  std::array<u8, PET_RECORD_SIZE> bytes{};
  bool valid = false;
  void Take(const void* record);
  void Clear() { *this = SPetRecordCopy(); }
  const void* Get() const { return valid ? bytes.data() : nullptr; }
};

namespace petpage {

constexpr int kExtraValues = 44;

void SetText(XWindow* w, const char* text);
inline void SetText(XWindow* w, const std::string& text) { SetText(w, text.c_str()); }
int TextNumber(XWindow* w);  // the decimal number the control shows
// The key an event's p1 points at; false for none.
bool KeyOf(int p1, SGuid* key);
// The pet's computed values (B, then C of its advance stage, then A); null without.
const i32* ComputeExtraProps(const void* record, i32 (&values)[kExtraValues]);
const SSoulAdvanceDef* AdvanceDefOf(const void* record);
// Whether the summoned pet is the one of this key.
bool IsCurrentPet(const SGuid& key);
// The action listener of a page method; the page keeps it.
template <class T>
struct CActionHook final : IActionListener {
  CActionHook(T* page, void (T::*method)(IAction*)) : m_pPage(page), m_method(method) {}
  void OnAction(IAction* msg) override {
    if (msg) (m_pPage->*m_method)(msg);
  }
  T* m_pPage;
  void (T::*m_method)(IAction*);
};
// The pet preview of a channel drawn at (dx, dy) from the window's corner while it shows.
void RenderPreview(XWindow* wnd, ICanvas* canvas, int dx, int dy, int channel);
// The desktop's system tooltip with the text, beside the control.
void ShowTipBeside(XWindow* anchor, const std::string& text);
// The payload of a message when it holds at least need bytes; null otherwise.
const u8* PayloadOf(IAction* msg, int need, int* size = nullptr);

}  // namespace petpage
