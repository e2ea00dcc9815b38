#include "login/VekAuthSignature.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "core/ClientConfig.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "login/AuthFactorSelectWnd.h"

CAuthAccountEvent g_AuthAccountEvent;
CAuthAccountVerityEvent g_AuthAccountVerityEvent;

namespace {

// The mall's withdraw window and what it is told.
constexpr int kWithdrawWnd = 223;
constexpr int kSignatureReady = 4;   // p1 the signature's length after a fetch, 0 after a verify
constexpr int kSignatureFailed = 5;  // p1 the error record

constexpr int kSignalMsgSize = 64;
constexpr int kErrorMsgSize = 512;

IAccountAuth* AccountAuth() { return g_pGameHost ? g_pGameHost->GetAccountAuth() : nullptr; }

void SendToWithdraw(int eventId, int p1) {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(kWithdrawWnd, eventId, p1, 0);
}

}  // namespace

// ---- The signature ----------------------------------------------------------------------------

CVekAuthSignatrue* CVekAuthSignatrue::GetInstance() {
  static CVekAuthSignatrue instance;
  return &instance;
}

void CVekAuthSignatrue::Set(const void* data, int length) {
  if (!data || length <= 0) return;
  m_nLength = std::min(length, kMaxLength);
  memset(m_buffer, 0, sizeof m_buffer);
  memcpy(m_buffer, data, size_t(m_nLength));
  m_pData = m_buffer;
  LogPrintf(HostLogger(), "CVekAuthSignatrue::Set");
}

const void* CVekAuthSignatrue::Get() const {
  LogPrintf(HostLogger(), "CVekAuthSignatrue::Get");
  return m_pData;
}

void CVekAuthSignatrue::Clear() {
  memset(m_buffer, 0, sizeof m_buffer);
  m_pData = nullptr;
  m_nLength = 0;
}

// ---- Its one-hour life ------------------------------------------------------------------------

struct CleanerHolder {
  CVekAuthSignatureCleaner cleaner;
};

CVekAuthSignatureCleaner* CVekAuthSignatureCleaner::GetInstance() {
  static CleanerHolder holder;
  return &holder.cleaner;
}

void CVekAuthSignatureCleaner::Start() {
  if (ITimerService* timers = Timers()) timers->SetTimer(0, this, kLifeMs, "CVekAuthSignatureCleaner::Start");
}

void CVekAuthSignatureCleaner::Stop() {
  if (ITimerService* timers = Timers()) timers->KillTimer(0, this);
}

void CVekAuthSignatureCleaner::Restart() {
  Stop();
  Start();
}

void CVekAuthSignatureCleaner::OnTimer(int timerId) {
  if (timerId != 0) return;
  CVekAuthSignatrue::GetInstance()->Clear();
  LogPrintf(HostLogger(), "Vek秘保：一小时到，清空保存的签名");
  Stop();
  LogPrintf(HostLogger(), "Vek秘保：关闭定时器");
}

// ---- Error texts ------------------------------------------------------------------------------

void FormatAuthError(int code, char* out, int size, const char* serviceText) {
  if (!out || size <= 0) return;
  if (code == 10043) {
    snprintf(out, size_t(size), "%s", "您输入的动态密码有误，请返回重新输入。");
  } else if (code == 10220) {
    char page[256];
    ReadClientOption(g_pGameHost ? g_pGameHost->m_szClientDir : nullptr, "PasswordChangeURL",
                     "https://safe.example.com/password", page, sizeof page);
    CopyGbkCut(out, size_t(size),
               StrFormat("您的密码极有可能已经泄漏！为了您的财产安全，Vek安全中心推荐您立即修改密码(%s)。改密成功后即可消费。", page)
                   .c_str());
  } else {
    CopyGbkCut(out, size_t(size), StrFormat("错误码:%d:%s", code, serviceText ? serviceText : "").c_str());
  }
}

// ---- The sinks --------------------------------------------------------------------------------

void CAuthAccountSink::RemoveSelf() {
  if (IAccountAuth* auth = AccountAuth()) auth->RemoveEventSink(this);
}

void CAuthAccountSink::OnFetchAuthSignal(const void* signature, int length) {
  char message[kSignalMsgSize];
  snprintf(message, sizeof message, "%s", "签名拉取成功！");
  if (!signature || length <= 0) {
    LogPrintf(HostLogger(), m_bVerify ? "Vek秘保：验证签名出错: [签名长度:%d]" : "Vek秘保：拉取签名出错: [签名长度:%d]",
              length);
    snprintf(message, sizeof message, "%s", "签名拉取失败。");
    ShowSystemMsg(message, sizeof message);
    return;
  }
  CVekAuthSignatrue* store = CVekAuthSignatrue::GetInstance();
  store->Set(signature, length);
  LogPrintf(HostLogger(), m_bVerify ? "Vek秘保：验证签名 更新签名" : "Vek秘保：获取签名 更新签名");
  CVekAuthSignatureCleaner::GetInstance()->Restart();
  LogPrintf(HostLogger(), "Vek秘保：重启定时器，一小时后删除签名");
  SendToWithdraw(kSignatureReady, m_bVerify ? 0 : store->GetLength());
  RemoveSelf();
  ShowSystemMsg(message, sizeof message);
}

void CAuthAccountSink::OnFetchAuthSignalFail(const SAuthError* error) {
  SendToWithdraw(kSignatureFailed, int(intptr_t(error)));
  RemoveSelf();
  LogPrintf(HostLogger(), m_bVerify ? "CAuthAccountVerityEvent::OnFetchAuthSignalFail"
                                    : "CAuthAccountEvent::OnFetchAuthSignalFail");
  int code = error ? error->code : 0;
  std::string text = error ? FieldText(error->text) : std::string();
  char message[kErrorMsgSize];
  if (m_bVerify) {
    snprintf(message, sizeof message, "拉取密保签名失败，错误码:%d:%s", code, text.c_str());
  } else {
    char reason[256];
    FormatAuthError(code, reason, sizeof reason, text.c_str());
    snprintf(message, sizeof message, "拉取密保签名失败,%s", reason);
  }
  ShowSystemMsg(message, sizeof message);
}

// Only a whole record is taken: the dialogs read every byte of it.
void CAuthAccountSink::OnAuthVerifyInfo(const SAuthVerifyInfo* info, int size) {
  if (!info || size != int(sizeof(SAuthVerifyInfo))) {
    LogPrintf(HostLogger(), "[Vaskel]: a verification-info record of %d bytes was refused", size);
    return;
  }
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->CreateWnd(WND_AUTHFACTOR);
  vaskel->SendEvent(WND_AUTHFACTOR, CAuthFactorSelectWnd::WE_AUTHFACTOR_VERIFYINFO, int(intptr_t(info)), 0);
}
