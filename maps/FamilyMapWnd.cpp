#include "maps/FamilyMapWnd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "core/ChildPicture.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "maps/FamilyMapRequest.h"
#include "maps/MapWndSteps.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

enum : int { kFamilyAnswer = 63, kFamilyChannel = 12, kPluginAnswerEvent = 104 };
enum : u32 { KIND_OTHER_FAMILY = 14, KIND_OWN_FAMILY = 15, KIND_NO_HOLDER = 16 };

// At most 63 bytes of the text, as the marker's field holds them.
void SetMarkerText(SMapIconRecord* marker, const std::string& text) {
  CopyGbkCut(marker->text, text.c_str());
}

}  // namespace

CFamilyMapWnd::CFamilyMapWnd() {
  g_FamilyNpcTable.Load();
  // Listening from construction on: answers for the plug-in come while the map is hidden.
  m_bListening = m_registrations.AddPacketListener(this, kFamilyChannel, 0);
}

CFamilyMapWnd::~CFamilyMapWnd() {
  // Going stops the listening and takes down the layer only: the show broadcast stays on.
  m_registrations.KeepShowEvent(GetID());
  if (m_pWorldImage) CImageLoader::GetInstance()->FreeImage(m_pWorldImage);
}

bool CFamilyMapWnd::LoadSrcWorldMap(IResObject* res) {
  if (!res) return false;
  m_pWorldImage = LoadSrcWorldImage(res);
  return true;
}

int CFamilyMapWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  LoadSrcWorldMap(res);
  m_pPicture = Require<XWindow>(CHILD_PICTURE);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* world = Require<XButton>(CHILD_WORLDMAP);
  Require<XButton>(CHILD_NOTHING);
  XButton* power = Require<XButton>(CHILD_POWERMAP);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_FAMILYMAP, SHOW_MODE_HIDE);
  });
  world->m_sigClick.connect(this, [] { OpenWorldMap(); });
  power->m_sigClick.connect(this, [] { OpenPowerMap(); });
  SetVisible(FALSE);
  EnableShowEvents();
  if (!IsSmallLayout()) MoveWindow(112, 84);
  return 1;
}

int CFamilyMapWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_FAMILYMAP_1:
      if (IsVisible()) BringToTopLevel();
      break;
    case WE_FAMILYMAP_2:
      SendFamilyMapRequest(1);
      break;
    case EVENT_SHOW_NOTICE:
      p1 ? OnShown() : OnHidden();
      break;
    default:
      break;
  }
  return 1;
}

void CFamilyMapWnd::OnShown() {
  GiveChildPicture(m_pPicture, m_pWorldImage);
  for (int k = 1; k <= g_FamilyNpcTable.GetCount(); ++k) {
    const SMapIconRecord* row = g_FamilyNpcTable.Find(u32(k));
    if (!row) continue;
    SMapIconRecord marker = *row;
    marker.id = u32(k);
    marker.kind = KIND_NO_HOLDER;
    SetMarkerText(&marker, std::string("[") + row->text + "]");
    m_layer.AddIcon(&marker);
  }
}

// Markers above 40 stay on the layer.
void CFamilyMapWnd::OnHidden() {
  TakeChildPicture(m_pPicture);
  for (u32 id = 1; id <= kMarkersTakenOnHide; ++id) m_layer.RemoveIcon(id);
}

void CFamilyMapWnd::OnEscape() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_FAMILYMAP, SHOW_MODE_HIDE);
}

int CFamilyMapWnd::OnPacket(const u16* packet, int size) {
  if (!packet || size < 2 || packet[0] != kFamilyAnswer) return 1;
  const u8* data = reinterpret_cast<const u8*>(packet);
  u32 replyFlag = 0, count = 0;
  if (size >= 12) memcpy(&replyFlag, data + 8, 4);
  IVaskel* vaskel = Manager();
  if (replyFlag != 0) {
    if (vaskel) vaskel->SendEvent(WND_PLUGIN_MAIN, kPluginAnswerEvent, int(intptr_t(packet)), size);
    return 1;
  }
  if (vaskel) vaskel->ShowWnd(WND_FAMILYMAP, SHOW_MODE_SHOW);
  if (size < 16) return 1;
  memcpy(&count, data + 12, 4);
  // In 64 bits: a hostile count must not wrap the size check.
  if (int64_t(size) != 16 + int64_t(kHolderSize) * int64_t(count)) return 1;
  for (u32 i = 0; i < count; ++i) AddHolder(data + 16 + size_t(i) * kHolderSize);
  return 1;
}

void CFamilyMapWnd::AddHolder(const u8* record) {
  IGameData* data = GameData();
  auto* family = data ? static_cast<IFamilyData*>(data->GetService(DATA_FAMILY)) : nullptr;
  if (!family) return;
  const std::string holder = FieldText(record, 32);  // the name ends at its field
  i32 holderId;
  u32 npcId;
  memcpy(&holderId, record + 32, 4);
  memcpy(&npcId, record + 36, 4);
  const u32 kind = u32(holderId) == family->GetFamilyId() ? KIND_OWN_FAMILY
                   : holderId < 1                          ? KIND_NO_HOLDER
                                                           : KIND_OTHER_FAMILY;
  const SMapIconRecord* row = g_FamilyNpcTable.Find(npcId);
  if (!row) return;
  SMapIconRecord marker = *row;
  marker.id = npcId;
  marker.kind = kind;
  SetMarkerText(&marker, std::string("[") + row->text + "]\r\n" + holder);
  m_layer.RemoveIcon(npcId);
  m_layer.AddIcon(&marker);
}

BOOL CFamilyMapWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  XDesktop* desktop = GetDesktop();
  if (XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr) {
    // What the hover text's 256-byte buffer holds.
    const std::string text = StrFormatCut(255, "%s", m_layer.GetToolTip(pt, kFamilyMapId));
    if (text.empty()) {
      tip->Hide();
    } else {
      tip->SetText(text.c_str());
      tip->Show(&pt);
    }
  }
  return XMainWnd::OnMouseMove(flags, keys, pt);
}

void CFamilyMapWnd::OnPaint(ICanvas* canvas) {
  XMainWnd::OnPaint(canvas);
  m_layer.Draw(canvas, kFamilyMapId);
}

void CFamilyMapWnd::OnEraseBkgnd(ICanvas* canvas) {
  FillBlackWithoutBitmap(this, canvas);
  XMainWnd::OnEraseBkgnd(canvas);
}
