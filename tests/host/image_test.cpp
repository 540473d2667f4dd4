// Images: which files load as images, and the page or pixel size read from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "host/kit/image.h"
#include "tests/support/temp_dir.h"

namespace {

// Builds a minimal PDF whose single page carries the given MediaBox; the box text is spliced in
// unchanged, so cases can pass malformed arrays or a reference.
std::string pdfWithBox(const std::string& box) {
  return "%PDF-1.4\n1 0 obj\n<< /Type /Page /MediaBox " + box +
         " /Contents 2 0 R >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n";
}

// A TIFF whose first directory holds the width and height, as SHORT or LONG values.
std::string tiff(bool bigEndian, std::uint32_t width, std::uint32_t height, bool asLong) {
  // Writes the low `bytes` bytes of value, most significant first when bigEndian.
  auto put = [bigEndian](std::string& s, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
      s.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
  };
  // The byte-order mark followed by 42 in that byte order.
  std::string s = bigEndian ? std::string("MM\0*", 4) : std::string("II*\0", 4);
  put(s, 8, 4);  // the first directory follows the header
  // The directory holds two entries.
  put(s, 2, 2);
  // Tags 256 and 257 are the TIFF ImageWidth and ImageLength fields.
  for (auto [tag, value] : {std::pair{256u, width}, std::pair{257u, height}}) {
    put(s, tag, 2);
    // TIFF type 4 is LONG and 3 is SHORT, each with a count of 1.
    put(s, asLong ? 4 : 3, 2);
    put(s, 1, 4);
    put(s, value, asLong ? 4 : 2);
    // A SHORT fills only two of the entry's four value bytes, so two zero bytes pad it; the whole
    // file is 8 + 2 + 2 * 12 + 4 = 38 bytes.
    if (!asLong) {
      put(s, 0, 2);
    }
  }
  put(s, 0, 4);  // no next directory
  return s;
}

struct SizeCase {
  const char* label;
  std::string bytes;
  std::optional<kit::ImageSize> size;
};

class ImageSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(ImageSizeTest, ReadsTheSizeOrRefusesTheFile) {
  const SizeCase& c = GetParam();
  pdtest::TempDir dir;
  auto image = kit::Image::initWithContentsOfFile(dir.write("image", c.bytes).string());
  // The image must load exactly when a size is expected; the size is compared only then.
  ASSERT_EQ(image.has_value(), c.size.has_value()) << c.label;
  if (c.size) {
    EXPECT_DOUBLE_EQ(image->size().width, c.size->width) << c.label;
    EXPECT_DOUBLE_EQ(image->size().height, c.size->height) << c.label;
  }
}

// An empty optional, meaning the file must not load as an image.
const std::optional<kit::ImageSize> kRefused;

// The page size is the absolute difference of the box corners, e.g. [10 20 26.5 44] gives 16.5 x
// 24. Dropping the last 7 characters removes the end mark, and a 20-byte TIFF stops inside its
// first directory entry, which spans bytes 10 to 21.
INSTANTIATE_TEST_SUITE_P(
    Files, ImageSizeTest,
    testing::Values(
        SizeCase{"a cursor page", pdfWithBox("[ 0 0 16 16 ]"), kit::ImageSize{16, 16}},
        SizeCase{"a box off the origin, in reals", pdfWithBox("[10 20 26.5 44]"),
                 kit::ImageSize{16.5, 24}},
        SizeCase{"corners given the other way round", pdfWithBox("[16 24 0 0]"),
                 kit::ImageSize{16, 24}},
        SizeCase{"signed numbers", pdfWithBox("[-8 -8 +8 8]"), kit::ImageSize{16, 16}},
        SizeCase{"text after the end mark", pdfWithBox("[0 0 16 16]") + "\n\n",
                 kit::ImageSize{16, 16}},
        SizeCase{"no header", "%!PS-Adobe\n" + pdfWithBox("[0 0 16 16]"), kRefused},
        SizeCase{"cut short before the end mark",
                 pdfWithBox("[0 0 16 16]").substr(0, pdfWithBox("[0 0 16 16]").size() - 7),
                 kRefused},
        SizeCase{"no page box", "%PDF-1.4\n1 0 obj << /Type /Page >> endobj\n%%EOF\n", kRefused},
        SizeCase{"a box without width", pdfWithBox("[0 0 0 16]"), kRefused},
        SizeCase{"a box of three numbers", pdfWithBox("[0 0 16]"), kRefused},
        SizeCase{"a box given by reference", pdfWithBox("5 0 R"), kRefused},
        SizeCase{"an empty file", "", kRefused},
        SizeCase{"a PNG", std::string("\x89PNG\r\n\x1a\n", 8) + "IHDR", kRefused},
        SizeCase{"a TIFF, little-endian shorts", tiff(false, 32, 24, false),
                 kit::ImageSize{32, 24}},
        SizeCase{"a TIFF, big-endian longs", tiff(true, 64, 48, true), kit::ImageSize{64, 48}},
        SizeCase{"a TIFF cut inside its directory", tiff(false, 32, 24, false).substr(0, 20),
                 kRefused},
        SizeCase{"a TIFF of zero width", tiff(true, 0, 24, false), kRefused}));

// A missing file, a folder and an empty path each load nothing.
TEST(ImageTest, MissingPathsLoadNothing) {
  pdtest::TempDir dir;
  EXPECT_FALSE(kit::Image::initWithContentsOfFile((dir.path() / "absent.pdf").string()));
  EXPECT_FALSE(kit::Image::initWithContentsOfFile(dir.str()));  // a folder is not an image
  EXPECT_FALSE(kit::Image::initWithContentsOfFile(""));
}

// The name is the file name without its extension, and a newly loaded image has exactly one
// representation.
TEST(ImageTest, KeepsItsPathAndNamesItselfByTheFileStem) {
  pdtest::TempDir dir;
  std::string path = dir.write("RectTopLeftCursor.pdf", pdfWithBox("[0 0 16 16]")).string();
  auto image = kit::Image::initWithContentsOfFile(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->path(), path);
  EXPECT_EQ(image->name(), "RectTopLeftCursor");
  ASSERT_EQ(image->representations().size(), 1u);
}

// Added representations go after the first one, and the image size stays that of the first.
TEST(ImageTest, AddedRepresentationsFollowTheFirst) {
  pdtest::TempDir dir;
  auto image =
      kit::Image::initWithContentsOfFile(dir.write("Hand.tiff", tiff(false, 16, 16, false)));
  ASSERT_TRUE(image);
  image->addRepresentation({"Hand@2X.tiff", {32, 32}});
  ASSERT_EQ(image->representations().size(), 2u);
  EXPECT_EQ(image->representations()[1].path, "Hand@2X.tiff");
  EXPECT_DOUBLE_EQ(image->size().width, 16.0);  // the size stays the first form's
}

}  // namespace
