// The mall message: the request bodies every mall window sends, the reply kinds they
// read, the one sender with its money texts, the purchase-result tips and the listener
// a window receives the message through.
#pragma once

#include "contract/GameHost.h"
#include "core/MsgIds.h"

// Request kinds.
enum : u16 {
  TRADECITY_REQ_BUY = 1,
  TRADECITY_REQ_POINTS = 3,
  TRADECITY_REQ_ACCOUNTS = 4,
  TRADECITY_REQ_WITHDRAW = 5,
  TRADECITY_REQ_PRICE = 6,
};

// Reply kinds, with the least payload each is read from.
enum : u16 {
  TRADECITY_REPLY_RESULT = 1,
  TRADECITY_REPLY_CHANGED = 2,
  TRADECITY_REPLY_POINTS = 4,
  TRADECITY_REPLY_ACCOUNT_POINTS = 5,
  TRADECITY_REPLY_FOUR = 6,
  TRADECITY_REPLY_ONE = 7,
  TRADECITY_REPLY_WITHDRAWN = 8,
  TRADECITY_REPLY_POINTS_TAKEN = 9,
  TRADECITY_REPLY_COINS = 10,
  TRADECITY_REPLY_COINS_TAKEN = 11,
  TRADECITY_REPLY_PRICE = 12,
};

#pragma pack(push, 1)
struct STradeCityReq {
  u16 kind;
  u16 pad;
  u32 version;
};
struct STradeCityBuyReq : STradeCityReq {
  u32 goodsId;
  u32 count;
  u32 unitPrice;
};
struct STradeCityPriceReq : STradeCityReq {
  u32 goodsId;
};
#pragma pack(pop)
static_assert(sizeof(STradeCityReq) == 8 && sizeof(STradeCityBuyReq) == 20 && sizeof(STradeCityPriceReq) == 12,
              "mall request layouts");

// A request head of that kind with the catalogue's version.
STradeCityReq MakeTradeCityReq(u16 kind);

// The payload of a mall message when it holds at least minSize bytes, else null.
const u8* GetTradeCityPayload(IAction* msg, int minSize, int* size = nullptr);
// The reply's kind, or 0 for a missing or empty payload.
int GetTradeCityReplyKind(IAction* msg);
// The least payload a reply kind is read from; 0 for kinds without fields.
int GetTradeCityReplySize(int kind);

template <class T>
T ReadPayload(const u8* payload, int offset) {
  T value;
  __builtin_memcpy(&value, payload + offset, sizeof value);
  return value;
}

class CTradeCityNetHelper {
 public:
  // The message buffer: a body of at most 250 bytes goes out.
  static constexpr int kBufferSize = 256;

  // The message header and the body, sent whole or, when the body does not fit, not
  // at all (0, logged): a header without its body is no request.
  int SendMsg(const void* body, int length);
  int SendRequest(u16 kind);  // a body of only the head

  // Thousands separators; one buffer shared by every caller, valid until the next call.
  const char* FormatMoney(int amount);
  int ParseMoney(const char* text);

 private:
  char m_money[20] = {};
};

class CTradeCityResultReporter {
 public:
  void Report(const void* payload, int size);
};

// A window's member through which it receives the mall message.
// Registered at most once at a time; a listener that goes while registered leaves.
class CTradeCityMsgListener : public IActionListener {
 public:
  virtual ~CTradeCityMsgListener();
  int __RegisterTradeCityMsg(int flag, const char* tag = "CTradeCityWnd::__RegisterTradeCityMsg");
  bool IsRegistered() const { return m_bRegistered; }

 private:
  bool m_bRegistered = false;
};

// The tip of the message centre (kind 0); nothing without one.
void ShowTradeCityTip(const char* text);
extern const char* const kTradeCityChangedTip;

extern CTradeCityNetHelper g_TradeCityNetHelper;
extern CTradeCityResultReporter g_TradeCityResultReporter;
