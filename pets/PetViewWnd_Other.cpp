/*
 * Asks the server for another player's war soul and hands the answer to the window's pages.
 * EVENT_VIEW names a player by object id, RequestView sends a request when that player is not the
 * one already asked for, and the reply reaches OnAction through the registered listener.
 * EVENT_SHOW_RECORD takes a record straight from its caller instead, without a request. On both
 * paths the record is copied into m_record before the pages are told, because they receive the
 * address of that copy.
 */
#include "pets/PetViewWnd_Other.h"

#include <cstring>

#include "controls/LabelEx.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "pets/PetOtherParts.h"
#include "pets/PetUtility.h"

namespace {

const char kLoading[] = "数据读取中，请稍候";
const char kNoPet[] = "对方没有召唤出战魂，无法查看。";
const char kTitle[] = "战魂";

IResourceFactory* Resources() { return g_pGameHost ? g_pGameHost->m_pResFactory : nullptr; }

bool PetDataLoaded() {
  IPetData* pets = GetPetData();
  return pets && pets->IsLoaded();
}

}  // namespace

// m_answer is only bound to the window here; the host learns of it in Create.
CPetViewWnd_Other::CPetViewWnd_Other() : CPetMainWnd(false), m_answer(this, &CPetViewWnd_Other::OnAction) {
  AdoptPage(std::make_unique<CPetKeyInfoPart_Other>(this));
  AdoptPage(std::make_unique<CPetDyInfoPart_Other>(this));
  AdoptPage(std::make_unique<CPetSkillPart_Other>(this));
  AdoptPage(std::make_unique<CPetAdvancePart_Other>(this));
  AdoptPage(std::make_unique<CPetAttrPart_Other>(this));
  AdoptPage(std::make_unique<CPetBaseInfoPart_Other>(this));
  AdoptPage(std::make_unique<CPetExtraPropPart_Other>(this));
}

CPetViewWnd_Other::~CPetViewWnd_Other() {
  // Takes the same message, number and game data as the registration in Create. The hook is a
  // member, so the host must let go of it before it is destroyed.
  m_listener.UnregisterActionListener(&m_answer, PZUV_PETPOTENTIAL, 3, GameData());
}

int CPetViewWnd_Other::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CPetMainWnd::Create(helper, parent, res, wndId)) return 0;
  // The growth label is optional: a layout without it, or with another control under that id,
  // still creates the window but has no growth tip.
  if (auto* growth = dynamic_cast<CLabelEx*>(FindWindowByID(CHILD_GROWTH_LABEL)))
    growth->m_pMouseEnter = MakeHandler(this, &CPetViewWnd_Other::OnGrowthEnter);
  // Registered for the window's life: an answer shows the window again.
  if (!MsgRegistry())
    LogPrintf(HostLogger(), "[出错]事件服不存在");
  else
    m_listener.AddActionListener(&m_answer, PZUV_PETPOTENTIAL, 3, GameData(), "CPetBaseInfoPart::PetpotentualUpdate");
  return 1;
}

void CPetViewWnd_Other::Tell(int evt, int p1, int p2) { DispatchToPages(-1, evt, p1, p2); }

int CPetViewWnd_Other::OnEvent(int eventId, int p1, int p2) {
  // Until the pet data is loaded, every event ends here with a notice and a return of 0, so the
  // pages see none of them.
  if (!PetDataLoaded()) {
    ShowSystemMsgCut(kLoading, 64);
    return 0;
  }
  switch (eventId) {
    case EVENT_VIEW: {
      // p1 is the address of two u32 words that together name the object. A null p1 leads to
      // RequestView(nullptr), which only resets the title.
      const auto* id = reinterpret_cast<const u32*>(intptr_t(p1));
      RequestView(id ? FindObject(id[0], id[1]) : nullptr);
      break;
    }
    case EVENT_CELLS_CHANGED:
      Tell(eventId, p1, p2);
      break;
    case EVENT_SHOW_NOTICE:
      Tell(eventId, p1, p2);
      // Forgetting the player on hide lets the next view of the same one send a fresh request.
      if (p1 == 0) m_viewedId = ~u64(0);
      break;
    case EVENT_SHOW_RECORD:
      if (!p1) break;
      m_record.Take(reinterpret_cast<const void*>(intptr_t(p1)));
      Tell(EVENT_OTHER_SHOW, int(intptr_t(m_record.Get())), 0);
      if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
      RefreshModel();
      SetTitle(kTitle);
      break;
    default:
      break;
  }
  return 1;
}

void CPetViewWnd_Other::SetTitle(const std::string& title) {
  m_title = title;
  if (XWindow* label = FindWindowByID(CHILD_TITLE)) label->SetWindowTextA(m_title.c_str());
}

void CPetViewWnd_Other::RequestView(IGameObject* player) {
  if (!player) {
    SetTitle(kTitle);
    return;
  }
  SetTitle(StrFormatCut(63, "%s的战魂", player->GetName() ? player->GetName() : ""));
  const u64 id = player->GetGuid();
  // m_viewedId is set when the request goes out, not when the answer comes, so repeated views of
  // one player while waiting send nothing more. The title above is still renewed.
  if (id == m_viewedId) return;
  m_viewedId = id;
  IGameData* data = GameData();
  u8 buffer[2048];
  CDataArchive archive(buffer, sizeof buffer);
  // The order of the writes is the message layout: after the header come 1 + 8 + 8 = 17 bytes,
  // namely the request code, the player's own id and the viewed player's id.
  archive.WriteValue(SMsgHeader(PZUV_PETPOTENTIAL));
  archive.WriteValue(u8(PETPOTENTIAL_VIEW_OTHER));
  archive.WriteValue(u64(data ? data->GetPlayerGuid() : 0));
  archive.WriteValue(id);
  SendArchive(archive);
}

void CPetViewWnd_Other::OnAction(IAction* msg) {
  const u8* data = petpage::PayloadOf(msg, ANSWER_SIZE);
  // Byte 0 tells the answers apart. The record starts at byte 5 and the four package bytes at 154,
  // which end the answer at 158.
  if (!data || data[0] != PETPOTENTIAL_OTHER_PET) return;
  IVaskel* vaskel = Manager();
  if (vaskel) vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
  const SGuid key = petrecord::Key(data + ANSWER_RECORD);
  // A null key means that the other player has no war soul out. The window shown just above is
  // hidden again, and m_record keeps what it held.
  if (CPetUtility::IsNullKey(&key)) {
    ShowSystemMsgCut(kNoPet, 31);
    if (vaskel) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
    return;
  }
  u32 package = 0;
  // Copied byte by byte because offset 154 is not a multiple of four.
  memcpy(&package, data + ANSWER_PACKAGE, sizeof package);
  m_record.Take(data + ANSWER_RECORD);
  Tell(EVENT_OTHER_RECORD, int(intptr_t(m_record.Get())), PET_RECORD_SIZE);
  Tell(EVENT_OTHER_PACKAGE, int(package), 4);
  RefreshModel();
}

void CPetViewWnd_Other::RefreshModel() {
  IResourceFactory* resources = Resources();
  const SSoulAdvanceDef* def = petpage::AdvanceDefOf(m_record.Get());
  if (!resources || !def) return;
  // Channel 2 keeps this model apart from the one the advancement windows put into channel 0.
  resources->ResetPetModel(kModelChannel);
  resources->SetPetModel(int(CPetUtility::MapResId(u32(def->modelId))), kModelChannel);
  resources->SetPetModelDirection(0, kModelChannel);
}

void CPetViewWnd_Other::OnPaint(ICanvas* canvas) {
  CEventGeneralWnd::OnPaint(canvas);
  petpage::RenderPreview(this, canvas, kModelX, kModelY, kModelChannel);
}

void CPetViewWnd_Other::OnGrowthEnter(XWindow* label, u32, u32, void*) {
  const void* r = m_record.Get();
  if (!label || !petpage::AdvanceDefOf(r)) return;
  petpage::ShowTipBeside(label, StrFormatCut(63, "战魂成长状态: %s", CPetUtility::GetGradeName(petrecord::U8(r, PET_GROWTH_GRADE))));
}
