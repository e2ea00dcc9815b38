/*
 * Fills the five stock rows of one resource kind from a server answer and sends the query for that
 * same kind. OnAnswer stores the kind in m_kind, which the button connected in Create reads at
 * click time, so the request follows the answer last accepted.
 */
#include "social/ClanResourceWnd.h"

#include "contract/WindowIds.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {

const char* const kOreNames[CClanResourceWnd::kRows] = {"寒铁矿石", "炽铜矿石", "墨银矿石", "乌金矿石", "六方金刚石"};
const char* const kCrystalNames[CClanResourceWnd::kRows] = {"月痕晶石", "集丹晶石", "御魔晶石", "战魂晶石", "灵念晶石"};

POINT RowOffset(int i) { return POINT{0, 35 * i}; }

}  // namespace

const char* ClanResourceName(int kind, int row) {
  if (row < 0 || row >= CClanResourceWnd::kRows) return "";
  if (kind == CClanBuildingWnd::RESOURCE_ORE) return kOreNames[row];
  if (kind == CClanBuildingWnd::RESOURCE_CRYSTAL) return kCrystalNames[row];
  return "";
}

// The product is formed in 64 bits before the clamp: 21474837 gives 2147483700, past the int
// limit, and is shown as 2147483647.
int ClanResourceAmount(i32 amount) { return ClampToInt(int64_t(amount) * 100); }

int CClanResourceWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBuilding(helper, parent, res, wndId, {{CHILD_ROW, kRows, &RowOffset}})) return 0;
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  auto* query = Require<XButton>(CHILD_QUERY);
  if (!RequiredFound() || !RowAs(CHILD_ROW, &m_rows)) return 0;
  query->m_sigClick.connect(this, [this] {
    if (!ScriptCaller()) return;
    QueryResource(m_kind, WND_CLAN_DONATE);
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_CLAN_PALACE, SHOW_MODE_HIDE);
    HideSelf();
  });
  return FinishBuilding();
}

bool CClanResourceWnd::OnAnswer(const u8* record, int) {
  const int kind = ClanRecordInt(record, 0);
  // An unknown kind is refused before m_kind or a text changes.
  if (kind != RESOURCE_ORE && kind != RESOURCE_CRYSTAL) return false;
  m_kind = kind;
  m_pTitle->SetWindowTextA(kind == RESOURCE_ORE ? "矿石" : "晶石");
  // Row i reads from byte 4 + 4 * i: row 4 starts at byte 20 and ends the 24-byte minimum.
  for (int i = 0; i < kRows; ++i)
    SetClanText(m_rows[size_t(i)], StrFormat("%s\t当前：%d", ClanResourceName(kind, i),
                                            ClanResourceAmount(ClanRecordInt(record, 4 + 4 * size_t(i)))));
  return true;
}
