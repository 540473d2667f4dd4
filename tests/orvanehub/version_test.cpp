// Version texts: trimming, the version pattern, the five fields and their order.
#include "orvanehub/update/version.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/kit/value.h"

namespace {

// Wraps LeggiVersione so that a failed read compares as nullopt in the case tables.
std::optional<OVVersion> Read(const std::string& text) {
  OVVersion version;
  if (!LeggiVersione(kit::Value(text), version)) {
    return std::nullopt;
  }
  return version;
}

// For texts that must read: a failure is recorded, and a default version is still returned so the
// comparison runs.
OVVersion V(const std::string& text) {
  const std::optional<OVVersion> version = Read(text);
  EXPECT_TRUE(version.has_value()) << text;
  return version.value_or(OVVersion{});
}

struct ReadCase {
  std::string text;
  std::optional<OVVersion> expected;
};

TEST(VersionTest, ReadsOnlyThreeNumbersWithAnOptionalBeta) {
  // OVVersion fields are the three numbers, a flag for no beta suffix, and the beta number, so
  // "1.2.3b0" differs from "1.2.3" only by the flag. Nine digits per number read and ten are
  // refused. Leading zeros read. White space is trimmed only at the ends; a space, dash, prefix,
  // second line, sign, full-width digit or NUL inside refuses the text.
  const std::vector<ReadCase> cases = {
      {"1.2.3", OVVersion{1, 2, 3, true, 0}},
      {"1.2.3b4", OVVersion{1, 2, 3, false, 4}},
      {"1.2.3b0", OVVersion{1, 2, 3, false, 0}},
      {"1.2.3\n", OVVersion{1, 2, 3, true, 0}},
      {" \t1.2.3\r\n ", OVVersion{1, 2, 3, true, 0}},
      {"\xC2\xA0"
       "1.2.3\xE3\x80\x80",
       OVVersion{1, 2, 3, true, 0}},  // no-break, ideographic
      {"007.08.0009", OVVersion{7, 8, 9, true, 0}},
      {"999999999.999999999.999999999b999999999",
       OVVersion{999999999, 999999999, 999999999, false, 999999999}},
      {"1.2", std::nullopt},
      {"1.2.3.4", std::nullopt},
      {"1234567890.0.0", std::nullopt},
      {"1.2.1234567890", std::nullopt},
      {"1.2.3b1234567890", std::nullopt},
      {"1.2.3b", std::nullopt},
      {"1.2.3 b4", std::nullopt},
      {"1.2.3-beta", std::nullopt},
      {"v1.2.3", std::nullopt},
      {"1.2.3\n4.5.6", std::nullopt},
      {"1.2.-3", std::nullopt},
      {"\xEF\xBC\x91.2.3", std::nullopt},  // a full-width digit one
      {std::string("1.2.3\0", 6), std::nullopt},
      {"", std::nullopt},
      {" \n", std::nullopt},
  };
  for (const ReadCase& row : cases) {
    EXPECT_EQ(Read(row.text), row.expected) << '"' << row.text << '"';
  }
}

// Non-strings fail too: an empty value, an integer, a double and an array holding a valid string.
// Each failure leaves the earlier value unchanged.
TEST(VersionTest, AFailedReadLeavesTheVersionUntouched) {
  const OVVersion before{4, 5, 6, false, 7};
  for (const kit::Value& value : {kit::Value("1.2"), kit::Value(), kit::Value(123), kit::Value(1.5),
                                  kit::Value(kit::Value::Array{kit::Value("1.2.3")})}) {
    OVVersion version = before;
    EXPECT_FALSE(LeggiVersione(value, version)) << value;
    EXPECT_EQ(version, before) << value;
  }
}

struct OrderCase {
  const char* older;
  const char* newer;
};

TEST(VersionTest, OrdersFieldByFieldWithReleasesAfterTheirBetas) {
  // A release sorts after its own betas but before the next patch's betas. Numbers compare as
  // numbers, so b9 < b10 and 1.2.9 < 1.2.10.
  const std::vector<OrderCase> cases = {
      {"1.2.3b4", "1.2.3"}, {"1.2.3b3", "1.2.3b4"}, {"1.2.3b9", "1.2.3b10"}, {"1.2.9", "1.2.10"},
      {"1.9.9", "1.10.0"},  {"1.99.99", "2.0.0"},   {"1.2.3", "1.2.4b1"},    {"0.0.0", "0.0.1"},
  };
  for (const OrderCase& row : cases) {
    EXPECT_LT(V(row.older), V(row.newer)) << row.older << " < " << row.newer;
    EXPECT_GT(V(row.newer), V(row.older)) << row.newer << " > " << row.older;
  }
  // Leading zeros and surrounding white space make no difference to equality.
  EXPECT_EQ(V("1.2.3"), V(" 01.2.3\n"));
}

struct TrimCase {
  std::string text;
  std::string trimmed;
};

TEST(VersionTest, TrimsWhiteSpaceAndLineBreaksAsWholeCharacters) {
  // Trimming walks whole UTF-8 characters. U+0085, the line and paragraph separators and Unicode
  // spaces are removed, but a zero-width space is kept. A stray or incomplete byte at an end stops
  // the trimming there. Inner spaces stay.
  const std::vector<TrimCase> cases = {
      {"\n 1.2.3 \r\n", "1.2.3"},
      {"\v\f1.2.3\t", "1.2.3"},
      {"\xC2\x85"
       "1.2.3\xC2\x85",
       "1.2.3"},  // next line, U+0085
      {"\xE2\x80\xA8"
       "1.2.3\xE2\x80\xA9",
       "1.2.3"},  // line and paragraph separators
      {"\xE2\x80\x83"
       "1.2.3\xE2\x80\xAF",
       "1.2.3"},  // em space, narrow no-break space
      {"\xE2\x80\x8B"
       "1.2.3",
       "\xE2\x80\x8B"
       "1.2.3"},                               // a zero-width space is no space
      {"1.2.3 \x85", "1.2.3 \x85"},            // a lone byte 0x85 is no character
      {"\xFF 1.2.3 \xC2", "\xFF 1.2.3 \xC2"},  // malformed ends stop the trimming
      {"1 . 2", "1 . 2"},
      {" \t\r\n", ""},
      {"", ""},
  };
  for (const TrimCase& row : cases) {
    EXPECT_EQ(RipulisciVersione(row.text), row.trimmed) << '"' << row.text << '"';
  }
}

}  // namespace
