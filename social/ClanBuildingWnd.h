// What the clan's building windows share: the server opens each of them with its
// answer (event 100: the record's size and the record), a request is a script call
// after which the window hides, and child 0 closes it.
#pragma once

#include "core/HostPtr.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/EventWnd.h"

class CViewBoxButtonBase;
class XButton;

// A layout child that stands for a repeated row: made count times, copy i moved by
// offset(i). An icon row is made as view boxes whatever its layout type, and its "src"
// (at most srcLimit bytes) gives the copies their icons.
struct SClanRowTemplate {
  int child;
  int count;
  POINT (*offset)(int i);
  bool viewBox = false;
  size_t srcLimit = 0;
};

class CClanBuildingWnd : public CEventGeneralWnd {
 public:
  enum : int { WE_CLAN_ANSWER = 100, CHILD_CLOSE = 0 };
  // The resource kinds of the resource query.
  enum : int { RESOURCE_ORE = 1, RESOURCE_CRYSTAL = 3, RESOURCE_FUNDS = 4 };

  // Event 100: an answer of at least the window's minimum fills it and shows it.
  int OnEvent(int eventId, int p1, int p2) override;

  // Asks the server for a clan resource; its answer goes to window wndId.
  static void QueryResource(int kind, int wndId);

  // The copies of a row template, in row order; empty for another child.
  const std::vector<XWindow*>& GetRow(int child) const;

 protected:
  // The host's script-file service that the palace and totem tables load through.
  static IScriptFileService* ScriptFileService() { return g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr; }
  // The window and its layout's children with the rows made from their templates, and
  // child 0 as the close button.
  bool CreateBuilding(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                      std::initializer_list<SClanRowTemplate> rows = {});
  // The last step of every building's Create.
  int FinishBuilding();

  // The copies of a template as T, or false when one is not a T.
  template <class T>
  bool RowAs(int child, std::vector<T*>* out) {
    out->clear();
    for (XWindow* w : GetRow(child)) {
      T* typed = dynamic_cast<T*>(w);
      if (!typed) return false;
      out->push_back(typed);
    }
    return !out->empty();
  }
  // The icon ids of a template's "src", cut to its limit.
  const std::string& GetRowIcons(int child) const;
  static void SetIcons(const std::vector<CViewBoxButtonBase*>& boxes, const std::string& iconIds);

  virtual int MinAnswerSize() const = 0;
  // The record, at least MinAnswerSize bytes of it; true shows the window.
  virtual bool OnAnswer(const u8* record, int size) = 0;

  // The script call cut to buffer - 1 bytes (at a whole character), then the window
  // hides unless told not to. Nothing without the host's script caller.
  void Request(const std::string& text, size_t buffer, bool hide = true);

 private:
  std::map<int, std::vector<XWindow*>> m_rows;
  std::map<int, std::string> m_rowIcons;
};

// A 32-bit value of a record at a byte offset.
i32 ClanRecordInt(const u8* record, size_t offset);
// The text of a control, or nothing when it is missing.
void SetClanText(XWindow* w, const std::string& text);
void ShowClanControl(XWindow* w, bool show);
// An amount as typed: its leading decimal number (0 for none), saturated.
int ClanEditValue(const XWindow* edit);
