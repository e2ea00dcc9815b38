/*
 * Runs the blessing lottery window: a block of prize cells with highlights over them, and a pool
 * of cells below. The server's prize list goes through ReadEventList into m_prizeBoxes, which
 * draws the icons and keeps the player's mark; the take button sends that mark back, and
 * EVENT_GRANTED lights the cells won. The pool is filled separately, when m_package receives a
 * package for this window. Closing releases that package before the window hides.
 */
#include "activities/KunLunCiFuWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"

namespace {

constexpr int kColumns = 5;
constexpr int kPoolColumns = 6;
constexpr int kCellAnimLastFrame = 14;
constexpr int kCellAnimDelay = 100;
const POINT kPlace = {100, 100};

const char kHelpText[] =
    "点击注入仙力之后，选择刷新出来的某一样宝物，点击领取宝物即可获得该宝物。每次注入仙力都可以领取一次宝物。"
    "如果宝物都不合心意，也可以不领取宝物而选择直接注入仙力再次刷新宝物\r\n"
    "注意：只要注入仙力，九州神鼎内的宝物就会发生变化";
const char kPoolText[] =
    "九州鼎乃社稷神器，可演化世间万物，下面这些就是神鼎可演化的宝物。虽然宝物众多，但是能得到什么，只能凭你的一丝仙缘了";

}  // namespace

std::vector<u32> ReadEventList(int byteSize, int data) {
  std::vector<u32> values;
  const auto* bytes = reinterpret_cast<const unsigned char*>(intptr_t(data));
  // The size is compared as a signed number, so a negative one is refused before it could turn
  // into a huge size_t. Leftover bytes are dropped: a size of 10 gives two values.
  if (!bytes || byteSize < int(sizeof(u32))) return values;
  values.resize(size_t(byteSize) / sizeof(u32));
  // Copied rather than read through a u32 pointer, as the list need not be aligned.
  memcpy(values.data(), bytes, values.size() * sizeof(u32));
  return values;
}

// m_package keeps the address of m_poolBoxes, so the pool must stay declared before it and outlive
// it. The prize cells are not bound to the package and only learn its id, which their tooltips
// need.
CKunLunCiFuWnd::CKunLunCiFuWnd() : m_package(WND_KUNLUN_CIFU, &m_poolBoxes) {
  m_package.m_onPackageId = [this](u32 id) { m_prizeBoxes.SetPackageId(id); };
}

CKunLunCiFuWnd::~CKunLunCiFuWnd() {
  // The highlights' stop notices reach this window while its children go.
  for (WndCAnimateX* anim : m_cellAnims) anim->m_pStopCallback.reset();
  m_package.StopListening(m_registrations);
  m_registrations.ReleaseAll();
}

bool CKunLunCiFuWnd::BuildCells(COrlithHelper* helper, IResObject* res) {
  const char* src = res->GetPropertyString("src");
  // The layout may have no src, and a std::string must not be built from null.
  const std::string pack = src ? src : "";
  for (int i = 0; i < kPrizeCells; ++i) {
    CViewBoxButton* cell = MakeLotteryCell(helper, this, res, i);
    if (!cell) return false;
    const int64_t w = cell->GetWidth(), h = cell->GetHeight();
    // Prize cells run along the rows, five to a row: cell 7 is in column 2 of row 1. The sums are
    // 64-bit and are clamped to int in MoveByOffset.
    MoveByOffset(cell, (i % kColumns) * (w + 15) + 323, (i / kColumns) * (h + 12) + 80);
    m_prizeBoxes.AddCell(cell);
    auto* anim = new WndCAnimateX();
    if (!anim->Create(helper, this, res, i)) {
      anim->Release();
      return false;
    }
    MoveByOffset(anim, (i % kColumns) * (w + 15) + 286, (i / kColumns) * (h + 12) + 42);
    OpenIdleAnim(anim, pack.c_str());
    // Each highlight shares one handler, so the first to end hides them all. Those of one grant
    // start together with the same frames and delay.
    anim->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { OnAnimStop(); });
    m_cellAnims.push_back(anim);
  }
  for (int j = 0; j < kPoolCells; ++j) {
    CViewBoxButton* cell = MakeLotteryCell(helper, this, res, j);
    if (!cell) return false;
    const int64_t w = cell->GetWidth(), h = cell->GetHeight();
    MoveByOffset(cell, (j % kPoolColumns) * (w + 6) + 34, (j / kPoolColumns) * (h + 6) + 115);
    m_poolBoxes.AddCell(cell);
  }
  m_prizeBoxes.SetCellCount(kPrizeCells);
  m_prizeBoxes.UpdateCellVisibility();
  m_poolBoxes.SetCellCount(kPoolCells);
  m_poolBoxes.UpdateCellVisibility();
  return true;
}

int CKunLunCiFuWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* sub, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(sub, "ItemViewBox")) return nullptr;
    *ok = BuildCells(helper, sub);
    return *ok ? NotMade() : this;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  MoveWindow(kPlace.x, kPlace.y);
  XWindow* help = Require<XWindow>(CHILD_HELP);
  XWindow* poolText = Require<XWindow>(CHILD_POOL_TEXT);
  auto* take = Require<XButton>(CHILD_TAKE);
  auto* change = Require<XButton>(CHILD_CHANGE);
  auto* close = Require<XButton>(CHILD_CLOSE);
  if (!RequiredFound()) return 0;
  help->SetWindowTextA(kHelpText);
  poolText->SetWindowTextA(kPoolText);
  take->m_sigClick.connect(this, [this] { OnTakeLottery(); });
  change->m_sigClick.connect(this, [] { CallServerScript("TJ_KunLunCiFu_ChangeLottery"); });
  close->m_sigClick.connect(this, [this] { OnClose(); });
  return m_package.Listen(m_registrations, "CVendue_C::OnAction") ? 1 : 0;
}

int CKunLunCiFuWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_PRIZES:
      // The old prizes and the mark go first, as AddPrize only appends. An empty list therefore
      // ends with each prize cell emptied.
      m_prizeBoxes.ClearPrizes();
      for (u32 id : ReadEventList(p1, p2)) m_prizeBoxes.AddPrize(id);
      m_prizeBoxes.ShowPrizes();
      break;
    case EVENT_GRANTED:
      // The server's numbers count from 1; one that names no cell plays nothing.
      for (u32 number : ReadEventList(p1, p2))
        if (number >= 1 && number <= u32(kPrizeCells)) PlayCellAnim(int(number) - 1);
      break;
    default:
      break;
  }
  return 1;
}

void CKunLunCiFuWnd::PlayCellAnim(int index) {
  if (index < 0 || index >= int(m_cellAnims.size())) return;
  // PlayFromStart sets the delay before it shows the highlight, because a restart may run
  // OnAnimStop, which hides it.
  PlayFromStart(m_cellAnims[size_t(index)], kCellAnimLastFrame, WndCAnimateX::MODE_ONCE, kCellAnimDelay);
}

void CKunLunCiFuWnd::OnAnimStop() {
  for (WndCAnimateX* anim : m_cellAnims) {
    anim->Stop();
    anim->SetVisible(FALSE);
  }
}

void CKunLunCiFuWnd::OnTakeLottery() {
  constexpr size_t kCallLimit = 63;
  // The server counts cells from 1, so the mark on cell 4 is sent as 5. With nothing marked the
  // selection is -1 and 0 is sent.
  CallServerScript(
      StrFormatCut(kCallLimit, "TJ_KunLunCiFu_TakeLottery?1=%d&2=2", m_prizeBoxes.GetSelectedCell() + 1).c_str());
}

void CKunLunCiFuWnd::OnClose() {
  // Releasing also unbinds the pool cells, so they do not hold on to a package whose use has
  // ended.
  m_package.Release();
  HideSelf();
}
