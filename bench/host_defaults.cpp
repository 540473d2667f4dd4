// Typed reads of present keys from a user-defaults domain the size of the suite's: the tools make
// several on every mouse move.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/scratch_folder.h"
#include "host/kit/user_defaults.h"

namespace {

// About as many keys as Brevand and Ostrana keep together in the shared domain.
kit::UserDefaults& filledDomain() {
  static pdbench::ScratchFolder folder;
  static kit::UserDefaults* defaults = [] {
    auto* made = new kit::UserDefaults("com.zentak.Orvane");
    for (int i = 0; i < 150; ++i) {
      made->setDouble(i * 1.5, "ZTK-BV-Tool_Number_" + std::to_string(i) + "-Quota");
    }
    made->setInteger(4, "ZTK-BV-Rettangolo_Arrotondato_Fisso-Ancoraggio");
    made->setDouble(2834.6456692913384, "ZTK-BV-Rettangolo_Arrotondato_Fisso-Larghezza");
    made->setBool(true, "ZTK-BV-VisibleGuide");
    made->setObject(kit::Value(kit::Value::Dictionary{{"v", kit::Value(141.73228346456693)},
                                                      {"h", kit::Value(141.73228346456693)}}),
                    "ZTK-BV-BasePt");
    return made;
  }();
  return *defaults;
}

void BM_integerForKey(benchmark::State& state) {
  kit::UserDefaults& defaults = filledDomain();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        defaults.integerForKey("ZTK-BV-Rettangolo_Arrotondato_Fisso-Ancoraggio"));
  }
}
BENCHMARK(BM_integerForKey);

void BM_doubleForKey(benchmark::State& state) {
  kit::UserDefaults& defaults = filledDomain();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        defaults.doubleForKey("ZTK-BV-Rettangolo_Arrotondato_Fisso-Larghezza"));
  }
}
BENCHMARK(BM_doubleForKey);

void BM_boolForKey(benchmark::State& state) {
  kit::UserDefaults& defaults = filledDomain();
  for (auto _ : state) {
    benchmark::DoNotOptimize(defaults.boolForKey("ZTK-BV-VisibleGuide"));
  }
}
BENCHMARK(BM_boolForKey);

// The point getters read a whole dictionary.
void BM_objectForKeyPoint(benchmark::State& state) {
  kit::UserDefaults& defaults = filledDomain();
  for (auto _ : state) {
    benchmark::DoNotOptimize(defaults.objectForKey("ZTK-BV-BasePt"));
  }
}
BENCHMARK(BM_objectForKeyPoint);

}  // namespace
