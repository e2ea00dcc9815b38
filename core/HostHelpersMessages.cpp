// The host helpers that show and send messages: the system message, the archive and
// the tagged, headed and game messages.
#include "core/HostHelpers.h"

#include <cstring>
#include <vector>

#include "core/DataArchive.h"
#include "core/HostHelpersShared.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"

using namespace hosthelpers;

namespace {

constexpr int kTaggedBuffer = 2048;

constexpr int kGameMsgBuffer = 1024;

}  // namespace

int ShowSystemMsg(const char* text, int size) {
  IGameData* data = GameData();
  if (!data || !text || size < 1) return 0;
  // A stated size may be larger than the text's own storage (a literal handed with the
  // message's buffer size): the host then gets a buffer of that size holding the text
  // and zeros, never the bytes that happen to follow the text.
  const size_t length = strnlen(text, size_t(size));
  if (length + 1 >= size_t(size)) return data->PostMsg(PZUV_SYSMSG, text, size);
  std::vector<char> buffer(size_t(size), 0);
  memcpy(buffer.data(), text, length);
  return data->PostMsg(PZUV_SYSMSG, buffer.data(), size);
}

int ShowSystemMsgCut(const char* text, int size) {
  if (size < 1) return 0;
  std::vector<char> buffer(size_t(size), 0);
  CopyGbkCut(buffer.data(), buffer.size(), text);
  return ShowSystemMsg(buffer.data(), size);
}

// What went out is what fitted: a write that overflowed left nothing in the buffer and the
// position where it was, so the message is the header and the fields before it.
int SendArchive(CDataArchive& archive) {
  if (archive.GetPosition() < 1) return 0;
  if (!g_pGameHost || !g_pGameHost->m_pNetwork) return 0;
  return g_pGameHost->m_pNetwork->Send(archive.GetBuffer(), archive.GetPosition());
}

void SendTaggedMsg(u16 msgType, const void* body, int len) {
  if (!g_pGameHost || !g_pGameHost->m_pNetwork) return;
  u8 buffer[kTaggedBuffer];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(STagMsgHeader(msgType));
  if (len > 0) archive.Write(body, len);
  SendArchive(archive);
}

void SendHeaderMsg(u16 msgType, const void* body, int len) {
  u8 buffer[256];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(SMsgHeader(msgType));
  if (len > 0) archive.Write(body, len);
  SendArchive(archive);
}

int CHostHelper::SendGameMsg(u16 param, u8 flag, const void* body, int len) {
  if (!g_pGameHost || !g_pGameHost->m_pNetwork) return 0;
  u8 buffer[kGameMsgBuffer];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(SMsgHeader(PZUV_GAMEMSG));
  archive.WriteValue(param);
  archive.WriteValue(flag);
  if (len > 0) archive.Write(body, len);
  return SendArchive(archive);
}

int CHostHelper::ShowSystemMsg(const char* text, int size) { return ::ShowSystemMsg(text, size); }

int CHostHelper::ShowSystemText(const char* text) { return text ? ::ShowSystemMsg(text, int(strlen(text)) + 1) : 0; }
