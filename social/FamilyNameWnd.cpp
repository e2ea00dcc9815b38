/*
 * Opens an input window when the server's packet asks for it, checks the two typed texts and sends
 * them as one fixed-size request. The packet listener is added in Create and removed in the
 * destructor, with m_bRegistered keeping the two in step. A text that fails a check is answered
 * with a system message and leaves the window open with the typing intact; only a pass through
 * every check reaches the send and the close.
 */
#include "social/FamilyNameWnd.h"

#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {

bool HasAngleBracket(const char* text) { return strchr(text, '<') || strchr(text, '>'); }

// The filter writes at most limit bytes into field; the copy is kept whole and ended.
int Filter(IWordFilter* filter, const char* text, char* field, size_t fieldSize, int limit) {
  // The field may end in half of a two-byte character: 16 such characters take 32 bytes, and a
  // limit of 31 splits the last. The prefix length leaves that half out, and the zeros after it
  // also clear whatever the filter left behind.
  int forbidden = filter->HasForbiddenWords(text, field, limit, 0);
  field[fieldSize - 1] = '\0';
  std::string copy(field, strnlen(field, fieldSize - 1));
  size_t n = GbkPrefixLength(copy, size_t(limit));
  memset(field + n, 0, fieldSize - n);
  return forbidden;
}

}  // namespace

CFamilyNameWnd::~CFamilyNameWnd() {
  // Going leaves the manager broadcasting this id's showing.
  m_registrations.KeepShowEvent(GetID());
  IPacketHub* hub = g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr;
  if (m_bRegistered && hub && hub->RemovePacketListener(this, kChannel, 0)) m_bRegistered = false;
}

int CFamilyNameWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* ok = Require<XButton>(CHILD_OK);
  m_pName = Require<XWindow>(CHILD_NAME);
  m_pDeclaration = Require<XWindow>(CHILD_DECLARATION);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { Close(); });
  ok->m_sigClick.connect(this, [this] { OnOK(); });
  // A hub that refuses leaves the window for the player to open only.
  if (!m_bRegistered) {
    IPacketHub* hub = g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr;
    m_bRegistered = hub && hub->AddPacketListener(this, kChannel, 0);
  }
  EnableShowEvents();
  return 1;
}

int CFamilyNameWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SHOW_NOTICE && p1 == 1) {
    // Both edits start empty at each showing, so a text left from a cancelled try does not come
    // back.
    m_pName->SetWindowTextA("");
    m_pDeclaration->SetWindowTextA("");
  }
  return 1;
}

int CFamilyNameWnd::OnPacket(const u16* packet, int size) {
  if (packet && size >= int(sizeof(u16)) && packet[0] == kSubId)
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_FAMILY_NAME, SHOW_MODE_SHOW);
  return 1;
}

void CFamilyNameWnd::Close() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_FAMILY_NAME, SHOW_MODE_HIDE);
}

void CFamilyNameWnd::Refuse(const char* text) {
  // Zero-filled because the whole buffer's size is passed on, not the length of the text.
  char message[kMessageSize] = {};
  CopyGbkCut(message, text);
  ShowSystemMsg(message, int(sizeof message));
}

void CFamilyNameWnd::OnOK() {
  IWordFilter* filter = g_pGameHost ? g_pGameHost->GetWordFilter() : nullptr;
  if (!filter) return;
  SFamilyNameRequest request = {};
  const char* name = m_pName->GetText();
  const char* declaration = m_pDeclaration->GetText();
  if (Filter(filter, name, request.name, sizeof request.name, 31)) return Refuse("您的家族名称含有非法的字符，请修改。");
  // The brackets are looked for in the text as typed, so one beyond the 31 bytes that are sent
  // still refuses the name. The emptiness test below reads the filtered field instead, since that
  // is what goes out.
  if (HasAngleBracket(name)) return Refuse("您的家族名称含有非法的字符，请修改。");
  if (!request.name[0]) return Refuse("请输入您的家族名。");
  if (HasAngleBracket(declaration)) return Refuse("您的家族宣言含有非法的字符，请修改。");
  if (Filter(filter, declaration, request.declaration, sizeof request.declaration, 127))
    return Refuse("您的家族宣言含有非法的字符，请修改。");
  if (!request.declaration[0]) return Refuse("请输入您的家族宣言。");
  request.channel = kChannel;
  request.subId = kSubId;
  request.kind = kKind;
  IGameData* data = GameData();
  request.mapLoadState = data ? data->GetMapLoadState() : 0;
  // g_pGameHost needs no test here: the filter above could only come from a host that is there.
  if (INetworkService* net = g_pGameHost->m_pNetwork) net->Send(&request, int(sizeof request));
  Close();
}
