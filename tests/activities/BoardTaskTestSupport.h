// What the bulletin-board tests share: the module started on the stand-in host over
// board tables of the tests' own, relayed blocks as the game hands them over, and the
// texts of the board's labels and chats.
#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/RelayedRecord.h"
#include "platform/orlith/XChat.h"
#include "tests/support/ModuleFixture.h"

// A relayed message block: 22 bytes of message head, then the values.
struct SBlock {
  explicit SBlock(std::initializer_list<int32_t> values) : bytes(CRelayedRecord::kRecordOffset + values.size() * 4) {
    size_t at = CRelayedRecord::kRecordOffset;
    for (int32_t v : values) {
      memcpy(&bytes[at], &v, 4);
      at += 4;
    }
  }
  int Addr() const { return int(intptr_t(bytes.data())); }
  int Size() const { return int(bytes.size()); }
  CRelayedRecord Record() const { return CRelayedRecord(Addr(), Size()); }
  std::vector<uint8_t> bytes;
};

class BoardTaskTest : public ModuleTest {
 protected:
  void SetUp() override;
  // The module started again over a fresh client folder whose Window.res has each
  // first `from` replaced by its `to`.
  void RestartBoard(const std::vector<std::pair<std::string, std::string>>& layoutEdits);

  void Set(const std::string& key, const std::string& value);
  // SendEvent with the block and its size.
  int SendBlock(int wndId, int event, const SBlock& block) {
    return m_vaskel->SendEvent(wndId, event, block.Addr(), block.Size());
  }
  std::string Text(int wndId, int child);
  // Each line of the chat, its items joined.
  std::vector<std::string> Lines(int wndId, int child);
  void Mark() { m_mark = m_host->m_trace.Records().size(); }
  // The records of a kind since the last Mark.
  std::vector<std::string> New(const std::string& kind);

  size_t m_mark = 0;

 private:
  void StartBoard();
};

// Categories 1, 2, 3, 5, 6, 7, 8 and 4, in that order; texts of types 1 to 8.
extern const char* const kBoardCategories;
extern const char* const kBoardTexts;
