// Property lists: round trips in both formats, damaged input and atomic file writes.
#include "host/kit/property_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/plist_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using kit::Date;
using kit::PropertyListFormat;
using kit::Value;

// Every round-trip test runs over both formats.
const PropertyListFormat kFormats[] = {PropertyListFormat::Xml, PropertyListFormat::Binary};

// Appended to failure messages so that a failure names the format.
const char* formatName(PropertyListFormat format) {
  return format == PropertyListFormat::Xml ? "xml" : "binary";
}

// One dictionary holding each kind of value with its edge cases: both int64 extremes, 0.1 (which
// has no exact binary form), negative infinity, markup characters and non-ASCII text, an empty
// string, bytes at both ends of their range, a date at zero seconds, and nesting that ends in an
// empty array. It is built afresh on each call, so tests compare two separately built equal
// values.
Value everyKind() {
  return Value(Value::Dictionary{
      {"yes", Value(true)},
      {"no", Value(false)},
      {"negative", Value(-56)},
      {"int64 max", Value(std::numeric_limits<std::int64_t>::max())},
      {"int64 min", Value(std::numeric_limits<std::int64_t>::min())},
      {"tenth", Value(0.1)},
      {"metre", Value(2834.6456692913384)},
      {"infinite", Value(-std::numeric_limits<double>::infinity())},
      {"text", Value("a<&>\"é ZTK-BV-Rettangolo_Fisso-Quota")},
      {"empty", Value("")},
      {"bytes", Value(Value::Data{0, 1, 254, 255})},
      {"whole date", Value(Date{1715000000.0})},
      {"old date", Value(Date{0.0})},
      {"nested", Value(Value::Array{Value(1), Value(Value::Dictionary{{"v", Value(3.5)}}),
                                    Value(Value::Array{})})},
  });
}

// Equality after reading back means each value kept both its kind and its exact value.
TEST(PropertyList, EveryKindSurvivesARoundTrip) {
  for (PropertyListFormat format : kFormats) {
    const std::optional<std::string> bytes = kit::writePropertyList(everyKind(), format);
    ASSERT_TRUE(bytes) << formatName(format);
    EXPECT_EQ(kit::readPropertyList(*bytes), everyKind()) << formatName(format);
  }
}

// Kept apart from everyKind because NaN never equals itself, so whole-value equality could not
// check it; instead the test checks that the value read back is a number and is NaN.
TEST(PropertyList, NotANumberSurvivesARoundTrip) {
  for (PropertyListFormat format : kFormats) {
    const auto bytes = kit::writePropertyList(Value(std::nan("")), format);
    ASSERT_TRUE(bytes) << formatName(format);
    const std::optional<Value> back = kit::readPropertyList(*bytes);
    ASSERT_TRUE(back && back->number()) << formatName(format);
    EXPECT_TRUE(std::isnan(*back->number())) << formatName(format);
  }
}

TEST(PropertyList, BinaryKeepsTheFractionOfADate) {
  // The quarter second checks that the binary format keeps fractional seconds.
  const Value date(Date{1715000000.25});
  const auto binary = kit::writePropertyList(date, PropertyListFormat::Binary);
  ASSERT_TRUE(binary);
  EXPECT_EQ(kit::readPropertyList(*binary), date);
}

// Pins an overflow: libplist keeps dates in 32-bit seconds, so a far date must clamp, not wrap.
TEST(PropertyList, FarDatesClampToTheRangeTheFormatHolds) {
  // One positive and one negative far date. The date read back must have the same sign as the one
  // written, so a wrapped value would show up as a flipped sign.
  for (double seconds : {1e12, -1e12}) {
    const auto bytes = kit::writePropertyList(Value(Date{seconds}), PropertyListFormat::Binary);
    ASSERT_TRUE(bytes);
    const std::optional<Value> back = kit::readPropertyList(*bytes);
    ASSERT_TRUE(back && back->date());
    EXPECT_EQ(back->date()->secondsSince1970 > 0, seconds > 0) << seconds;
  }
}

// Null at any depth, a NaN date and a NUL inside a string or a key must be refused both by the
// check and by each writer. Accepting everyKind shows the check does not refuse everything.
TEST(PropertyList, ValuesNoFormatCarriesAreRefused) {
  struct Case {
    const char* name;
    Value value;
  };
  // The (text, 3) constructor keeps the embedded NUL; a plain literal would end at it.
  const Case cases[] = {
      {"null", Value()},
      {"null in array", Value(Value::Array{Value(1), Value()})},
      {"null in dictionary", Value(Value::Dictionary{{"k", Value()}})},
      {"NaN date", Value(Date{std::nan("")})},
      {"NUL in string", Value(std::string("a\0b", 3))},
      {"NUL in key", Value(Value::Dictionary{{std::string("a\0b", 3), Value(1)}})},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(kit::canWritePropertyList(c.value)) << c.name;
    for (PropertyListFormat format : kFormats) {
      EXPECT_FALSE(kit::writePropertyList(c.value, format)) << c.name << " " << formatName(format);
    }
  }
  EXPECT_TRUE(kit::canWritePropertyList(everyKind()));
}

// Opens depth arrays and then closes them all, so the cases differ only in nesting depth.
std::string nested(int depth) {
  std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
  for (int i = 0; i < depth; ++i) {
    xml += "<array>";
  }
  for (int i = 0; i < depth; ++i) {
    xml += "</array>";
  }
  return xml + "</plist>";
}

// Truncated, unclosed or unknown input must all give an empty optional. Reading 100 levels shows
// that 1000 levels are refused because of the depth, not because of nesting as such.
TEST(PropertyList, DamagedInputGivesNothing) {
  const std::string binary = *kit::writePropertyList(everyKind(), PropertyListFormat::Binary);
  const std::string xml = *kit::writePropertyList(everyKind(), PropertyListFormat::Xml);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"plain text", "not a property list"},
      {"binary header only", "bplist00"},
      {"binary cut in half", binary.substr(0, binary.size() / 2)},
      {"binary without trailer", binary.substr(0, binary.size() - 32)},
      {"xml cut in half", xml.substr(0, xml.size() / 2)},
      {"xml unclosed", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>"},
      {"nesting beyond the limit", nested(1000)},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(kit::readPropertyList(c.bytes)) << c.name;
  }
  EXPECT_TRUE(kit::readPropertyList(nested(100)));
}

// Pins a stack overflow inside libplist: nesting is refused before libplist recurses, in both
// formats, at the same limit as values we write.
TEST(PropertyList, NestingBeyondTheLimitIsRefusedBeforeParsing) {
  struct Case {
    const char* name;
    std::string bytes;
    bool reads;
  };
  // The comment holds a close tag. With the two real closes added, the document has two balanced
  // arrays, and it must read, so text inside comments is not counted as a close tag.
  const std::string loopWithXml = "<plist version=\"1.0\"><array><!-- </array> --><array>";
  // 512 levels read and 513 are refused in both formats, which pins the limit at 512.
  const Case cases[] = {
      {"binary, 100000 levels", pdtest::deepBinary(100000), false},
      {"binary, 513 levels", pdtest::deepBinary(513), false},
      {"binary, 512 levels", pdtest::deepBinary(512), true},
      {"xml, 200000 levels", pdtest::deepXml(200000), false},
      {"xml, 513 levels", pdtest::deepXml(513), false},
      {"xml, 512 levels", pdtest::deepXml(512), true},
      {"binary, a reference loop", pdtest::binaryArrays({{1}, {0}}), false},
      {"binary, a reference to itself", pdtest::binaryArrays({{0}}), false},
      {"binary, a reference beyond the table", pdtest::binaryArrays({{7}}), false},
      {"xml, a close tag inside a comment", loopWithXml + "</array></array></plist>", true},
      {"xml, a NUL before the nesting",
       "<plist version=\"1.0\">" + std::string(1, '\0') + pdtest::deepXml(1000), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kit::readPropertyList(c.bytes).has_value(), c.reads) << c.name;
  }
}

// Pins a memory blow-up: libplist copies a shared binary object once per reference, so 40
// arrays that each hold the next one twice would spell out 2^40 values.
TEST(PropertyList, SharedReferencesAreCountedInFull) {
  // Array i refers twice to array i+1, and the last array stays empty, so each level doubles the
  // count of values once shared references are expanded.
  std::vector<std::vector<std::uint32_t>> arrays(40);
  for (std::uint32_t i = 0; i + 1 < arrays.size(); ++i) {
    arrays[i] = {i + 1, i + 1};
  }
  EXPECT_FALSE(kit::readPropertyList(pdtest::binaryArrays(arrays)));
  // Eight arrays expand to 1 + 2 + 4 + ... + 128 = 255 values, which must still read.
  arrays.resize(8);  // 255 values: shared, yet well within reach
  arrays.back().clear();
  EXPECT_TRUE(kit::readPropertyList(pdtest::binaryArrays(arrays)));
}

// Pins corrupted settings: ill-formed UTF-8 reads with replacement characters and every write is
// valid UTF-8 that reads back the same in both formats.
TEST(PropertyList, IllFormedUtf8ReadsWithReplacementCharacters) {
  const std::string bad = "caf\xE9 \xED\xA0\x80 ok";  // Latin-1, then an encoded surrogate
  // Each ill-formed byte of bad becomes one U+FFFD: one for the Latin-1 byte and three for the
  // encoded surrogate.
  const std::string repaired = "caf\uFFFD \uFFFD\uFFFD\uFFFD ok";
  const std::string xml =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k\xFF</key>"
      "<string>" +
      bad + "</string></dict></plist>";
  const std::optional<Value> read = kit::readPropertyList(xml);
  ASSERT_TRUE(read);
  // The key's stray byte is replaced in the same way.
  const Value expected(Value::Dictionary{{"k\uFFFD", Value(repaired)}});
  EXPECT_EQ(*read, expected);
  // Writing the unrepaired strings must give files that read back as the repaired value, so
  // writing turns them into valid UTF-8.
  const Value written(Value::Dictionary{{"k\xFF", Value(bad)}});
  for (PropertyListFormat format : kFormats) {
    const std::optional<std::string> bytes = kit::writePropertyList(written, format);
    ASSERT_TRUE(bytes) << formatName(format);
    EXPECT_EQ(kit::readPropertyList(*bytes), expected) << formatName(format);
  }
}

// Random damage to a valid file must give a value or nothing, never a crash.
TEST(PropertyList, RandomDamageNeverCrashes) {
  // A fixed seed makes every run damage the same bytes, so a crash can be repeated.
  std::mt19937 random(20240501);
  for (PropertyListFormat format : kFormats) {
    const std::string original = *kit::writePropertyList(everyKind(), format);
    for (int round = 0; round < 3000; ++round) {
      std::string bytes = original;
      // Three random bytes are overwritten in each of 3000 copies per format. The result is
      // discarded: the test only fails by crashing.
      for (int hit = 0; hit < 3; ++hit) {
        bytes[random() % bytes.size()] = static_cast<char>(random());
      }
      (void)kit::readPropertyList(bytes);
    }
  }
}

TEST(PropertyListFile, WritesAtomicallyAndReadsBack) {
  pdtest::TempDir dir;
  // The folder "sub" does not exist yet, so writing must create it; the second format then
  // overwrites the same file.
  const auto file = dir.path() / "sub" / "settings.plist";
  for (PropertyListFormat format : kFormats) {
    ASSERT_TRUE(kit::writePropertyListFile(file, everyKind(), format)) << formatName(format);
    EXPECT_EQ(kit::readPropertyListFile(file), everyKind()) << formatName(format);
  }
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    EXPECT_EQ(entry.path().filename(), "settings.plist");  // no temporary file left behind
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

// The first write fails on the rename onto a folder. The second fails because a null value is
// refused. Neither may leave a file behind, so the folder made here is the only entry.
TEST(PropertyListFile, AFailedWriteLeavesNoTraceAndReportsFalse) {
  pdtest::TempDir dir;
  const auto target = dir.path() / "settings.plist";
  std::filesystem::create_directory(target);  // a rename onto a folder fails
  EXPECT_FALSE(kit::writePropertyListFile(target, everyKind(), PropertyListFormat::Binary));
  EXPECT_FALSE(
      kit::writePropertyListFile(dir.path() / "x.plist", Value(), PropertyListFormat::Binary));
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path(), target);
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST(PropertyListFile, MissingOrDamagedFileGivesNothing) {
  pdtest::TempDir dir;
  EXPECT_FALSE(kit::readPropertyListFile(dir.path() / "absent.plist"));
  EXPECT_FALSE(kit::readPropertyListFile(dir.write("bad.plist", "<plist><dict>")));
  // A folder in place of a file gives nothing as well.
  EXPECT_FALSE(kit::readPropertyListFile(dir.path()));  // a folder
}

}  // namespace
