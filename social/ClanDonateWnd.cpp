/*
 * Lets the player pick a resource kind, shows the clan's stock of it and sends the typed amount as
 * a script call. Clicking a box only queries the server; the rows and the boxes change when the
 * answer reaches OnAnswer. Ores and crystals use all five rows, while funds use the first row and
 * hide the others. Donate reads the checked box and all five edits, so the edits of hidden rows
 * have to stay at zero.
 */
#include "social/ClanDonateWnd.h"

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "social/ClanResourceWnd.h"

namespace {

POINT RowOffset(int i) { return POINT{0, 40 * i}; }

// In the order of m_pBoxes: Create and CheckKind pair box i with kind i, so both orders must
// change together.
const int kKinds[3] = {CClanBuildingWnd::RESOURCE_ORE, CClanBuildingWnd::RESOURCE_CRYSTAL,
                       CClanBuildingWnd::RESOURCE_FUNDS};

}  // namespace

int CClanDonateWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBuilding(helper, parent, res, wndId,
                      {{CHILD_ICON, kRows, &RowOffset, true, 127},
                       {CHILD_NAME, kRows, &RowOffset},
                       {CHILD_AMOUNT, kRows, &RowOffset},
                       {CHILD_EDIT, kRows, &RowOffset},
                       {CHILD_EXTRA, kRows, &RowOffset}}))
    return 0;
  const int boxes[3] = {CHILD_ORE_BOX, CHILD_CRYSTAL_BOX, CHILD_FUNDS_BOX};
  for (int i = 0; i < 3; ++i) m_pBoxes[i] = Require<XCheckBox>(boxes[i]);
  auto* donate = Require<XButton>(CHILD_DONATE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  // RowAs also fails on an empty row, so once Create succeeds each vector holds all kRows controls
  // and can be indexed without checks.
  if (!RequiredFound() || !RowAs(CHILD_ICON, &m_icons) || !RowAs(CHILD_NAME, &m_names) ||
      !RowAs(CHILD_AMOUNT, &m_amounts) || !RowAs(CHILD_EDIT, &m_edits) || !RowAs(CHILD_EXTRA, &m_extras))
    return 0;
  // The ore icons, then after ";" the crystal icons.
  const std::string& src = GetRowIcons(CHILD_ICON);
  // For "1,2;3,4" split is 3, giving "1,2" and "3,4". Without a second ";" the computed length is
  // huge and substr stops at the end of the text. Without any ";" all ids are ore icons and the
  // crystal list stays empty.
  const size_t split = src.find(';');
  m_oreIcons = src.substr(0, split);
  if (split != std::string::npos) m_crystalIcons = src.substr(split + 1, src.find(';', split + 1) - split - 1);
  for (int i = 0; i < 3; ++i) {
    XCheckBox* box = m_pBoxes[i];
    const int kind = kKinds[i];
    box->m_sigState.connect(this, [this, kind, box](int state) { OnKindBox(kind, box, state); });
  }
  donate->m_sigClick.connect(this, [this] { Donate(); });
  close2->m_sigClick.connect(this, [this] { HideSelf(); });
  return FinishBuilding();
}

void CClanDonateWnd::CheckKind(int kind) {
  for (int i = 0; i < 3; ++i) m_pBoxes[i]->SetCheck(kKinds[i] == kind);
}

bool CClanDonateWnd::OnAnswer(const u8* record, int size) {
  // MinAnswerSize covers just these four bytes; each kind checks the rest of its record below.
  const int kind = ClanRecordInt(record, 0);
  if (kind == RESOURCE_ORE || kind == RESOURCE_CRYSTAL) {
    // 4 bytes of kind and five 4-byte amounts; the last amount is read at offset 20.
    if (size < 24) return false;
    SetIcons(m_icons, kind == RESOURCE_ORE ? m_oreIcons : m_crystalIcons);
    for (int i = 0; i < kRows; ++i) {
      const size_t r = size_t(i);
      // Each control is shown again because an earlier funds answer may have hidden it.
      ShowClanControl(m_icons[r], true);
      ShowClanControl(m_names[r], true);
      SetClanText(m_names[r], ClanResourceName(kind, i));
      ShowClanControl(m_amounts[r], true);
      SetClanText(m_amounts[r], StrFormat("当前：%d", ClanResourceAmount(ClanRecordInt(record, 4 + 4 * r))));
      ShowClanControl(m_edits[r], true);
      SetClanText(m_edits[r], "0");
      ShowClanControl(m_extras[r], true);
    }
  } else if (kind == RESOURCE_FUNDS) {
    // 4 bytes of kind and one 4-byte amount.
    if (size < 8) return false;
    for (int i = 0; i < kRows; ++i) {
      const size_t r = size_t(i);
      for (XWindow* w : {static_cast<XWindow*>(m_icons[r]), m_names[r], m_amounts[r],
                         static_cast<XWindow*>(m_edits[r]), m_extras[r]})
        ShowClanControl(w, false);
      // Hidden edits are reset too, since Donate would count an amount left in one of them.
      SetClanText(m_edits[r], "0");
    }
    ShowClanControl(m_names[0], true);
    SetClanText(m_names[0], "氏族资金");
    ShowClanControl(m_amounts[0], true);
    SetClanText(m_amounts[0], StrFormat("当前：%d", ClanRecordInt(record, 4)));
    ShowClanControl(m_edits[0], true);
    SetClanText(m_edits[0], "0");
  } else {
    // An unknown kind leaves the rows and boxes as they were, and OnEvent does not show the
    // window.
    return false;
  }
  // The answer's kind decides the boxes, so exactly one of the three is checked afterwards,
  // whatever was clicked before.
  CheckKind(kind);
  return true;
}

void CClanDonateWnd::OnKindBox(int kind, XCheckBox* box, int state) {
  // A kind cannot be cleared by clicking its box; another kind asks for its stock.
  if (!state) {
    box->SetCheck(TRUE);
    return;
  }
  QueryResource(kind, WND_CLAN_DONATE);
}

void CClanDonateWnd::Donate() {
  if (!ScriptCaller()) return;
  int values[kRows];
  int grade = 0, given = 0;
  for (int i = 0; i < kRows; ++i) {
    values[i] = ClanEditValue(m_edits[size_t(i)]);
    if (values[i] != 0) {
      // The 1-based row of the amount: 25 in the third edit alone gives grade 3 and given 1.
      grade = i + 1;
      ++given;
    }
  }
  // Amounts in two or more rows send nothing; the player gets the message and the window still
  // closes below.
  if (given >= 2) {
    if (IGameData* data = GameData()) data->PostMsg(PZUV_SYSMSG, "每次只能捐献一种资源", 21);
  } else if (m_pBoxes[0]->GetCheck() || m_pBoxes[1]->GetCheck()) {
    const std::string call =
        m_pBoxes[0]->GetCheck()
            ? StrFormat("PELQUS_SZjianshe_cunK?2=%d&3000011=%d&3000012=%d&3000013=%d&3000014=%d&3000015=%d", grade,
                        values[0], values[1], values[2], values[3], values[4])
            : StrFormat("PELQUS_SZjianshe_cunJS?2=%d&3000011=%d&3000012=%d&3000013=%d&3000014=%d&3000015=%d", grade,
                        values[0], values[1], values[2], values[3], values[4]);
    // Request is told not to hide because the HideSelf at the end serves all branches.
    Request(call, 128, false);
  } else if (m_pBoxes[2]->GetCheck()) {
    // Funds have a single row, so only the first edit is sent.
    Request(StrFormat("PELQUS_SZjianshe_cunZJ?2=1&3000011=%d", values[0]), 64, false);
  }
  HideSelf();
}
