/*
 * Offers to repair the player's seal and sends the repair message when the player agrees. Event
 * 100 runs PrepareRepair, which finds the seal, works out the lost points and the price, and
 * stores the id and the question; only then is the window shown, and the show notice puts up the
 * stored text. The repair button spends both stored values, so each preparation sends at most one
 * message.
 */
#include "equipcraft/ChopRepairWnd.h"

#include "core/CraftRecords.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kDurability = 5, kMaxDurability = 6;
// The durability attributes count in 1/256 of a point.
constexpr int kPointUnits = 256;
constexpr int kSealSubtype = 35, kLastSealSubtype = 41;
constexpr int kRefusalSize = 128;
constexpr int kMessageSize = 256;

bool IsSealRecord(const SEquipDef* def) {
  return def && def->mainType == 1 && def->subType >= kSealSubtype && def->subType <= kLastSealSubtype;
}

}  // namespace

int CChopRepairWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* repair = Require<XButton>(CHILD_REPAIR);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  // The text and its extra line are only shown and hidden: the window does without them.
  m_pText = Optional<XWindow>(CHILD_TEXT);
  m_pExtra = Optional<XWindow>(CHILD_EXTRA);
  if (!RequiredFound()) return 0;
  for (XButton* b : {close, close2}) b->m_sigClick.connect(this, [this] { HideSelf(); });
  repair->m_sigClick.connect(this, [this] { OnRepairClick(); });
  EnableShowEvents();
  return 1;
}

int CChopRepairWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SHOW_NOTICE) {
    OnShowWnd(p1 == 1);
  } else if (eventId == WE_CHOPREPAIR_100 && PrepareRepair()) {
    if (IVaskel* manager = Manager()) manager->ShowWnd(GetID(), SHOW_MODE_SHOW);
  }
  return 1;
}

void CChopRepairWnd::OnShowWnd(bool shown) {
  // A non-empty text is the sign that a preparation is waiting; without one the window clears
  // itself just as on hiding.
  if (shown && m_prepared[0]) {
    if (m_pText) {
      m_pText->SetWindowTextA(m_prepared);
      m_pText->SetVisible(1);
    }
    if (m_pExtra) m_pExtra->SetVisible(1);
    return;
  }
  // The prepared text stays: a show without event 100 shows it again, with no seal.
  if (m_pText) {
    m_pText->SetVisible(0);
    m_pText->SetWindowTextA("");
  }
  m_sealId = 0;
  if (m_pExtra) m_pExtra->SetVisible(0);
}

void CChopRepairWnd::OnRepairClick() {
  if (int64_t(m_sealId) <= 0) return;  // ids are positive as signed numbers
  u8 buffer[kMessageSize];
  CDataArchive archive(buffer, sizeof buffer);
  SMsgHeader header(kRepairMsg);
  archive.Write(&header, sizeof header);
  archive.Write(&m_sealId, sizeof m_sealId);
  SendArchive(archive);
  // Id and text are dropped before hiding, so a second click sends nothing and a later show does
  // not repeat the old question.
  m_sealId = 0;
  m_prepared[0] = 0;
  HideSelf();
}

u64 CChopRepairWnd::FindSealInBag() {
  IItemContainer* bag = GetMainBag();
  IDataCenter* center = DataCenter();
  if (!bag || !center) return 0;
  // Takes the first match in cell order and does not compare the wear of several seals.
  for (int i = 0; i < bag->GetCellCount(); ++i) {
    IViewBoxItem* item = bag->GetItem(i);
    if (item && IsSealRecord(center->GetEquipDef(item->GetTypeId(), 0)))
      return item->GetObjectId();
  }
  return 0;
}

bool CChopRepairWnd::PrepareRepair() {
  IGameData* data = GameData();
  auto* equipment = data ? static_cast<IEquipData*>(data->GetService(DATA_EQUIPMENT)) : nullptr;
  IItemContainer* bar = equipment ? equipment->GetPackage() : nullptr;
  if (!bar) {
    CHostHelper::ShowSystemText("获取角色装备栏数据失败，请重试");
    return false;
  }
  IViewBoxItem* worn = bar->GetItem(kSealPlace);
  // The worn seal wins even if it is undamaged; the bag is searched only when the equipment place
  // is empty.
  u64 id = worn ? worn->GetObjectId() : FindSealInBag();
  if (!id) {
    CHostHelper::ShowSystemText("你还没有官印，无法修理");
    return false;
  }
  IGameObject* seal = CHostHelper::FindObject(u32(id), u32(id >> 32));
  if (!seal) {
    CHostHelper::ShowSystemText("官印数据错误");
    return false;
  }
  int maximum = seal->GetAttr(kMaxDurability), current = seal->GetAttr(kDurability);
  // Without the data centre there is no record to repair by.
  IDataCenter* center = DataCenter();
  const SEquipDef* def = center ? center->GetEquipDef(int(seal->GetTypeId()), 0) : nullptr;
  // Subtype 35 keeps the record of its own type. The other subtypes take the record whose type id
  // GetFreeSockets returns, and name and price then come from that one.
  if (def && def->subType != kSealSubtype) def = center->GetEquipDef(seal->GetFreeSockets(), 0);
  // The name is copied before the repair lookup, so it does not depend on the record staying in
  // place.
  std::string name = def ? RecordText(def->name, 0, int(sizeof def->name)) : std::string();
  const auto* repair = def ? static_cast<const SRepairDef*>(center->GetRepairDef(def->officialReq)) : nullptr;
  if (!repair) {
    CHostHelper::ShowSystemText("官印修理数据配置错误");
    return false;
  }
  // Whole points only, in 64 bits: a maximum of 25600 and a current value of 24000 differ by 1600
  // units, which is 6 points. At 50 per point the price is 300. A loss below 256 units gives 0 and
  // counts as intact.
  long long lost = ((long long)maximum - current) / kPointUnits;
  long long price = lost * (long long)repair->pricePerPoint;
  if (lost == 0) {
    CHostHelper::ShowSystemText("您的官印完好无损，无需修理");
    return false;
  }
  long long have = (long long)data->GetAttr(ATTR_GUANYIN) + data->GetAttr(ATTR_WENQIAN);
  if (have < price) {
    // The limit of one less than the buffer size leaves room for the terminating zero.
    std::string text = StrFormatCut(kRefusalSize - 1, "修理费用不足%lld官银/文钱，无法进行修理。", price);
    ShowSystemMsgCut(text.c_str(), kRefusalSize);
    return false;
  }
  // Stored only after the last check, so a refused preparation leaves the earlier id and text as
  // they were.
  m_sealId = id;
  std::string text =
      StrFormatCut(sizeof m_prepared - 1, "修复%s（损耗的）%lld点耐久需要消耗%lld官银/文钱,", name.c_str(), lost, price);
  CopyGbkCut(m_prepared, text.c_str());
  return true;
}
