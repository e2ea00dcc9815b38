/*
 * Brings up the tooltip hub for each test and turns a list of section numbers into the text the
 * hub gives for it. A test first describes items, objects and records through Set, with
 * CRecordBytes supplying the hex of the binary ones, and then asks for a tip by id or by object.
 * Both ways end in the same helper, which adds the sections in the order given and reads the
 * title. The hub is created after the host part is up and destroyed before it goes down.
 */
#include "tests/itemdesc/ItemDescFixture.h"

#include <cstring>
#include <ctime>

#include "core/HostHelpers.h"
#include "platform/host/Hex.h"

CRecordBytes& CRecordBytes::Int(size_t offset, int32_t v) {
  // The bounds check is made on the last of the four bytes, so a value that would run over the end
  // throws before anything is written. memcpy allows offsets that are not aligned.
  memcpy(&m_bytes.at(offset + 3) - 3, &v, sizeof v);
  return *this;
}

CRecordBytes& CRecordBytes::Byte(size_t offset, uint8_t v) {
  m_bytes.at(offset) = v;
  return *this;
}

CRecordBytes& CRecordBytes::Text(size_t offset, const std::string& text) {
  m_bytes.at(offset + text.size());  // the zero behind it fits
  memcpy(&m_bytes[offset], text.data(), text.size());
  return *this;
}

std::string CRecordBytes::Hex() const { return ToHex(m_bytes.data(), m_bytes.size()); }

void ItemDescTest::SetUp() {
  HostPartTest::SetUp();
  // A fatal failure in the base only returns from the base's own function; without this check the
  // hub would be created over a host that failed to start.
  if (HasFatalFailure()) return;
  CToolTipBuilderHub::Create();
}

void ItemDescTest::TearDown() {
  // Also reached after a failed SetUp and after a test that destroyed the hub itself, so Destroy
  // runs here with no hub as well.
  CToolTipBuilderHub::Destroy();
  HostPartTest::TearDown();
}

void ItemDescTest::Set(const std::string& key, const std::string& value) {
  std::string error;
  // A failed assertion leaves only this function: the calling test runs on and is marked as
  // failed.
  ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
}

IGameObject* ItemDescTest::Object(u64 id) { return FindObject(u32(id), u32(id >> 32)); }

namespace {

std::string Sections(CToolTipBuilderHub* hub, int built, const std::vector<int>& sections) {
  if (!built) return "(none)";
  for (int id : sections) hub->AddSection(id);
  return hub->GetTitle();
}

}  // namespace

std::string ItemDescTest::TipByGuid(int typeId, u64 id, const std::vector<int>& sections) {
  return Sections(Hub(), Hub()->BuildForGuid(typeId, u32(id), u32(id >> 32)), sections);
}

std::string ItemDescTest::TipForItem(int typeId, u64 id, const std::vector<int>& sections) {
  return Sections(Hub(), Hub()->BuildForItem(typeId, Object(id)), sections);
}

u32 ItemDescTest::Now() const { return u32(time(nullptr)); }
