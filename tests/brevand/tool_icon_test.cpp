// Brevand's tool icons: the 32 resource names the palette looks up exist and load as images.
#include <gtest/gtest.h>

#include <string>

#include "host/kit/bundle.h"
#include "host/kit/image.h"

namespace {

// In palette order, tool 01 to 32: one prefix, " - ", the tool's words.
const char* const kIcons[] = {
    "Brevand - Origini",
    "Brevand - Punto",
    "Brevand - Linea Orizzontale",
    "Brevand - Linea Verticale",
    "Brevand - Linea Inclinata",
    "Brevand - Linea Inclinata Angolo",
    "Brevand - Parallele Orizzontali",
    "Brevand - Parallele Verticali",
    "Brevand - Parallele Inclinate",
    "Brevand - Parallele Inclinate Angolo",
    "Brevand - Rettangolo",
    "Brevand - Rettangolo Fisso",
    "Brevand - Rettangolo Arrotondato",
    "Brevand - Rettangolo Arrotondato Fisso",
    "Brevand - Poligono Regolare",
    "Brevand - Poligono Regolare Fisso",
    "Brevand - Cerchio per Diametro",
    "Brevand - Cerchio per Raggio",
    "Brevand - Cerchio Fisso",
    "Brevand - Arco Cerchio per Diametro",
    "Brevand - Arco Cerchio per Raggio",
    "Brevand - Arco Cerchio Fisso",
    "Brevand - Settore Circolare",
    "Brevand - Settore Circolare Fisso",
    "Brevand - Ellisse per Diametro",
    "Brevand - Ellisse per Raggio",
    "Brevand - Ellisse Fissa",
    "Brevand - Arco Ellisse per Diametro",
    "Brevand - Arco Ellisse per Raggio",
    "Brevand - Arco Ellisse Fissa",
    "Brevand - Settore Ellisse",
    "Brevand - Settore Ellisse Fissa",
};

// Loads the built Brevand bundle and checks that each of the 32 names resolves to a pdf resource
// which loads as a 24 by 24 image; each failure message carries the icon's name.
TEST(ToolIconTest, EveryIconIsAPdfOfTheBundle) {
  kit::Bundle* bundle = kit::Bundle::load(PD_BUNDLES_DIR "/Brevand.bundle");
  // Every lookup below goes through this bundle, so the test ends here instead of dereferencing a
  // null pointer.
  ASSERT_NE(bundle, nullptr);
  for (const char* icon : kIcons) {
    auto path = bundle->pathForResource(icon, "pdf");
    // ASSERT ends the whole test at the first name without a pdf, so icons after it in the list go
    // unchecked until that one exists.
    ASSERT_TRUE(path) << icon;
    auto image = kit::Image::initWithContentsOfFile(*path);
    ASSERT_TRUE(image) << icon;
    // EXPECT reports a wrongly sized icon and still lets the loop go on to the remaining names.
    EXPECT_DOUBLE_EQ(image->size().width, 24.0) << icon;
    EXPECT_DOUBLE_EQ(image->size().height, 24.0) << icon;
  }
}

}  // namespace
