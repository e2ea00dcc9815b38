// The account signature the mall's protected requests carry: held for one hour after
// the account-security service issued or confirmed it, and the two sinks through which
// the service reports a signature, a failure or a verification it demands first.
#pragma once

#include "contract/GameHost.h"

class CVekAuthSignatrue {
 public:
  static constexpr int kMaxLength = 256;
  static CVekAuthSignatrue* GetInstance();

  // Nothing for a null signature or a length of 0 or less; longer ones are cut to 256.
  void Set(const void* data, int length);
  const void* Get() const;  // null while none is held
  int GetLength() const { return m_nLength; }
  void Clear();

 private:
  CVekAuthSignatrue() = default;
  u8 m_buffer[kMaxLength] = {};
  const u8* m_pData = nullptr;
  int m_nLength = 0;
};

// Clears the signature an hour after the last success.
class CVekAuthSignatureCleaner : public ITimerCallback {
 public:
  static constexpr int kLifeMs = 3600000;
  static CVekAuthSignatureCleaner* GetInstance();

  void Start();
  void Stop();
  void Restart();
  void OnTimer(int timerId) override;

 private:
  CVekAuthSignatureCleaner() = default;
  virtual ~CVekAuthSignatureCleaner() = default;
  friend struct CleanerHolder;
};

// The text for the player for an error code of the service, into out (size bytes).
void FormatAuthError(int code, char* out, int size, const char* serviceText);

// What the two sinks share; verify tells which of them it is.
class CAuthAccountSink : public IAuthAccountEvent {
 public:
  void OnFetchAuthSignal(const void* signature, int length) override;
  void OnFetchAuthSignalFail(const SAuthError* error) override;
  void OnAuthVerifyInfo(const SAuthVerifyInfo* info, int size) override;

 protected:
  explicit CAuthAccountSink(bool verify) : m_bVerify(verify) {}
  ~CAuthAccountSink() = default;

 private:
  void RemoveSelf();
  const bool m_bVerify;
};

// The sink of a fetch.
class CAuthAccountEvent final : public CAuthAccountSink {
 public:
  CAuthAccountEvent() : CAuthAccountSink(false) {}
};

// The sink of a verify of the signature held.
class CAuthAccountVerityEvent final : public CAuthAccountSink {
 public:
  CAuthAccountVerityEvent() : CAuthAccountSink(true) {}
};

extern CAuthAccountEvent g_AuthAccountEvent;
extern CAuthAccountVerityEvent g_AuthAccountVerityEvent;
