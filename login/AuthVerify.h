// The verification-info record the account-security service hands over and the answer
// record sent back: every field is read within its own bytes, whatever the counts and
// lengths in the record say.
#pragma once

#include <string>

#include "contract/GameHost.h"

enum : int {
  AUTH_FACTOR_QUESTIONS = 1,
  AUTH_FACTOR_MOBILE = 2,
  AUTH_FACTOR_MIBAO = 3,  // a question with a position code, or a picture
  AUTH_FACTOR_TOKEN = 4,
  AUTH_FACTOR_IVR = 5,
};

constexpr int kAuthFactors = 5;
constexpr int kAuthMaxQuestions = 3;
constexpr int kAuthUsable = 2;  // the use state of a factor the account set up
constexpr int kAuthTextField = 260;
constexpr int kAuthQuestionField = 512;
constexpr int kAuthCodeField = 512;
constexpr int kAuthMaxEcho = 1018;
constexpr int kAuthMaxPicture = 128;  // longer pictures are not shown

// The first entry of that type, whatever the count byte says; -1 when none.
int FindFirstFactor(const SAuthVerifyInfo& info, int type);
// The last entry of that type among the first count entries; start when none.
int FindLastFactor(const SAuthVerifyInfo& info, int type, int start);

// Type 1.
int QuestionCount(const SAuthFactor& f);  // as the record says (not bounded)
u16 QuestionId(const SAuthFactor& f, int q);
std::string QuestionText(const SAuthFactor& f, int q);
// Types 2 and 5: texts A, B and C (type 2) or the number (type 5).
std::string FactorText(const SAuthFactor& f, int which);
u16 FactorNumber(const SAuthFactor& f);
// Type 3.
int MiBaoSubKind(const SAuthFactor& f);
std::string MiBaoQuestion(const SAuthFactor& f);
std::string MiBaoPositionCode(const SAuthFactor& f);
// The picture's bytes and their count, bounded by the entry.
const u8* MiBaoPicture(const SAuthFactor& f, int* size);

// AB-CD-EF: a "-" before every character pair after the first.
std::string FormatPositionCode(const std::string& code);

// A zeroed answer with byte 0 = 1 and byte 2 = type (0 leaves it unset).
void BeginAuthAnswer(SAuthVerifyAnswer* answer, int type);
// Type 1: byte 2 with the first question, the count, and each question's id and answer.
void FillQuestionsAnswer(SAuthVerifyAnswer* answer, const SAuthFactor& f, const std::string* answers, int count);
// Types 2, 4 and 5: the typed code, at most 511 characters.
void FillCodeAnswer(SAuthVerifyAnswer* answer, const char* code);
// Type 3: sub-kind 0 echoes the entry's fields around the typed answer; a picture sub-kind
// carries its placeholder.
void FillMiBaoAnswer(SAuthVerifyAnswer* answer, const SAuthFactor& f, const char* typed);

// The picture of a type-3 factor: its own copy of the bytes and the bitmap made of them.
class CAuthQuestionImage {
 public:
  CAuthQuestionImage() = default;
  CAuthQuestionImage(const CAuthQuestionImage&) = delete;
  CAuthQuestionImage& operator=(const CAuthQuestionImage&) = delete;
  ~CAuthQuestionImage() { Drop(); }

  // 1 when the bytes made a bitmap; 0, with nothing held, otherwise.
  int Load(const void* bytes, int length);
  IBitmap* GetBitmap() const { return m_pBitmap; }

 private:
  void Drop();
  u8* m_pBuffer = nullptr;
  IBitmap* m_pBitmap = nullptr;
};
