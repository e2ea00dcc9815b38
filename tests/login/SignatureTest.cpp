// The account signature's store, its one-hour life and the service's two sinks.
#include <cstring>
#include <string>

#include "login/VekAuthSignature.h"
#include "tests/login/LoginFixture.h"

namespace {

// Follows a signature from the host's account service through an event sink into the
// CVekAuthSignatrue singleton, where a timer ends its life. A sink must be registered before an
// event is raised. It takes itself out after a success or a reported failure, so a further round
// needs a new SetEventSink; in the other cases the test removes it by hand. The singleton outlives
// a test, so it is cleared before and after each one.
class SignatureTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    StartLogin();
    CVekAuthSignatrue::GetInstance()->Clear();
    m_auth = m_host->GetAccountAuth();
    ASSERT_NE(m_auth, nullptr);
  }
  void TearDown() override {
    CVekAuthSignatrue::GetInstance()->Clear();
    LoginTest::TearDown();
  }
  void Raise(const std::string& event) {
    std::string error;
    ASSERT_TRUE(m_host->SetState("auth.event", event, &error)) << error;
  }
  std::string Held() {
    CVekAuthSignatrue* store = CVekAuthSignatrue::GetInstance();
    // The length bounds the copy, so nothing relies on a terminator in the stored bytes.
    const char* data = static_cast<const char*>(store->Get());
    return data ? std::string(data, size_t(store->GetLength())) : "(none)";
  }

  IAccountAuth* m_auth = nullptr;
};

TEST_F(SignatureTest, TheStoreTakesOnlyARealSignatureAndAtMost256Bytes) {
  CVekAuthSignatrue* store = CVekAuthSignatrue::GetInstance();
  store->Set("abc", 0);
  store->Set("abc", -4);
  store->Set(nullptr, 3);
  EXPECT_EQ(Held(), "(none)");
  EXPECT_EQ(store->GetLength(), 0);
  std::string big(300, 's');
  store->Set(big.data(), int(big.size()));
  EXPECT_EQ(store->GetLength(), 256);
  EXPECT_EQ(Held(), big.substr(0, 256));
}

TEST_F(SignatureTest, AFetchedSignatureLivesOneHourFromTheLastSuccess) {
  m_auth->SetEventSink(&g_AuthAccountEvent);
  Raise("1 73696731");  // "sig1"
  EXPECT_EQ(Held(), "sig1");
  EXPECT_TRUE(HasRecord("sysmsg", "签名拉取成功！"));
  EXPECT_TRUE(HasRecord("timer", "set 0 3600000 CVekAuthSignatureCleaner::Start"));
  EXPECT_EQ(m_host->m_characters.m_accountAuth.Raise(1, {1}), 0) << "the sink removed itself";

  Tick(1800000);
  m_auth->SetEventSink(&g_AuthAccountVerityEvent);
  Raise("1 73696732");
  EXPECT_TRUE(HasRecord("log", "Vek秘保：验证签名 更新签名"));
  // One hour has now passed since sig1. Had the second success not restarted the timer, it would
  // fire here and wipe sig2; it fires 1800000 ms later instead.
  Tick(1800000);
  EXPECT_EQ(Held(), "sig2") << "the hour runs from the second success";
  Tick(1800000);
  EXPECT_EQ(Held(), "(none)");
  EXPECT_EQ(CVekAuthSignatrue::GetInstance()->GetLength(), 0);
  EXPECT_TRUE(HasRecord("log", "Vek秘保：一小时到，清空保存的签名"));
  for (const std::string& line : Records("log"))
    EXPECT_EQ(line.find("sig"), std::string::npos) << "the signature is never logged: " << line;
}

TEST_F(SignatureTest, AnEmptySignatureIsAFailureThatKeepsTheSink) {
  m_auth->SetEventSink(&g_AuthAccountEvent);
  Raise("1");
  EXPECT_TRUE(HasRecord("sysmsg", "签名拉取失败。"));
  EXPECT_TRUE(HasRecord("log", "Vek秘保：拉取签名出错: [签名长度:0]"));
  EXPECT_EQ(Held(), "(none)");
  EXPECT_EQ(m_host->m_characters.m_accountAuth.Raise(1, {}), 1) << "still registered";
  m_auth->RemoveEventSink(&g_AuthAccountEvent);
}

TEST_F(SignatureTest, FailuresTellThePlayerWhy) {
  // Code 10043 gets a text of its own from the first sink, while the verity sink shows the code
  // and the service's text; for 77 the first sink does so too.
  struct Row {
    IAuthAccountEvent* sink;
    int code;
    const char* text;
    std::string shown;
  } rows[] = {
      {&g_AuthAccountEvent, 10043, "x", "拉取密保签名失败,您输入的动态密码有误，请返回重新输入。"},
      {&g_AuthAccountEvent, 77, "busy", "拉取密保签名失败,错误码:77:busy"},
      {&g_AuthAccountVerityEvent, 10043, "x", "拉取密保签名失败，错误码:10043:x"},
  };
  for (const Row& row : rows) {
    SAuthError error;
    memset(&error, 0, sizeof error);
    error.code = row.code;
    strcpy(error.text, row.text);
    m_auth->SetEventSink(row.sink);
    row.sink->OnFetchAuthSignalFail(&error);
    EXPECT_EQ(Records("sysmsg").back(), row.shown);
    EXPECT_EQ(m_host->m_characters.m_accountAuth.Raise(1, {}), 0) << "removed on failure";
  }
  char text[256];
  FormatAuthError(10220, text, sizeof text, "ignored");
  EXPECT_NE(std::string(text).find("(https://safe.example.com/password)"), std::string::npos) << text;
  // "错误码:5:" takes 9 bytes; a service text of n bytes before "中" puts it at 9 + n.
  const struct {
    size_t filler;
    size_t kept;
  } kCases[] = {{245, 254}, {244, 255}, {243, 254}, {246, 255}};
  // The buffer holds 255 bytes and the terminator, and 中 takes two bytes. After 245 fillers it
  // would cover bytes 254 and 255, so it is dropped whole and 254 stay; after 244 it covers 253
  // and 254 and fits. After 243 the second 中 is the one dropped.
  for (const auto& c : kCases) {
    const std::string service = std::string(c.filler, 'x') + "中中";
    FormatAuthError(5, text, sizeof text, service.c_str());
    EXPECT_EQ(std::string(text), ("错误码:5:" + service).substr(0, c.kept)) << c.filler;
  }

  SAuthError unterminated;
  // The code is set after the fill, which would overwrite it. The text now has no terminator, so
  // the sink must stop at the field's size.
  memset(&unterminated, 'z', sizeof unterminated);
  unterminated.code = 5;
  g_AuthAccountVerityEvent.OnFetchAuthSignalFail(&unterminated);
  EXPECT_EQ(Records("sysmsg").back(), "拉取密保签名失败，错误码:5:" + std::string(sizeof unterminated.text, 'z'));
}

TEST_F(SignatureTest, AVerificationOpensTheFactorChoiceOnlyForAWholeRecord) {
  m_auth->SetEventSink(&g_AuthAccountEvent);
  // A record of size 100 must leave window 279 closed; the one of size 7732 below opens it.
  Raise("3 0001 size=100");
  EXPECT_FALSE(m_vaskel->IsWndVisible(279));
  Raise("3 00010102 size=7732");
  EXPECT_TRUE(m_vaskel->IsWndVisible(279));
  EXPECT_EQ(m_host->m_characters.m_accountAuth.Raise(1, {}), 1) << "the sink waits for the answer's result";
  m_auth->RemoveEventSink(&g_AuthAccountEvent);
}

}  // namespace
