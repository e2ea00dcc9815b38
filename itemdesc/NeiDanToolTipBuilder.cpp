/*
 * Writes an elixir's whole text as section 18, from the item's definition alone for a soul elixir
 * and from its state block and score record for the others. A build by id may also register a
 * listener and ask the server for its time and the cool-down. The answer changes only the two
 * stored numbers, so it shows when the section is next written. A build from an object sends
 * nothing and leaves the cool-down line out.
 */
#include "itemdesc/NeiDanToolTipBuilder.h"

#include <cstring>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "itemdesc/ToolTipLines.h"

namespace {

constexpr size_t kLineSize = 128;
constexpr size_t kEffectBytes = 127;
constexpr size_t kPieceBytes = 50;
constexpr size_t kAuxTextBytes = 1023;
constexpr int kCooldownKind = 3;

// Twelve stages of ten levels cover exactly the stage levels 1 to 120 that AddSection lets
// through.
const char* const kStages[] = {"炼气", "筑基", "开光", "胎息", "辟谷", "金丹", "元婴", "出窍", "分神", "合体", "渡劫", "大乘"};
const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// Pieces of at most 50 bytes on whole characters, joined by line ends, not filled up with spaces.
std::string CutIntoPieces(const std::string& text) {
  std::string out;
  for (const std::string& piece : WholePieces(text, kPieceBytes)) {
    if (!out.empty()) out += "\r\n";
    out += piece;
  }
  // The cut comes after the joining, so the line ends count towards the limit too.
  return CutText(out, kAuxTextBytes);
}

}  // namespace

// Whether or not a build asked the server: the registry hears it whenever it is there.
CNeiDanToolTipBuilder::~CNeiDanToolTipBuilder() {
  // The registered listener is a member of this object, so it has to leave the registry before the
  // object goes.
  m_registrations.UnregisterActionListener(&m_listener, PZUV_NEIDAN, kCooldownKind, GameData());
}

// Without a state block the elixir cannot be described; a score of 0 has no record.
int CNeiDanToolTipBuilder::TakeItem(int itemTypeId, IGameObject* item) {
  m_pItem = item;
  IDataCenter* dc = DataCenter();
  const SEquipDef* def = dc ? dc->GetEquipDef(itemTypeId, 0) : nullptr;
  // Copied before anything else is decided, because IsSoulElixir reads it; an unknown type leaves
  // a zeroed definition.
  m_def = def ? *def : SEquipDef{};
  if (!m_pItem) return 0;
  // Returns before the state is read, so m_state and m_record may still belong to an earlier
  // elixir. Code that uses them has to test IsSoulElixir first.
  if (IsSoulElixir()) return 1;
  const void* state = m_pItem->GetNeiDanData();
  if (!state) return 0;
  memcpy(&m_state, state, sizeof m_state);
  // Cleared before the score test: a score of 0 succeeds with stage level 0, for which AddSection
  // writes nothing.
  m_record = SNeiDanRecord{};
  if (m_state.score == 0) return 1;
  // The host fills the record with the evolve materials behind it.
  SNeiDanEvolveRecord filled{};
  if (!dc || !dc->GetNeiDanRecord(itemTypeId, int(m_state.score), &filled)) return 0;
  m_record = filled.record;
  return 1;
}

int CNeiDanToolTipBuilder::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  Clear();
  if (!TakeItem(itemTypeId, FindObject(guidLow, guidHigh))) return 0;
  // The same flag test as in AddCooldownLine: the server is asked only when its answer could be
  // shown.
  if (!IsSoulElixir() && m_state.flag < 1) {
    if (!MsgRegistry()) return 0;
    // Removing the listener first keeps repeated builds from registering it twice.
    m_registrations.UnregisterActionListener(&m_listener, PZUV_NEIDAN, kCooldownKind, GameData());
    m_registrations.AddActionListener(&m_listener, PZUV_NEIDAN, kCooldownKind, GameData(),
                                      "CNeiDanToolTipBuilder::OnAction");
    // Sent after the registration, so that the listener is in place when the answer arrives.
    SendHeaderMsg(PZUV_NEIDAN, nullptr, 0);
  }
  m_fromGuid = 1;
  return 1;
}

int CNeiDanToolTipBuilder::BuildForItem(int itemTypeId, IGameObject* item) {
  // Tested before Clear, so a null item leaves the previous text and state as they were.
  if (!item) return 0;
  Clear();
  m_fromGuid = 0;
  return TakeItem(itemTypeId, item);
}

// Only the 8-byte answer counts: the server's time and the cool-down length.
void CNeiDanToolTipBuilder::OnAction(IAction* msg) {
  if (!msg || msg->GetMsgId() != PZUV_NEIDAN) return;
  int size = 0;
  const void* data = msg->GetData(&size);
  // Eight bytes are the two 32-bit values read below; messages of another size under this id are
  // ignored and the stored times stay.
  if (!data || size != 8) return;
  u32 answer[2];
  memcpy(answer, data, sizeof answer);
  m_serverTime = answer[0];
  m_cooldown = answer[1];
}

void CNeiDanToolTipBuilder::AddSection(int sectionId) {
  if (sectionId != 18) return;
  u32 v = IsSoulElixir() ? u32(m_def.neidanStageLevel) : m_record.stageLevel;
  if (v < 1 || v > 120) return;
  // Tens give the stage and units the level, a multiple of ten being level 10 of the stage it
  // closes. 37 becomes stage 4, level 7; 40 becomes stage 4, level 10; 120 becomes stage 12, level
  // 10.
  u32 stage = v / 10, level = v % 10;
  if (level != 0)
    ++stage;
  else
    level = 10;
  if (IsSoulElixir())
    AddSoulElixirText(kStages[stage - 1], kNumerals[level - 1]);
  else
    AddElixirText(kStages[stage - 1], kNumerals[level - 1]);
}

void CNeiDanToolTipBuilder::AddSoulElixirText(const char* stage, const char* level) {
  m_title += "[wc]" + FormatLine(kLineSize, "%s期%s级凝魄丹", stage, level) + "\r\n\r\n";
  AddSafeMarkLine(m_title, m_pItem);
  m_title += "[wc]" + FormatLine(kLineSize, "评价分：%d", m_def.neidanScore) + "\r\n\r\n";
  m_title += "[gl]可在内丹炼化和进化时用作所有种类主丹的辅丹\r\n";
}

void CNeiDanToolTipBuilder::AddElixirText(const char* stage, const char* level) {
  const SNeiDanRecord& r = m_record;
  u32 s = m_state.score;
  // The record's factors are thousandths of the score, rounded down: score 1500 with factor 250
  // gives 375. The product is formed in 32 unsigned bits and has to fit them.
  auto value = [s](u32 factor) { return int(s * factor / 1000); };
  m_title += "[wc]" + FormatLine(kLineSize, "%s期%s级%s内丹", stage, level, FieldText(r.kindName).c_str()) + "\r\n\r\n";
  AddSafeMarkLine(m_title, m_pItem);
  m_title += "[wc]" + FormatLine(kLineSize, "评价分：%d", int(s)) + "\r\n\r\n";
  m_title += "[gl]" + FormatLine(kLineSize, "物理攻击 %d 火属性防御 %d", value(r.physAttack), value(r.fireDefence)) + "\r\n";
  m_title += "[gl]" + FormatLine(kLineSize, "法术攻击 %d 冰属性防御 %d", value(r.magicAttack), value(r.iceDefence)) + "\r\n";
  m_title += "[gl]" + FormatLine(kLineSize, "生命值   %d 电属性防御 %d", value(r.life), value(r.lightningDefence)) + "\r\n";
  m_title +=
      "[gl]" + FormatLine(kLineSize, "物理防御 %d 暗属性防御 %d", value(r.physDefence), value(r.darkDefence)) + "\r\n\r\n";
  if (m_fromGuid) AddCooldownLine();
  m_title += "[:255,255,000,c]装备后获得特效\r\n";
  std::string special = CutText(FieldText(r.specialEffect), kEffectBytes);
  m_title += FormatLine(kLineSize, "[:255,000,000,c]%s", special.c_str()) + "\r\n";
  m_title += "[wc]" + FormatLine(kLineSize, "主丹效果：为主人额外提供护盾值%d点", r.shield) + "\r\n";
  std::string aux = CutText(FieldText(r.auxEffect), kEffectBytes);
  // The label is part of the text being cut, so it uses up room in the first piece.
  m_title += "[wc]" + CutIntoPieces(FormatLine(kLineSize, "辅丹效果：%s", aux.c_str())) + "\r\n";
}

// Before the first answer the stored times are 0: the cool-down reads as not started.
void CNeiDanToolTipBuilder::AddCooldownLine() {
  // The signed difference turns negative when the server's time lies before the start, as it does
  // while that time is still 0. With start 1000, server time 1090 and a cool-down of 300, 90 have
  // passed and 210 remain; at 1300 the cool-down is over.
  i32 elapsed = i32(m_serverTime - u32(m_state.cooldownStart));
  if (m_state.flag < 1 && m_state.cooldownStart > 0 && elapsed >= 0 && u32(elapsed) < m_cooldown)
    m_title += "[:255,000,000,c]" + FormatLine(kLineSize, "主丹剩余冷却时间:%d秒", int(m_cooldown - u32(elapsed))) + "\r\n\r\n";
  else
    m_title += "[wc]主丹还没有进入冷却时间\r\n\r\n";
}
