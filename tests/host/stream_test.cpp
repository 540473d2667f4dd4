// The simple stream: symmetric Put/Get of every primitive, and soft failure on short or damaged
// data.
#include "host/sdk/stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(SimpleStream, ValuesComeBackInOrderThroughTheData) {
  PDSimpleStream out(PDSimpleStream::kWithHeader);
  out.Put(true);
  out.Put(static_cast<std::int8_t>(-7));
  out.Put(static_cast<std::uint16_t>(0xBEEF));
  out.Put(std::numeric_limits<std::int32_t>::min());
  out.Put(static_cast<std::uint32_t>(0xDEADBEEF));
  out.Put(std::numeric_limits<std::int64_t>::min());
  out.Put(1.5f);
  out.Put(-0.0);
  out.Put(std::numeric_limits<double>::infinity());
  out.Put("Helvetica");
  // The explicit length 13 keeps the embedded NUL, and the read must return all 13 bytes.
  out.Put(std::string("with \0 inside", 13));
  out.PutBytes({0, 255, 128});

  PDSimpleStream in(out.StreamData(), PDSimpleStream::kWithHeader);
  bool b = false;
  std::int8_t i8 = 0;
  std::uint16_t u16 = 0;
  std::int32_t i32 = 0;
  std::uint32_t u32 = 0;
  std::int64_t i64 = 0;
  float f = 0;
  // Starting from 1 proves that Get wrote the value; signbit tells -0.0 from 0.0, which == cannot.
  double negativeZero = 1;
  double inf = 0;
  std::string font;
  std::string embedded;
  std::vector<std::uint8_t> bytes;
  // The Gets are chained with &&, so the first failure skips the rest, and each one must match the
  // type and order of its Put.
  EXPECT_TRUE(in.Get(b) && in.Get(i8) && in.Get(u16) && in.Get(i32) && in.Get(u32) && in.Get(i64) &&
              in.Get(f) && in.Get(negativeZero) && in.Get(inf) && in.Get(font) &&
              in.Get(embedded) && in.GetBytes(bytes));
  EXPECT_TRUE(b);
  EXPECT_EQ(i8, -7);
  EXPECT_EQ(u16, 0xBEEF);
  EXPECT_EQ(i32, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(u32, 0xDEADBEEFu);
  EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(f, 1.5f);
  EXPECT_TRUE(negativeZero == 0.0 && std::signbit(negativeZero));
  EXPECT_EQ(inf, std::numeric_limits<double>::infinity());
  EXPECT_EQ(font, "Helvetica");
  EXPECT_EQ(embedded, std::string("with \0 inside", 13));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 255, 128}));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.Failed());
}

TEST(SimpleStream, LayoutIsLittleEndianAfterTheHeader) {
  // Flags 0 means no header, so 0x01020304 is stored as 4, 3, 2, 1; the header form is six bytes,
  // 'PDSS' followed by 1, 0.
  PDSimpleStream bare(0);
  bare.Put(static_cast<std::uint32_t>(0x01020304));
  EXPECT_EQ(bare.StreamData(), (std::vector<std::uint8_t>{4, 3, 2, 1}));
  PDSimpleStream headed(PDSimpleStream::kWithHeader);
  EXPECT_EQ(headed.StreamData(), (std::vector<std::uint8_t>{'P', 'D', 'S', 'S', 1, 0}));
}

TEST(SimpleStream, ReadingPastTheEndFailsAndStaysFailed) {
  PDSimpleStream out(PDSimpleStream::kWithHeader);
  out.Put(static_cast<std::int16_t>(5));
  PDSimpleStream in(out.StreamData(), PDSimpleStream::kWithHeader);
  std::int32_t wide = 99;
  EXPECT_FALSE(in.Get(wide));  // only two bytes are there
  // A failed Get zeroes its output, so 99 becomes 0.
  EXPECT_EQ(wide, 0);
  EXPECT_TRUE(in.Failed());
  std::int8_t small = 1;
  EXPECT_FALSE(in.Get(small));  // the failure is sticky even though a byte is left
  // After a failure, Remaining reports 0 even though one of the two bytes was never read.
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(SimpleStream, DamagedDataFailsSoftly) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> data;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"wrong magic", {'X', 'D', 'S', 'S', 1, 0, 0, 0, 0, 0}},
      {"unknown version", {'P', 'D', 'S', 'S', 9, 0, 0, 0, 0, 0}},
      {"header cut short", {'P', 'D', 'S'}},
      {"string longer than the data", {'P', 'D', 'S', 'S', 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PDSimpleStream in(c.data, PDSimpleStream::kWithHeader);
    std::string text = "previous";
    // Each damaged input makes the first Get fail, empties the string that held previous, and
    // marks the stream failed.
    EXPECT_FALSE(in.Get(text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(in.Failed());
  }
}

}  // namespace
