// The tooltip hub over the stand-in host's records and objects, without the module's windows.
#pragma once

#include <string>
#include <vector>

#include "itemdesc/ToolTipBuilderHub.h"
#include "tests/support/HostPartFixture.h"

// A host record of fixed size built by byte offset, as hex for `set record` and its kin.
class CRecordBytes {
 public:
  explicit CRecordBytes(size_t size) : m_bytes(size) {}
  CRecordBytes& Int(size_t offset, int32_t v);
  CRecordBytes& Byte(size_t offset, uint8_t v);
  CRecordBytes& Text(size_t offset, const std::string& text);
  std::string Hex() const;

 private:
  std::vector<uint8_t> m_bytes;
};

class ItemDescTest : public HostPartTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  void Set(const std::string& key, const std::string& value);
  CToolTipBuilderHub* Hub() { return CToolTipBuilderHub::GetInstance(); }
  IGameObject* Object(u64 id);
  // The hub's text for the sections, built for the object's id (rates applied) or for
  // the object itself; "(none)" when the build answered 0.
  std::string TipByGuid(int typeId, u64 id, const std::vector<int>& sections);
  std::string TipForItem(int typeId, u64 id, const std::vector<int>& sections);
  // Seconds since 1970 as the module reads them.
  u32 Now() const;
};

// GBK text of a UTF-8 literal is what the module writes; the literals of the tests are
// compiled the same way, so they compare as they stand.
