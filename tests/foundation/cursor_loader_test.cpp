// Cursors loaded from a bundle named by its identifier: hot spot, double-resolution form, and the
// one log line for an image that does not load.
#include "foundation/cursor_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "host/kit/log.h"
#include "tests/foundation/test_bundle.h"

namespace {

const std::string kPdf =
    "%PDF-1.4\n1 0 obj << /Type /Page /MediaBox [0 0 16 24] >> endobj\n%%EOF\n";

// A little-endian TIFF whose first directory gives width and height `side`.
std::string tiffOfSide(int side) {
  std::string bytes("II*\0\x08\0\0\0\x02\0", 10);
  for (char tag : {'\x00', '\x01'}) {  // 256 ImageWidth, 257 ImageLength, as SHORT values
    bytes += std::string(1, tag) + std::string("\x01\x03\0\x01\0\0\0", 7);
    bytes += std::string(1, static_cast<char>(side)) + std::string("\0\0\0", 3);
  }
  return bytes + std::string("\0\0\0\0", 4);
}

// Each test's bundle gets an identifier of its own: bundles stay registered until the process
// ends and the first to claim an identifier keeps it, so a shared one would name the folder of
// an earlier test, long deleted, when the tests run in one process.
std::string freshIdentifier() {
  static int made = 0;
  return "com.zentak.test.CursorLoader" + std::to_string(++made);
}

class CursorLoaderTest : public testing::Test {
 protected:
  CursorLoaderTest() : identifier_(freshIdentifier()), bundle_(identifier_) {
    bundle_.writeResource("Pick.pdf", kPdf);
    bundle_.writeResource("NotAnImage.pdf", "plain text");
    bundle_.writeResource("Hand.tiff", tiffOfSide(16));
    bundle_.writeResource("Hand@2X.tiff", tiffOfSide(32));
    bundle_.writeResource("Plain.tiff", tiffOfSide(16));
    loaded_ = bundle_.load();
  }

  std::string resource(const std::string& file) const {
    return (std::filesystem::path(loaded_->resourcePath()) / file).string();
  }

  const std::string identifier_;
  pdtest::TestBundle bundle_;
  kit::Bundle* loaded_ = nullptr;
};

TEST_F(CursorLoaderTest, MakesACursorOfThePdfWithTheHotSpotGiven) {
  ASSERT_NE(loaded_, nullptr);
  kit::LogCapture log;
  const auto cursor = NewCursor("Pick", identifier_, 3, 7);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->image().path(), resource("Pick.pdf"));
  EXPECT_EQ(cursor->image().size().width, 16.0);
  EXPECT_EQ(cursor->hotSpot().x, 3.0);
  EXPECT_EQ(cursor->hotSpot().y, 7.0);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(CursorLoaderTest, AnImageThatDoesNotLoadGivesNoCursorAndOneLineEachTime) {
  ASSERT_NE(loaded_, nullptr);
  const struct {
    std::string name;
    std::string identifier;
    std::string logged;
  } cases[] = {
      {"Absent", identifier_, "Image did not load: " + resource("Absent.pdf")},
      {"NotAnImage", identifier_, "Image did not load: " + resource("NotAnImage.pdf")},
      // No bundle has this identifier: there is no folder to name.
      {"Pick", "com.zentak.test.NoSuchBundle", "Image did not load: Pick.pdf"},
  };
  for (const auto& c : cases) {
    kit::LogCapture log;
    EXPECT_EQ(NewCursor(c.name, c.identifier, 1, 1), nullptr) << c.name;
    EXPECT_EQ(NewCursor(c.name, c.identifier, 1, 1), nullptr) << c.name;
    EXPECT_EQ(log.lines(), (std::vector<std::string>{c.logged, c.logged})) << c.name;
  }
}

TEST_F(CursorLoaderTest, TiffCursorsTakeTheDoubleResolutionFormWhenThereIsOne) {
  ASSERT_NE(loaded_, nullptr);
  kit::LogCapture log;
  const auto hand = NewCursorTIFF("Hand", identifier_, 2, 3);
  ASSERT_NE(hand, nullptr);
  ASSERT_EQ(hand->image().representations().size(), 2u);
  EXPECT_EQ(hand->image().representations()[1].size.width, 32.0);
  EXPECT_EQ(hand->hotSpot().x, 2.0);

  const auto plain = NewCursorTIFF("Plain", identifier_, 5, 10);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->image().representations().size(), 1u);
  EXPECT_TRUE(log.lines().empty()) << "a missing double-resolution file is not worth a line";

  EXPECT_EQ(NewCursorTIFF("Absent", identifier_, 5, 10), nullptr);
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"Image did not load: " + resource("Absent.tiff")});
}

}  // namespace
