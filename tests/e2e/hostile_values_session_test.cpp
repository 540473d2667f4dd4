// Hostile values played through pdhost: damaged settings files with NaN, infinities and huge
// sizes, one tool per Brevand family, then the drawing saved as SVG, PNG and PDF. A size that is
// not finite reads as its default.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "host/kit/property_list.h"
#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kBrevand = std::string(PD_BUNDLES_DIR) + "/Brevand.bundle";

// The settings each family's tool reads for its sizes, and the clicks that draw with it.
const std::vector<std::string> kSizeKeys = {
    "ZTK-BV-Linea_Verticale-Quota",
    "ZTK-BV-Linea_Verticale-Lunghezza",
    "ZTK-BV-Linea_Parallela_Orizzontale-Distanza",
    "ZTK-BV-Rettangolo_Fisso-Larghezza",
    "ZTK-BV-Poligono_Regolare_Fisso-Dimensione",
    "ZTK-BV-Cerchio_Fisso-Diametro",
    "ZTK-BV-Arco_Cerchio_Fisso-Diametro",
    "ZTK-BV-Settore_Ellisse-Quota",
    "ZTK-BV-Settore_Ellisse-Altezza",
};

const char* const kSession = R"(drawing units mm scale 1
line 0 0 100 0
tool "Vertical Line"
click 100 200
tool "Horizontal Parallels"
click 100 200
move 160 200
click 160 200
tool "Fixed Rectangle"
click 100 200
tool "Fixed Regular Polygon"
click 100 200
tool "Fixed Circle"
click 100 200
tool "Fixed Circle Arc"
click 100 200
tool "Elliptical Sector"
click 100 200
move 160 200
click 160 200
save hostile.svg
save hostile.png
save hostile.pdf
dump
dump sounds
)";

TEST(HostileValuesSessionTest, NothingNonFiniteIsDrawnAndEveryFileKindIsSaved) {
  const struct {
    const char* what;
    double value;
    bool nonFinite;
  } cases[] = {
      {"NaN", std::numeric_limits<double>::quiet_NaN(), true},
      {"+inf", std::numeric_limits<double>::infinity(), true},
      {"-inf", -std::numeric_limits<double>::infinity(), true},
      {"1e300", 1e300, false},
      {"1.7e308", 1.7e308, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    kit::Value::Dictionary settings;
    for (const std::string& key : kSizeKeys) {
      settings[key] = kit::Value(c.value);
    }
    ASSERT_TRUE(kit::writePropertyListFile(dir.path() / "home" / "com.zentak.Orvane.plist",
                                           kit::Value(settings), kit::PropertyListFormat::Binary));
    const PdhostRun run =
        runPdhost(dir, {"--bundle", kBrevand, "--out", (dir.path() / "out").string(),
                        dir.write("hostile.session", kSession).string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The host's own line is there, and no number in the listing is NaN or infinite.
    EXPECT_EQ(run.out.rfind("2 line a=0,0 b=100,0", 0), 0u) << run.out;
    EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("inf"), std::string::npos) << run.out;
    if (c.nonFinite) {
      // Each damaged size read as its default, with one line in the log, and no tool refused.
      for (const std::string& key : kSizeKeys) {
        const std::string line = "Setting " + key + " held";
        const size_t first = run.log.find(line);
        EXPECT_NE(first, std::string::npos) << key << "\n" << run.log;
        EXPECT_EQ(run.log.find(line, first + 1), std::string::npos) << key;
      }
      EXPECT_EQ(run.out.find("\nError Sound\n"), std::string::npos) << run.out;
    }
    for (const char* name : {"hostile.svg", "hostile.png", "hostile.pdf"}) {
      EXPECT_GT(std::filesystem::file_size(dir.path() / "out" / name), 0u) << name;
    }
  }
}

}  // namespace
}  // namespace pdtest
