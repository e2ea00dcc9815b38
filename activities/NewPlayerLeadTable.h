// The new-player lead table: every tip of the lead, where its bubble goes, what makes
// it appear and what completes it, in file order, with each tip's progress value.
#pragma once

#include <vector>

#include "core/CseTableLoader.h"

struct SPlayerLeadEntry {
  int leadId = 0;
  int targetWndId = 0;
  int x = 0;  // bubble anchor, offset from the target window's top-left corner
  int y = 0;
  int side = 0;  // frame variant 0..6
  char text[64] = {};  // "\n" or "|" separate up to three lines
  int level = 0;  // lowest player level at which the tip may be shown
  int triggerType = 0;  // 0 level reached, 1 target shown, 2 server notice, 3 experience full
  int trigger1 = 0;
  int trigger2 = 0;
  char text2[128] = {};  // bag: further item ids; window 166: the title required
  int mouseMask = 0;  // 1 left, 2 right, +4 shift, +8 control
  int key = 0;
  int followId = 0;
  int rect[4] = {};  // click area x, y, w, h relative to the target window
  int value = 0;  // progress: 0 open, 1 done
  bool force = false;  // shown even while the lead is switched off
};

class CNewPlayerLeadTable : public CCseTableLoader {
 public:
  static CNewPlayerLeadTable* GetInstance();

  // Loads the table of the client's layout; 0 without a service.
  int Load(IScriptFileService* service);
  // The file Load asks for: the small layout has its own.
  static const char* GetLoadPath();
  int Parse(ITable* table) override;
  const char* GetFileName() override;

  SPlayerLeadEntry* Find(int leadId);
  std::vector<SPlayerLeadEntry>& Entries() { return m_entries; }
  int Count() const { return int(m_entries.size()); }

  // Splits "a:b:c:d" into at most max numbers; returns how many were stored.
  static int ParseIntList(const char* text, int* out, int max);

 private:
  std::vector<SPlayerLeadEntry> m_entries;
};
