// Every record layout against hand-written bytes: words at odd offsets, String[k] fields with
// their length byte and padding, and the one-byte fields in between.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/datafiles/county_record.h"
#include "engine/datafiles/crossing_record.h"
#include "engine/datafiles/letter_start_word.h"
#include "engine/datafiles/master_index_record.h"
#include "engine/datafiles/name_record.h"
#include "engine/datafiles/name_variant.h"
#include "engine/datafiles/point_record.h"
#include "engine/datafiles/road_name_record.h"
#include "engine/datafiles/road_record.h"
#include "engine/datafiles/settlement_record.h"
#include "engine/datafiles/shape_point_record.h"
#include "tests/fixtures/point_numbers.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The span takes its length from R::Size and not from the vector, so the caller must pass at least
// R::Size bytes.
template <class R>
R DecodeBytes(const Bytes& bytes) {
  return R::Decode(std::span<const uint8_t, R::Size>(bytes.data(), R::Size));
}

// Decoding the bytes gives the record, and encoding the record writes exactly those bytes over a
// buffer filled with 0xEE, so a field left unwritten shows.
template <class R>
void ExpectCodec(const char* name, const Bytes& bytes, const R& record) {
  SCOPED_TRACE(name);
  // A wrong length ends this helper before DecodeBytes forms a span over too few bytes. Only the
  // helper returns, so the test goes on to its next layout.
  ASSERT_EQ(bytes.size(), R::Size);
  EXPECT_EQ(DecodeBytes<R>(bytes), record);
  std::array<uint8_t, R::Size> out;
  out.fill(0xEE);
  record.Encode(out);
  EXPECT_EQ(Bytes(out.begin(), out.end()), bytes);
}

// A field's text followed by its zeroed padding.
Bytes Text(const char* text, size_t k) {
  // The text must fit in k, as resize would cut it. The length byte is not included: callers put
  // it in front as a part of its own.
  Bytes bytes(text, text + std::char_traits<char>::length(text));
  bytes.resize(k, 0);
  return bytes;
}

// A braced part such as {5} is one byte of value 5, not five bytes.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(RecordCodec, EveryRecordTypeRoundTripsItsExactBytes) {
  // Words are stored low byte first: 0x31, 0x75 is 0x7531, which is 30001.
  ExpectCodec("point: alias ref", {0x34, 0x12, 0xCD, 0x0B, 0x31, 0x75}, PointRecord{0x1234, 0x0BCD, 30001});
  // The record type is spelled out because a braced list gives the template nothing to deduce it
  // from. The parts before the word take 5 + 3 + 1 + 6 = 15 bytes, so 0xCD, 0xAB starts at offset
  // 15.
  ExpectCodec<SettlementRecord>(
      "settlement: NameRef at odd offset 15",
      Join({{0x07, 0x01, 3, 9, 2}, Text("26", 3), {4}, Text("4400", 6), {0xCD, 0xAB, 2, 0xFF, 0xFF}}),
      {0x0107, 3, 9, "26", "4400", 0xABCD, 2, 0xFFFF});
  ExpectCodec("name variant: word at offset 1", {'G', 0x02, 0x81}, NameVariant{'G', 0x8102});
  ExpectCodec("road", {0x01, 0x02, 0x03, 0x04, 255, 10, 0, 3, 0x10, 0x27},
              RoadRecord{0x0201, 0x0403, 255, 10, 0, 3, 10000});
  ExpectCodec("shape point", {0xE2, 0x2B, 0x4C, 0x1D}, ShapePointRecord{11234, 7500});
  ExpectCodec("road number: String[5] full", Join({{5}, Text("E60-A", 5)}), RoadNameRecord{"E60-A"});
  ExpectCodec("county: String[5] then String[40]", Join({{2}, Text("HB", 5), {8}, Text("Hajdu-B.", 40)}),
              CountyRecord{"HB", "Hajdu-B."});
  ExpectCodec("crossing: words at offsets 2 and 4", {5, 6, 0x39, 0x30, 0xFF, 0x00, 3},
              CrossingRecord{5, 6, 12345, 255, 3});
  ExpectCodec("master index: word at offset 1", {52, 0xFE, 0x7F}, MasterIndexRecord{52, 32766});
  ExpectCodec("letter start", {0xFF, 0xFF}, LetterStartWord{NoneWord});

  // The filler is no meaningful text; only the last two bytes are set, the word that Settlement()
  // reads. As the expected record is itself decoded from these bytes, it is the encoding half of
  // ExpectCodec that shows they are kept.
  Bytes name(28, 0x5A);
  name[26] = 0x34;
  name[27] = 0x12;
  const NameRecord record = DecodeBytes<NameRecord>(name);
  ExpectCodec("name record: kept as stored", name, record);
  EXPECT_EQ(record.Settlement(), 0x1234);
}

TEST(RecordCodec, ShortStringReadsOnlyItsLengthAndNeverBeyondTheField) {
  struct Case {
    const char* Name;
    Bytes Field;  // a road-number record: String[5]
    std::string Expected;
  };
  // Each field is the length byte and 5 text bytes. The length used is the smaller of the stored
  // one and 5, so 200 gives 5 characters.
  const std::vector<Case> cases = {
      {"padding after the length is ignored", {2, '1', '3', 'x', 'y', 'z'}, "13"},
      {"length 0", {0, 'A', 'B', 'C', 'D', 'E'}, ""},
      {"length byte 200 above k = 5 reads the field's 5 bytes", {200, 'E', '5', '7', '9', '!'}, "E579!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(DecodeBytes<RoadNameRecord>(c.Field).Number, c.Expected);
  }
  // The settlement's String[3] area code with length 9 must not run into the postal code.
  Bytes settlement = Join({{0, 0, 0, 0, 9}, Text("123", 3), {2}, Text("99", 6), {0, 0, 1, 0, 0}});
  const SettlementRecord s = DecodeBytes<SettlementRecord>(settlement);
  // Taken at its word, length 9 would also read the postal code's length byte and its "99".
  EXPECT_EQ(s.AreaCode, "123");
  EXPECT_EQ(s.PostalCode, "99");
}

// The length byte must be cut along with the text: 9 characters go in, and 5 is stored, not 9.
TEST(RecordCodec, ShortStringWriterCutsTextToTheField) {
  std::array<uint8_t, RoadNameRecord::Size> out{};
  RoadNameRecord{"E578-long"}.Encode(out);
  EXPECT_EQ(Bytes(out.begin(), out.end()), Join({{5}, Text("E578-", 5)}));
}

}  // namespace
