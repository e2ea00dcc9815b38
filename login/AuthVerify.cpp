#include "login/AuthVerify.h"

#include <algorithm>
#include <cstring>

#include "controls/EaselBridge.h"

namespace {

constexpr int kEntrySize = int(sizeof(SAuthFactor));

const u8* Bytes(const SAuthFactor& f) { return reinterpret_cast<const u8*>(&f); }

// The text at offset of the entry, ending at its zero or at the end of its field.
std::string FieldText(const SAuthFactor& f, int offset, int field) {
  const char* p = reinterpret_cast<const char*>(Bytes(f) + offset);
  return std::string(p, strnlen(p, size_t(field)));
}

u16 ReadU16(const u8* p) { return u16(p[0] | p[1] << 8); }
void WriteU16(u8* p, u16 v) {
  p[0] = u8(v);
  p[1] = u8(v >> 8);
}

// Copies at most max bytes of text into the field; the rest stays zero.
void PutText(u8* field, const char* text, size_t max) {
  if (text) memcpy(field, text, strnlen(text, max));
}

}  // namespace

int FindFirstFactor(const SAuthVerifyInfo& info, int type) {
  for (int i = 0; i < kAuthFactors; ++i)
    if (info.factors[i].type == type) return i;
  return -1;
}

int FindLastFactor(const SAuthVerifyInfo& info, int type, int start) {
  int found = start;
  for (int i = 0; i < std::min<int>(info.count, kAuthFactors); ++i)
    if (info.factors[i].type == type) found = i;
  return found;
}

int QuestionCount(const SAuthFactor& f) { return Bytes(f)[2]; }
u16 QuestionId(const SAuthFactor& f, int q) { return ReadU16(Bytes(f) + 4 + 514 * q); }
std::string QuestionText(const SAuthFactor& f, int q) { return FieldText(f, 6 + 514 * q, kAuthQuestionField); }

std::string FactorText(const SAuthFactor& f, int which) {
  return FieldText(f, 2 + kAuthTextField * which, kAuthTextField);
}
u16 FactorNumber(const SAuthFactor& f) { return ReadU16(Bytes(f) + 522); }

int MiBaoSubKind(const SAuthFactor& f) { return Bytes(f)[2]; }
std::string MiBaoQuestion(const SAuthFactor& f) { return FieldText(f, 4, kAuthTextField); }
std::string MiBaoPositionCode(const SAuthFactor& f) { return FieldText(f, 266, kAuthTextField); }

const u8* MiBaoPicture(const SAuthFactor& f, int* size) {
  *size = std::min<int>(ReadU16(Bytes(f) + 4), kEntrySize - 6);
  return Bytes(f) + 6;
}

std::string FormatPositionCode(const std::string& code) {
  std::string out;
  for (size_t i = 0; i < code.size() && i < size_t(kAuthTextField); ++i) {
    if (i >= 2 && i % 2 == 0) out += '-';
    out += code[i];
  }
  return out;
}

void BeginAuthAnswer(SAuthVerifyAnswer* answer, int type) {
  memset(answer, 0, sizeof *answer);
  answer->bytes[0] = 1;
  answer->bytes[2] = u8(type);
}

void FillQuestionsAnswer(SAuthVerifyAnswer* answer, const SAuthFactor& f, const std::string* answers, int count) {
  count = std::clamp(count, 0, kAuthMaxQuestions);
  answer->bytes[4] = u8(count);
  for (int q = 0; q < count; ++q) {
    if (q == 0) answer->bytes[2] = AUTH_FACTOR_QUESTIONS;
    WriteU16(answer->bytes + 6 + 514 * q, QuestionId(f, q));
    memcpy(answer->bytes + 8 + 514 * q, answers[q].data(), std::min<size_t>(answers[q].size(), kAuthQuestionField));
  }
}

void FillCodeAnswer(SAuthVerifyAnswer* answer, const char* code) {
  PutText(answer->bytes + 4, code, kAuthCodeField - 1);
}

void FillMiBaoAnswer(SAuthVerifyAnswer* answer, const SAuthFactor& f, const char* typed) {
  int subKind = MiBaoSubKind(f);
  answer->bytes[4] = u8(subKind);
  if (subKind == 1) {
    // FIXME: what the service expects for a picture is not settled; a fixed placeholder.
    WriteU16(answer->bytes + 6, 6);
    memcpy(answer->bytes + 8, "PICT", 4);
  }
  if (subKind != 0) return;
  answer->bytes[6] = Bytes(f)[264];
  answer->bytes[7] = Bytes(f)[265];
  memcpy(answer->bytes + 8, Bytes(f) + 266, kAuthTextField);
  PutText(answer->bytes + 268, typed, kAuthTextField - 1);
  u16 echo = std::min<u16>(ReadU16(Bytes(f) + 526), kAuthMaxEcho);
  WriteU16(answer->bytes + 528, echo);
  memcpy(answer->bytes + 530, Bytes(f) + 528, echo);
}

void CAuthQuestionImage::Drop() {
  if (m_pBitmap) m_pBitmap->Release();
  m_pBitmap = nullptr;
  delete[] m_pBuffer;
  m_pBuffer = nullptr;
}

int CAuthQuestionImage::Load(const void* bytes, int length) {
  Drop();
  if (!bytes || length <= 0) return 0;
  m_pBuffer = new (std::nothrow) u8[size_t(length)];
  if (!m_pBuffer) return 0;
  memcpy(m_pBuffer, bytes, size_t(length));
  if (!CreateBitmap(ModuleEaselHolder(), &m_pBitmap, 0) || !m_pBitmap ||
      !m_pBitmap->LoadFromMemory(m_pBuffer, u32(length))) {
    Drop();
    return 0;
  }
  return 1;
}
