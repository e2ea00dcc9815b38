// Parameter lists and block streams as bytes: their layouts, their budgets, round
// trips, and inputs that lie about their own lengths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/ParamList.h"

namespace {

typedef std::vector<uint8_t> Bytes;

// Sizes the buffer from GetSize, so a comparison of the result checks GetSize and Save against
// each other. A failed Save is recorded, but the zero-filled buffer is still returned.
Bytes Saved(const CParamList& list) {
  Bytes out(size_t(list.GetSize()));
  EXPECT_EQ(list.Save(out.data(), int(out.size())), 1);
  return out;
}

// GetSize counts the value alone, without key or type: 4 bytes for an integer, and for "42abc"
// five characters plus the terminator, 6. AsString on an integer gives an empty string rather than
// null.
TEST(SParam, HoldsAnIntegerOrAnOwnedText) {
  SParam number(7, 5);
  EXPECT_EQ(number.GetSize(), 4);
  EXPECT_STREQ(number.AsString(), "");
  SParam text(9, "42abc");
  EXPECT_EQ(text.GetType(), SParam::TYPE_TEXT);
  EXPECT_EQ(text.GetSize(), 6);
  EXPECT_EQ(text.AsInt(), 42);
  // The copy holds its own text, so changing the source afterwards must leave it alone.
  SParam copy(text);
  text.SetString(9, "changed");
  EXPECT_STREQ(copy.AsString(), "42abc");

  SParam cut;
  // The limit counts the terminator: 4 leaves room for three characters.
  cut.SetString(3, "abcdef", 4);
  EXPECT_STREQ(cut.AsString(), "abc");
  // A two-byte character that does not wholly fit is left out, not split.
  cut.SetString(3, "ab灵石", 5);
  EXPECT_STREQ(cut.AsString(), "ab灵");
  // "ab灵" takes 2 + 2 + 1 = 5 bytes, and the next character would need 7, so a limit of 6 leaves
  // one byte unused.
  cut.SetString(3, "ab灵石", 6);
  EXPECT_STREQ(cut.AsString(), "ab灵");
  cut.SetString(3, "ab灵石", 4);
  EXPECT_STREQ(cut.AsString(), "ab");
  // A limit of 0 has no room even for the terminator: the whole parameter is reset, key included.
  cut.SetString(3, "abc", 0);
  EXPECT_EQ(cut.GetKey(), 0u);
  EXPECT_TRUE(cut.IsEmpty());
  int32_t v = -9;
  SParam raw(4, SParam::TYPE_INT, &v);
  EXPECT_EQ(raw.AsInt(), -9);
  // A type that is not known gives the same reset state, key 0, instead of keeping key 4 with no
  // usable value.
  SParam unknownType(4, 2u, &v);
  EXPECT_EQ(unknownType.GetKey(), 0u);
  EXPECT_TRUE(SParam(1, "").IsEmpty());
  EXPECT_FALSE(SParam(1, "x").IsEmpty());
}

TEST(CParamList, KeepsItsByteBudget) {
  CParamList list;
  // A list made without a capacity takes nothing until SetCapacity succeeds, and 4 is refused
  // because the size field alone fills it.
  EXPECT_EQ(list.Set(SParam(7, 5)), 0);
  EXPECT_EQ(list.SetCapacity(4), 0);
  ASSERT_EQ(list.SetCapacity(13), 1);
  ASSERT_EQ(list.Set(SParam(7, 5)), 1);
  // The leading size counts itself: 4 + 4 for the key + 1 for the type + 4 for the value = 13,
  // with numbers stored low byte first. A second integer would need 9 more.
  EXPECT_EQ(Saved(list), (Bytes{13, 0, 0, 0, 7, 0, 0, 0, 0, 5, 0, 0, 0}));
  EXPECT_EQ(list.Set(SParam(8, 1)), 0);

  // A longer value under the same key needs room; a shorter one always fits.
  CParamList texts(4 + 5 + 11);
  // Ten characters and a terminator make 11 bytes, so the list is exactly full at 20. One more
  // character would make 21.
  ASSERT_EQ(texts.Set(SParam(1, "0123456789")), 1);
  EXPECT_EQ(texts.GetSize(), 20);
  EXPECT_EQ(texts.Set(SParam(1, "0123456789a")), 0);
  ASSERT_EQ(texts.Set(SParam(1, "abc")), 1);
  EXPECT_EQ(texts.GetSize(), 13);
  EXPECT_STREQ(texts.Find(1)->AsString(), "abc");
  EXPECT_EQ(texts.Remove(2), 0);
  EXPECT_EQ(texts.Remove(1), 1);
  EXPECT_EQ(texts.GetSize(), 4);
  EXPECT_EQ(texts.Find(1), nullptr);

  uint8_t small[12];
  EXPECT_EQ(list.Save(small, sizeof small), 0);
  EXPECT_EQ(list.Save(nullptr, 100), 0);
}

TEST(CParamList, LoadsWhatItSaved) {
  CParamList list(256);
  list.Set(SParam(1, -3));
  list.Set(SParam(0x01020304u, "灵石"));
  list.Set(SParam(2, ""));
  Bytes bytes = Saved(list);
  CParamList back(256);
  // Load replaces the contents rather than merging, so this key must be gone afterwards.
  back.Set(SParam(99, 1));
  ASSERT_EQ(back.Load(bytes.data(), int(bytes.size())), 1);
  EXPECT_EQ(back.Find(99), nullptr);
  EXPECT_EQ(back.GetSize(), list.GetSize());
  EXPECT_EQ(back.Find(1)->AsInt(), -3);
  EXPECT_STREQ(back.Find(0x01020304u)->AsString(), "灵石");
  // Equal bytes also show that the entries come back in their saved order.
  EXPECT_EQ(Saved(back), bytes);
}

TEST(CParamList, RefusesFormsThatDoNotHoldWhatTheySay) {
  // The name fits only the first entry. The size, 18, is true, but the second entry ends right
  // after its type byte, with no text and no terminator.
  const Bytes good = {18, 0, 0, 0, 7, 0, 0, 0, 0, 5, 0, 0, 0, 8, 0, 0, 0, 1};
  struct Case {
    const char* what;
    Bytes bytes;
    int capacity;
    size_t kept;  // entries read before the fault
  } const cases[] = {
      {"size past the data", {40, 0, 0, 0, 7, 0, 0, 0, 0, 5, 0, 0, 0}, 256, 0},
      {"size past the capacity", {13, 0, 0, 0, 7, 0, 0, 0, 0, 5, 0, 0, 0}, 12, 0},
      {"entry head cut", {8, 0, 0, 0, 7, 0, 0, 0}, 256, 0},
      {"integer cut", {11, 0, 0, 0, 7, 0, 0, 0, 0, 5, 0}, 256, 0},
      {"unknown type", {13, 0, 0, 0, 7, 0, 0, 0, 9, 5, 0, 0, 0}, 256, 0},
      {"text without terminator", good, 256, 1},
  };
  for (const Case& c : cases) {
    CParamList list(c.capacity);
    EXPECT_EQ(list.Load(c.bytes.data(), int(c.bytes.size())), 0) << c.what;
    // A failed Load is not rolled back: entries read before the fault stay in the list, so a 0
    // does not mean an empty list.
    EXPECT_EQ(list.Find(7) != nullptr, c.kept == 1) << c.what;
  }
  CParamList list(256);
  // A size too small to hold even itself is an empty form: the old list goes.
  ASSERT_EQ(list.Set(SParam(7, 5)), 1);
  const Bytes tiny = {2, 0, 0, 0};
  EXPECT_EQ(list.Load(tiny.data(), int(tiny.size())), 1);
  EXPECT_EQ(list.Find(7), nullptr);
  EXPECT_EQ(list.GetSize(), 4);
  // Three bytes cannot hold the four-byte size field.
  EXPECT_EQ(list.Load(good.data(), 3), 0);
  EXPECT_EQ(list.Load(nullptr, 18), 0);
}

TEST(BlockStream, WritesLengthPrefixedBlocksAndReadsThemBack) {
  uint8_t buffer[64];
  // The marker bytes beyond the 32 given to the writer show whether it touches memory past its
  // limit.
  memset(buffer, 0xEE, sizeof buffer);
  CBlockWriter writer(buffer, 32);
  ASSERT_EQ(writer.WriteBlock("abc", 3), 1);
  ASSERT_EQ(writer.WriteParam(SParam(5, 0x11223344)), 1);
  // The total leaves out its own 4 bytes, unlike a CParamList's size. The blocks take 4 + 3 and 4
  // + 8; a parameter is written as key and value, with no type byte.
  EXPECT_EQ(writer.GetTotal(), 7 + 12);
  EXPECT_EQ(writer.WriteBlock("0123456789", 10), 0);  // 23 + 14 > 32
  EXPECT_EQ(Bytes(buffer, buffer + 23),
            (Bytes{19, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c', 8, 0, 0, 0, 5, 0, 0, 0, 0x44, 0x33, 0x22, 0x11}));
  EXPECT_EQ(buffer[31], 0);  // the writer zero-fills its buffer
  EXPECT_EQ(buffer[32], 0xEE);
  uint8_t other[2048];
  // 1020 characters, the terminator and the 4-byte key make 1025 bytes, refused although the
  // buffer has room. One character less makes 1024, which passes.
  std::string big(1020, 'x');
  EXPECT_EQ(CBlockWriter(other, sizeof other).WriteParam(SParam(1, big.c_str())), 0);
  big.pop_back();
  EXPECT_EQ(CBlockWriter(other, sizeof other).WriteParam(SParam(1, big.c_str())), 1);

  CBlockReader reader;
  // The size must match exactly, 19 + 4 = 23; one spare byte is refused too.
  EXPECT_EQ(reader.Attach(buffer, 24), 0);
  ASSERT_EQ(reader.Attach(buffer, 23), 1);
  char out[8];
  int length = 2;
  EXPECT_EQ(reader.ReadBlock(out, &length), 0);  // too small: the position stays after the length
  EXPECT_EQ(reader.GetPosition(), 8);
  // After the failed read the position is past the length field, so a retry without rewinding
  // would take "abc" as part of a length.
  reader.Rewind();
  length = sizeof out;
  ASSERT_EQ(reader.ReadBlock(out, &length), 1);
  EXPECT_EQ(std::string(out, size_t(length)), "abc");
  // ReadBlock takes the buffer's room in length and returns the block's size there, so it must be
  // set again before each read.
  length = sizeof out;
  ASSERT_EQ(reader.ReadBlock(out, &length), 1);
  EXPECT_EQ(length, 8);
  EXPECT_TRUE(reader.IsEnd());
  EXPECT_EQ(reader.ReadBlock(out, &length), 0);
}

TEST(BlockStream, RefusesBlocksThatOverrunTheStream) {
  // The total claims 8 bytes; the block inside claims more than the stream holds, or
  // a length that is negative as a signed value.
  const Bytes overrun = {8, 0, 0, 0, 9, 0, 0, 0, 'a', 'b', 'c', 'd'};
  const Bytes negative = {8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c', 'd'};
  for (const Bytes& bytes : {overrun, negative}) {
    CBlockReader reader;
    // Attach checks only the outer total, 8 + 4 = 12, so the bad inner length comes to light in
    // ReadBlock, which leaves the caller's length as it was.
    ASSERT_EQ(reader.Attach(bytes.data(), int(bytes.size())), 1);
    char out[64];
    int length = sizeof out;
    EXPECT_EQ(reader.ReadBlock(out, &length), 0);
    EXPECT_EQ(reader.GetPosition(), 8);
    EXPECT_EQ(length, int(sizeof out));
  }
  // As a signed value this total is -4; as an unsigned one, adding the 4-byte field wraps to 0.
  const Bytes huge = {0xFC, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(CBlockReader().Attach(huge.data(), 4), 0);
  EXPECT_EQ(CBlockReader().Attach(nullptr, 4), 0);
  EXPECT_EQ(CBlockWriter(nullptr, 8).WriteBlock("a", 1), 0);
}

}  // namespace
