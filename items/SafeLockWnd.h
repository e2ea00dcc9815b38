// What the four lock-password windows (367 set, 369 change, 370 input, 371 enter) do
// alike: entries typed only through the keypad (368), read back through it, the
// six-digit rule, and the exclusion: showing one hides the other three.
#pragma once

#include <string>
#include <vector>

#include "core/EventWnd.h"

class CFocusEncryptEdit;

class CSafeLockWnd : public CEventGeneralWnd {
 public:
  static constexpr int kBuffer = 33;

  ~CSafeLockWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  CFocusEncryptEdit* GetEntry(int index) const { return m_entries[size_t(index)]; }
  int GetEntryCount() const { return int(m_entries.size()); }

 protected:
  // entryChildren: the layout children the entries are made from, in order.
  CSafeLockWnd(std::vector<int> entryChildren, int okId, std::vector<int> closeIds)
      : m_entryChildren(std::move(entryChildren)), m_nOk(okId), m_closeIds(std::move(closeIds)) {}

  virtual void OnOk() = 0;
  virtual bool CreateOwn() { return true; }

  // The entry's digits as the keypad decodes them into out (kBuffer bytes); whether
  // they keep the six-digit rule. A broken rule shows the input message.
  bool ReadPassword(int entry, char* out);

 private:
  void OnEntryFocus(CFocusEncryptEdit* entry);
  void HideOthers();

  std::vector<int> m_entryChildren;
  int m_nOk;
  std::vector<int> m_closeIds;
  std::vector<CFocusEncryptEdit*> m_entries;
};

// Messages of the lock windows.
extern const char kLockInputBad[];
