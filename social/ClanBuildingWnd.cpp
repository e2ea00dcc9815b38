/*
 * Builds a building window from its layout, turning chosen children into runs of repeated rows,
 * and passes server answers on to the derived window. CreateBuilding fills m_rows and m_rowIcons,
 * which GetRow, RowAs and GetRowIcons read afterwards, so a derived Create has to call it first.
 * Later OnEvent hands each long enough record to OnAnswer and shows the window if it was accepted,
 * while Request carries script calls the other way.
 */
#include "social/ClanBuildingWnd.h"

#include <cstdlib>
#include <cstring>

#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Subsystems.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

int CClanBuildingWnd::OnEvent(int eventId, int p1, int p2) {
  const auto* record = reinterpret_cast<const u8*>(intptr_t(p2));
  // p1 is the record's byte count and p2 its address. A record shorter than MinAnswerSize never
  // reaches OnAnswer, so an override may read that many bytes without checking size.
  if (eventId != WE_CLAN_ANSWER || !record || p1 < MinAnswerSize()) return 1;
  if (!OnAnswer(record, p1)) return 1;
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
  return 1;
}

void CClanBuildingWnd::QueryResource(int kind, int wndId) {
  if (IScriptCaller* caller = ScriptCaller())
    caller->CallScript(StrFormatCut(63, "PELQUS_SZjianshe_ZYchaxun?1=%d&2=%d", kind, wndId).c_str());
}

const std::vector<XWindow*>& CClanBuildingWnd::GetRow(int child) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<XWindow*> kNone;
  auto it = m_rows.find(child);
  return it == m_rows.end() ? kNone : it->second;
}

const std::string& CClanBuildingWnd::GetRowIcons(int child) const {
  static const std::string kNone;
  auto it = m_rowIcons.find(child);
  return it == m_rowIcons.end() ? kNone : it->second;
}

void CClanBuildingWnd::SetIcons(const std::vector<CViewBoxButtonBase*>& boxes, const std::string& iconIds) {
  // An array of derived pointers cannot stand in for an array of XButton*, so each pointer is
  // converted first.
  std::vector<XButton*> buttons(boxes.begin(), boxes.end());
  SetButtonIcons(buttons.data(), iconIds.c_str(), int(buttons.size()));
}

bool CClanBuildingWnd::CreateBuilding(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                                      std::initializer_list<SClanRowTemplate> rows) {
  // Shared by all templates: after one failed copy no further copies are made, and the whole
  // creation fails even if CreateWithChildren succeeds.
  bool rowFailed = false;
  auto makeRows = [&](IResObject* sub, int id, bool*) -> XWindow* {
    for (const SClanRowTemplate& row : rows) {
      if (row.child != id) continue;
      if (!sub) return nullptr;  // the frame reports the missing object
      std::vector<XWindow*>& copies = m_rows[id];
      for (int i = 0; i < row.count && !rowFailed; ++i) {
        XWindow* copy = nullptr;
        if (row.viewBox) {
          // After a failed Create the box is deleted here only while it has no parent; one that
          // has a parent is left to it.
          auto* box = new CViewBoxButton();
          if (box->Create(helper, this, sub, id)) copy = box;
          else if (!box->GetParent()) delete box;
        } else {
          copy = CreateLayoutChild(helper, this, sub, id);
        }
        if (!copy) {
          rowFailed = true;
          break;
        }
        POINT by = row.offset ? row.offset(i) : POINT{0, 0};
        if (by.x || by.y) copy->MoveWindow(by.x, by.y);
        copies.push_back(copy);
      }
      if (row.viewBox) {
        const char* src = sub->GetPropertyString("src");
        m_rowIcons[id] = GbkPrefix(src ? src : "", row.srcLimit);
      }
      // The copies are already in m_rows. NotMade() sets this child apart from one that no
      // template names, for which nullptr is returned.
      return NotMade();
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, makeRows) || rowFailed) return false;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  if (!close) return false;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  return true;
}

int CClanBuildingWnd::FinishBuilding() {
  SetWndTraits(256, TRUE);
  return 1;
}

void CClanBuildingWnd::Request(const std::string& text, size_t buffer, bool hide) {
  IScriptCaller* caller = ScriptCaller();
  if (!caller) return;
  caller->CallScript(GbkPrefix(text, buffer - 1).c_str());
  if (hide) HideSelf();
}

i32 ClanRecordInt(const u8* record, size_t offset) {
  // Copied bytewise because record fields need not be aligned. The caller must have checked that
  // offset + 4 lies within the record.
  i32 v;
  memcpy(&v, record + offset, sizeof v);
  return v;
}

void SetClanText(XWindow* w, const std::string& text) {
  if (w) w->SetWindowTextA(text.c_str());
}

void ShowClanControl(XWindow* w, bool show) {
  if (w) w->SetVisible(show ? TRUE : FALSE);
}

// Parsed as 64 bits and then clamped: "12ab" gives 12, and 3000000000 gives 2147483647.
int ClanEditValue(const XWindow* edit) { return edit ? ClampToInt(strtoll(edit->GetText(), nullptr, 10)) : 0; }
