#include "trade/TradeCityNet.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "contract/WindowIds.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "trade/TradeCityData.h"

CTradeCityNetHelper g_TradeCityNetHelper;
CTradeCityResultReporter g_TradeCityResultReporter;

const char* const kTradeCityChangedTip = "澜垣商城数据已经更新, 请运行自动更新!";

namespace {

constexpr int kMallWnd = 220;
constexpr int kMallEventBalance = 2;
constexpr int kParseLimit = 47;

}  // namespace

STradeCityReq MakeTradeCityReq(u16 kind) {
  STradeCityReq req{};
  req.kind = kind;
  req.version = u32(g_TradeCityData.GetScriptVersion());
  return req;
}

const u8* GetTradeCityPayload(IAction* msg, int minSize, int* size) {
  int n = 0;
  const void* data = msg ? msg->GetData(&n) : nullptr;
  if (!data || n <= 0 || n < minSize) return nullptr;
  if (size) *size = n;
  return static_cast<const u8*>(data);
}

int GetTradeCityReplySize(int kind) {
  switch (kind) {
    case TRADECITY_REPLY_RESULT:
    case TRADECITY_REPLY_PRICE:
      return 16;
    case TRADECITY_REPLY_POINTS:
    case TRADECITY_REPLY_ACCOUNT_POINTS:
    case TRADECITY_REPLY_COINS:
      return 12;
    case TRADECITY_REPLY_FOUR:
    case TRADECITY_REPLY_POINTS_TAKEN:
    case TRADECITY_REPLY_COINS_TAKEN:
      return 24;
    case TRADECITY_REPLY_ONE:
    case TRADECITY_REPLY_WITHDRAWN:
      return 20;
    default:
      return 0;
  }
}

// A reply shorter than its kind's fields counts as none.
int GetTradeCityReplyKind(IAction* msg) {
  int n = 0;
  const u8* payload = GetTradeCityPayload(msg, 2, &n);
  if (!payload) return 0;
  int kind = ReadPayload<u16>(payload, 0);
  return n >= GetTradeCityReplySize(kind) ? kind : 0;
}

void ShowTradeCityTip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
}

int CTradeCityNetHelper::SendMsg(const void* body, int length) {
  if (!body || length <= 0) return 0;
  u8 buffer[kBufferSize];
  CDataArchive archive(buffer, sizeof buffer);
  if (!archive.WriteValue(SMsgHeader(PZUV_MSG_106B)) || !archive.Write(body, length)) {
    LogPrintf(HostLogger(), "商城请求过长(%d字节), 未发送", length);
    return 0;
  }
  return SendArchive(archive);
}

int CTradeCityNetHelper::SendRequest(u16 kind) {
  STradeCityReq req = MakeTradeCityReq(kind);
  return SendMsg(&req, int(sizeof req));
}

const char* CTradeCityNetHelper::FormatMoney(int amount) {
  int g = amount / 1000000000;
  int m = (amount % 1000000000) / 1000000;
  int k = (amount % 1000000) / 1000;
  int u = amount % 1000;
  if (g)
    snprintf(m_money, sizeof m_money, "%d,%03d,%03d,%03d", g, m, k, u);
  else if (m)
    snprintf(m_money, sizeof m_money, "%d,%03d,%03d", m, k, u);
  else if (k)
    snprintf(m_money, sizeof m_money, "%d,%03d", k, u);
  else
    snprintf(m_money, sizeof m_money, "%d", u);
  return m_money;
}

int CTradeCityNetHelper::ParseMoney(const char* text) {
  char digits[kParseLimit + 1] = {};
  int n = 0;
  for (const char* p = text; p && *p && n < kParseLimit; ++p)
    if (*p != ',') digits[n++] = *p;
  return int(strtol(digits, nullptr, 10));
}

void CTradeCityResultReporter::Report(const void* payload, int size) {
  if (!payload || size < GetTradeCityReplySize(TRADECITY_REPLY_RESULT)) return;
  const u8* p = static_cast<const u8*>(payload);
  if (ReadPayload<u16>(p, 0) != TRADECITY_REPLY_RESULT) return;
  u8 code = p[8];
  u32 value = ReadPayload<u32>(p, 12);
  char tip[128];
  switch (code) {
    case 0:
      snprintf(tip, sizeof tip, "%s", "购买成功! 道具已放入您的物品栏，按[B]键可查看!");
      if (IVaskel* vaskel = Manager()) vaskel->SendEvent(kMallWnd, kMallEventBalance, int(value), 0);
      break;
    case 1:
      snprintf(tip, sizeof tip, "背包空间不足, 请确认背包有 %d 个空位!", int(value));
      break;
    case 2:
      snprintf(tip, sizeof tip, "物品存量仅剩 %d , 请减少购买数量或稍后再买!", int(value));
      break;
    case 3:
      snprintf(tip, sizeof tip, "%s", "很抱歉, 所选物品已经停止发售!");
      break;
    case 4:
      snprintf(tip, sizeof tip, "%s", "很抱歉, 您的点券不足, 无法购买!");
      break;
    case 5:
      snprintf(tip, sizeof tip, "%s", "很抱歉, 商城服繁忙, 请稍候再买!");
      break;
    case 6:
      snprintf(tip, sizeof tip, "%s", "商品价格已变更，请重新选择购买!");
      break;
    default:
      snprintf(tip, sizeof tip, "%s", "收到未知的商城数据, 请运行自动更新! 如果情况依旧, 请联系客服!");
      break;
  }
  ShowTradeCityTip(tip);
}

CTradeCityMsgListener::~CTradeCityMsgListener() {
  if (m_bRegistered) __RegisterTradeCityMsg(0);
}

int CTradeCityMsgListener::__RegisterTradeCityMsg(int flag, const char* tag) {
  IMsgRegistry* registry = MsgRegistry();
  if (!registry) return 0;
  IGameData* source = GameData();
  if (flag) {
    // Asked on every show, registered before or not.
    int answer = registry->RegisterActionListener(this, PZUV_MSG_106B, 3, source, tag);
    m_bRegistered = m_bRegistered || answer != 0;
    return answer;
  }
  // Asked whether or not it is registered: every hide tells the registry.
  m_bRegistered = false;
  return registry->UnregisterActionListener(this, PZUV_MSG_106B, 3, source);
}
