// User defaults: typed readings, shared domains, persistence, damaged files and the folder seam.
#include "host/kit/user_defaults.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "host/kit/log.h"
#include "host/kit/property_list.h"
#include "tests/support/defaults_home.h"
#include "tests/support/plist_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using kit::Date;
using kit::UserDefaults;
using kit::Value;

// The suite name used as the domain; its file on disk is domainFile(kSuite).
constexpr const char* kSuite = "com.zentak.Orvane";
constexpr std::int64_t kMaxInt = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinInt = std::numeric_limits<std::int64_t>::min();
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// For text, the number readers take the leading number and ignore the rest. The integer reader
// stops at the first non-digit ("3.9" gives 3, "1e400" gives 1) and saturates beyond int64. The
// bool reader is true for YES or true, otherwise it is true when the integer reading is nonzero ("
// -.5" gives 0, so false). Reals truncate toward zero, infinity saturates, and NaN reads as 0.
// Dates, arrays and data give no string and read as zero.
TEST(UserDefaultsReaders, ConvertStoredValuesAsThePlatformDoes) {
  struct Case {
    const char* name;
    Value stored;
    bool asBool;
    std::int64_t asInteger;
    // A NaN here means the reader must also return NaN.
    double asDouble;  // NaN: expect NaN
    std::optional<std::string> asString;
  };
  const Case cases[] = {
      {"digits", Value("42"), true, 42, 42.0, "42"},
      {"spaces, sign, trailing text", Value("  -17xyz"), true, -17, -17.0, "  -17xyz"},
      {"decimal text", Value("3.9"), true, 3, 3.9, "3.9"},
      {"exponent text", Value("2.5e3"), true, 2, 2500.0, "2.5e3"},
      {"leading point", Value(" -.5"), false, 0, -0.5, " -.5"},
      {"word", Value("abc"), false, 0, 0.0, "abc"},
      {"YES", Value("YES"), true, 0, 0.0, "YES"},
      {"true", Value("true"), true, 0, 0.0, "true"},
      {"no", Value("no"), false, 0, 0.0, "no"},
      {"zero text", Value("0"), false, 0, 0.0, "0"},
      {"leading zeros", Value("007"), true, 7, 7.0, "007"},
      {"integer text beyond int64", Value("99999999999999999999"), true, kMaxInt, 1e20,
       "99999999999999999999"},
      {"negative text beyond int64", Value("-99999999999999999999"), true, kMinInt, -1e20,
       "-99999999999999999999"},
      {"text beyond double", Value("1e400"), true, 1, kInf, "1e400"},
      {"text below double", Value("1e-400"), true, 1, 0.0, "1e-400"},
      {"integer", Value(7), true, 7, 7.0, "7"},
      {"zero", Value(0), false, 0, 0.0, "0"},
      {"real", Value(2.9), true, 2, 2.9, "2.9"},
      {"negative real truncates toward zero", Value(-2.9), true, -2, -2.9, "-2.9"},
      {"real beyond int64", Value(1e300), true, kMaxInt, 1e300, "1e+300"},
      {"real below int64", Value(-1e300), true, kMinInt, -1e300, "-1e+300"},
      {"infinity", Value(kInf), true, kMaxInt, kInf, "inf"},
      {"NaN", Value(kNaN), false, 0, kNaN, "nan"},
      {"bool true", Value(true), true, 1, 1.0, "1"},
      {"bool false", Value(false), false, 0, 0.0, "0"},
      {"date", Value(Date{5.0}), false, 0, 0.0, std::nullopt},
      {"array", Value(Value::Array{Value(1)}), false, 0, 0.0, std::nullopt},
      {"data", Value(Value::Data{1}), false, 0, 0.0, std::nullopt},
  };
  pdtest::DefaultsHome home;
  // One object, one key: each case overwrites "k", so every case reads only its own stored value.
  UserDefaults defaults(kSuite);
  for (const Case& c : cases) {
    ASSERT_TRUE(defaults.setObject(c.stored, "k")) << c.name;
    EXPECT_EQ(defaults.boolForKey("k"), c.asBool) << c.name;
    EXPECT_EQ(defaults.integerForKey("k"), c.asInteger) << c.name;
    EXPECT_EQ(defaults.stringForKey("k"), c.asString) << c.name;
    if (std::isnan(c.asDouble)) {  // NaN equals nothing, itself included
      EXPECT_TRUE(std::isnan(defaults.doubleForKey("k"))) << c.name;
      // continue also skips the objectForKey equality for the NaN case.
      continue;
    }
    EXPECT_EQ(defaults.doubleForKey("k"), c.asDouble) << c.name;
    // Reading through the typed readers never changes what is stored.
    EXPECT_EQ(defaults.objectForKey("k"), c.stored) << c.name;
  }
}

TEST(UserDefaultsReaders, AbsentKeyReadsAsNothing) {
  pdtest::DefaultsHome home;
  const UserDefaults defaults(kSuite);
  // objectForKey gives an empty result, and the other readers fall back to false, 0, 0.0 and no
  // string.
  EXPECT_FALSE(defaults.objectForKey("absent"));
  EXPECT_FALSE(defaults.boolForKey("absent"));
  EXPECT_EQ(defaults.integerForKey("absent"), 0);
  EXPECT_EQ(defaults.doubleForKey("absent"), 0.0);
  EXPECT_FALSE(defaults.stringForKey("absent"));
}

// Returns true and calls the callback only when the key exists, so a stored 0 can be told from an
// absent key, which integerForKey alone cannot do.
TEST(UserDefaultsReaders, ReadObjectForKeyTellsAbsentFromAStoredValue) {
  pdtest::DefaultsHome home;
  UserDefaults defaults(kSuite);
  defaults.setInteger(0, "zero");
  std::optional<Value> seen;
  EXPECT_TRUE(defaults.readObjectForKey("zero", [&](const Value& v) { seen = v; }));
  EXPECT_EQ(seen, Value(0));
  seen.reset();
  EXPECT_FALSE(defaults.readObjectForKey("absent", [&](const Value& v) { seen = v; }));
  EXPECT_FALSE(seen);
}

TEST(UserDefaultsWriters, TypedSettersStoreTheirOwnType) {
  pdtest::DefaultsHome home;
  UserDefaults defaults(kSuite);
  defaults.setBool(true, "b");
  defaults.setInteger(-56, "i");
  defaults.setDouble(2834.6456692913384, "d");
  // setBool stores Value(true), not Value(1); the size check shows no extra keys were created.
  EXPECT_EQ(defaults.objectForKey("b"), Value(true));
  EXPECT_EQ(defaults.objectForKey("i"), Value(-56));
  EXPECT_EQ(defaults.objectForKey("d"), Value(2834.6456692913384));
  EXPECT_EQ(defaults.dictionaryRepresentation().size(), 3u);
}

TEST(UserDefaultsWriters, NullOrRemoveDeletesTheKey) {
  pdtest::DefaultsHome home;
  UserDefaults defaults(kSuite);
  defaults.setInteger(1, "a");
  defaults.setInteger(2, "b");
  // Storing an empty Value deletes the key and still counts as success, the same as removeObject.
  EXPECT_TRUE(defaults.setObject(Value(), "a"));
  defaults.removeObject("b");
  EXPECT_TRUE(defaults.dictionaryRepresentation().empty());
}

TEST(UserDefaultsWriters, AValueNoPropertyListHoldsIsRefusedWithOneLogLine) {
  pdtest::DefaultsHome home;
  UserDefaults defaults(kSuite);
  defaults.setInteger(3, "k");
  kit::LogCapture log;
  // An array holding an empty Value cannot be stored: setObject returns false, keeps the earlier
  // 3, and logs once.
  EXPECT_FALSE(defaults.setObject(Value(Value::Array{Value(1), Value()}), "k"));
  EXPECT_EQ(defaults.objectForKey("k"), Value(3));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(defaults.synchronize());  // the domain can still be saved
}

// Two objects on one suite share one store, so a write through one is visible through the other at
// once, without synchronize.
TEST(UserDefaultsDomains, ObjectsOnOneDomainSeeEachOthersWritesAtOnce) {
  pdtest::DefaultsHome home;
  UserDefaults first(kSuite);
  UserDefaults second(kSuite);
  first.setDouble(70.0, "ZTK-BV-Poligono_Regolare-Quota");
  EXPECT_EQ(second.doubleForKey("ZTK-BV-Poligono_Regolare-Quota"), 70.0);
  second.removeObject("ZTK-BV-Poligono_Regolare-Quota");
  EXPECT_FALSE(first.objectForKey("ZTK-BV-Poligono_Regolare-Quota"));

  // A different suite has its own store.
  UserDefaults other("com.zentak.Other");
  other.setBool(true, "x");
  EXPECT_FALSE(first.objectForKey("x"));
}

TEST(UserDefaultsDomains, StandardIsTheHostApplicationsDomain) {
  pdtest::DefaultsHome home;
  UserDefaults& standard = UserDefaults::standard();
  EXPECT_EQ(standard.domainName(), "com.zentak.pdhost");
  // An empty suite name maps to the host's own domain, like standard().
  EXPECT_EQ(UserDefaults("").domainName(), "com.zentak.pdhost");
  // The half second in the date must survive the write to the file exactly, since it is compared
  // with ==.
  const Date checked{1715000000.5};
  standard.setObject(Value(checked), "com.zentak.Orvane.LastSuccessfulUpdateCheck");
  ASSERT_TRUE(standard.synchronize());
  const auto file = kit::readPropertyListFile(home.domainFile("com.zentak.pdhost"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->find("com.zentak.Orvane.LastSuccessfulUpdateCheck")->date(), checked);
}

// Pins path traversal: a suite name must never place a file outside the defaults folder.
TEST(UserDefaultsDomains, ANameThatIsNoFileNameIsNeverSaved) {
  pdtest::DefaultsHome home;
  kit::LogCapture log;
  // The value still works in memory, and flushAllDefaults still reports success, but no file is
  // written for this name and one line is logged.
  UserDefaults escaping("../escaped");
  escaping.setInteger(1, "k");
  EXPECT_EQ(escaping.integerForKey("k"), 1);
  EXPECT_TRUE(kit::flushAllDefaults());
  EXPECT_FALSE(std::filesystem::exists(home.path().parent_path() / "escaped.plist"));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(UserDefaultsPersistence, SettingsOfEveryKindSurviveAReload) {
  pdtest::DefaultsHome home;
  const Value point(Value::Dictionary{{"v", Value(141.73228346456693)}, {"h", Value(-3.5)}});
  {
    UserDefaults defaults(kSuite);
    defaults.setBool(false, "ZTK-BV-VisibleGuide");
    defaults.setInteger(-56, "ZTK-BV-Poligono_Regolare-NumLati");
    defaults.setDouble(0.1, "ZTK-BV-BaseLineTransparence");
    defaults.setObject(point, "ZTK-BV-BasePt");
    defaults.setObject(Value("1.2.3"), "text");
  }
  // Taken before the folder reset, so it is what the in-memory store held.
  const Value::Dictionary before = UserDefaults(kSuite).dictionaryRepresentation();
  // Equal contents after this reload show that the pending writes reached disk before the stores
  // were dropped.
  kit::setDefaultsFolder(home.path().string());  // drops the stores: everything loads from disk
  const UserDefaults reloaded(kSuite);
  EXPECT_EQ(reloaded.dictionaryRepresentation(), before);
  EXPECT_EQ(reloaded.objectForKey("ZTK-BV-BasePt"), point);
  EXPECT_EQ(reloaded.integerForKey("ZTK-BV-Poligono_Regolare-NumLati"), -56);
}

// A second process must see what the first wrote once it has exited, however it exits normally.
TEST(UserDefaultsPersistence, AnotherProcessSeesTheWritesAfterTheWriterExits) {
  // _exit skips atexit handlers, so only the explicit flush saves anything. std::exit runs them,
  // so pending writes must be saved on the way out.
  enum class Exit { FlushThenImmediateExit, PlainExit };
  for (Exit how : {Exit::FlushThenImmediateExit, Exit::PlainExit}) {
    pdtest::DefaultsHome home;
    // Both branches of the child end in an exit call, so the child never goes on to run the rest
    // of the test binary.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      UserDefaults defaults(kSuite);
      defaults.setDouble(283.46456692913387, "ZTK-BV-Linea_Parallela_Orizzontale-Distanza");
      defaults.setObject(Value("YES"), "flag");
      if (how == Exit::FlushThenImmediateExit) {
        _exit(kit::flushAllDefaults() ? 0 : 1);
      }
      std::exit(0);  // the pending writes go out on the way
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A failed flush makes the child exit with 1, which fails this check.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const UserDefaults reader(kSuite);
    EXPECT_EQ(reader.doubleForKey("ZTK-BV-Linea_Parallela_Orizzontale-Distanza"),
              283.46456692913387);
    EXPECT_TRUE(reader.boolForKey("flag"));
  }
}

// Pins lost writes: a change made just before the folder moves belongs to the old folder.
TEST(UserDefaultsPersistence, PendingWritesGoToTheFolderTheyWereMadeIn) {
  pdtest::DefaultsHome first;
  // The object is created under the first folder and kept across the change of folder.
  UserDefaults defaults(kSuite);
  defaults.setInteger(4, "ZTK-BV-Rettangolo_Fisso-Ancoraggio");
  {
    pdtest::DefaultsHome second;
    // Under the second folder the object reads that folder's domain, which is empty.
    EXPECT_FALSE(defaults.objectForKey("ZTK-BV-Rettangolo_Fisso-Ancoraggio"));
    defaults.setInteger(9, "elsewhere");
  }
  // Read after the second folder is gone. It holds only the 4, so the pending write was saved to
  // the first folder when the folder changed, and the 9 never reached it.
  const auto saved = kit::readPropertyListFile(first.domainFile(kSuite));
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, Value(Value::Dictionary{{"ZTK-BV-Rettangolo_Fisso-Ancoraggio", Value(4)}}));
  // The first folder is in use again once second is destroyed, as these reads show.
  EXPECT_EQ(defaults.integerForKey("ZTK-BV-Rettangolo_Fisso-Ancoraggio"), 4);
  EXPECT_FALSE(defaults.objectForKey("elsewhere"));
}

TEST(UserDefaultsDamage, ADamagedFileIsMovedAsideAndTheDomainStartsEmpty) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"text", "this is not a property list"},
      {"empty file", ""},
      {"not a dictionary",
       *kit::writePropertyList(Value(Value::Array{Value(1)}), kit::PropertyListFormat::Xml)},
      // Pins a crash at every start: libplist overflowed its stack on these.
      {"100000 nested arrays, binary", pdtest::deepBinary(100000)},
      {"200000 nested arrays, xml", pdtest::deepXml(200000)},
  };
  // A fresh home for each case, so every case starts without an earlier damaged copy and gets
  // suffix -1.
  for (const Case& c : cases) {
    pdtest::DefaultsHome home;
    const auto file = home.domainFile(kSuite);
    // The folder must exist before the damaged file is written into it.
    std::filesystem::create_directories(home.path());
    // Binary mode writes the bytes exactly as given, including the deep binary list.
    std::ofstream(file, std::ios::binary) << c.bytes;
    kit::LogCapture log;
    UserDefaults defaults(kSuite);
    EXPECT_TRUE(defaults.dictionaryRepresentation().empty()) << c.name;
    ASSERT_EQ(log.lines().size(), 1u) << c.name;
    EXPECT_NE(log.lines()[0].find("damaged"), std::string::npos) << c.name;

    const auto aside = home.path() / (std::string(kSuite) + ".plist.damaged-1");
    EXPECT_EQ(pdtest::fileText(aside), c.bytes) << c.name;
    defaults.setBool(true, "fresh");
    // The new save makes a fresh file under the domain's own name.
    ASSERT_TRUE(defaults.synchronize()) << c.name;
    EXPECT_EQ(pdtest::fileText(aside), c.bytes) << c.name;  // the damaged copy is never overwritten
    EXPECT_EQ(kit::readPropertyListFile(file), Value(Value::Dictionary{{"fresh", Value(true)}}));
  }
}

// With -1 already taken, the new damaged file goes to -2, and the older copy is left as it was.
TEST(UserDefaultsDamage, AnEarlierDamagedCopyIsKept) {
  pdtest::DefaultsHome home;
  std::filesystem::create_directories(home.path());
  const auto first = home.path() / (std::string(kSuite) + ".plist.damaged-1");
  std::ofstream(first) << "older damage";
  std::ofstream(home.domainFile(kSuite)) << "newer damage";
  kit::LogCapture log;
  EXPECT_TRUE(UserDefaults(kSuite).dictionaryRepresentation().empty());
  EXPECT_EQ(pdtest::fileText(first), "older damage");
  EXPECT_EQ(pdtest::fileText(home.path() / (std::string(kSuite) + ".plist.damaged-2")),
            "newer damage");
}

// Pins temporary files piling up: writes killed midway leave them; loading the domain clears
// those that no live writer holds, and only those of this domain.
TEST(UserDefaultsFiles, StaleTemporaryFilesAreRemovedWhenTheDomainLoads) {
  pdtest::DefaultsHome home;
  std::filesystem::create_directories(home.path());
  const std::string file = std::string(kSuite) + ".plist";
  // Both the stale and the held file have six letters and digits after .tmp-. The held one is kept
  // only because it is locked.
  const auto stale = home.path() / (file + ".tmp-a1B2c3");
  // The held one differs only in being locked below.
  const auto held = home.path() / (file + ".tmp-Zz9Yy8");
  const std::filesystem::path kept[] = {
      home.path() / "com.zentak.Other.plist.tmp-a1B2c3",  // another domain's
      home.path() / (file + ".tmp-sevenXX"),              // no name a write makes
      home.path() / (file + ".damaged-1"),
  };
  for (const auto& path : {stale, held, kept[0], kept[1], kept[2]}) {
    std::ofstream(path) << "half a write";
  }
  // O_CLOEXEC keeps the descriptor out of any process this test might start.
  const int writer = ::open(held.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  // Loading must treat a file under an exclusive flock as in use and leave it alone.
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);  // as a live write holds its file

  UserDefaults defaults(kSuite);
  EXPECT_TRUE(defaults.dictionaryRepresentation().empty());
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(held));
  for (const auto& path : kept) {
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
  ::close(writer);
}

// Pins a user's linked settings turned into a plain file: the write goes to the link's target.
TEST(UserDefaultsFiles, ASettingsFileThatIsALinkStaysALink) {
  pdtest::DefaultsHome home;
  pdtest::TempDir elsewhere;
  std::filesystem::create_directories(home.path());
  const auto target = elsewhere.path() / "synced" / "orvane.plist";
  std::filesystem::create_directories(target.parent_path());
  ASSERT_TRUE(kit::writePropertyListFile(target, Value(Value::Dictionary{{"old", Value(1)}}),
                                         kit::PropertyListFormat::Xml));
  const auto link = home.domainFile(kSuite);
  // The path is made relative to home.path() because a relative link resolves from the folder that
  // holds the link.
  std::filesystem::create_symlink(std::filesystem::relative(target, home.path()), link);

  UserDefaults defaults(kSuite);
  // Loading reads through the link to the target's contents.
  EXPECT_EQ(defaults.integerForKey("old"), 1);
  defaults.setInteger(2, "new");
  ASSERT_TRUE(defaults.synchronize());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(kit::readPropertyListFile(target),
            Value(Value::Dictionary{{"old", Value(1)}, {"new", Value(2)}}));
  // The target's folder holds only the target, so the save left no temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left beside the target
}

// Pins a damaged settings file that is a link: the link itself was renamed aside, so the user's
// link was lost and the damaged file it named stayed in place.
TEST(UserDefaultsDamage, ADamagedFileBehindALinkIsMovedAsideAndTheLinkKept) {
  pdtest::DefaultsHome home;
  pdtest::TempDir elsewhere;
  std::filesystem::create_directories(home.path());
  const auto target = elsewhere.path() / "synced" / "orvane.plist";
  std::filesystem::create_directories(target.parent_path());
  std::ofstream(target) << "damaged through the link";
  const auto link = home.domainFile(kSuite);
  const auto pointsTo = std::filesystem::relative(target, home.path());
  std::filesystem::create_symlink(pointsTo, link);

  kit::LogCapture log;
  UserDefaults defaults(kSuite);
  EXPECT_TRUE(defaults.dictionaryRepresentation().empty());
  ASSERT_EQ(log.lines().size(), 1u);
  // The damaged copy goes beside the link's target, not beside the link, and the log line names
  // that path.
  const auto aside = elsewhere.path() / "synced" / "orvane.plist.damaged-1";
  EXPECT_NE(log.lines()[0].find(aside.string()), std::string::npos) << log.lines()[0];
  EXPECT_EQ(pdtest::fileText(aside), "damaged through the link");
  ASSERT_TRUE(std::filesystem::is_symlink(link));
  // The link keeps the exact relative path it was made with.
  EXPECT_EQ(std::filesystem::read_symlink(link), pointsTo);

  defaults.setInteger(3, "fresh");
  ASSERT_TRUE(defaults.synchronize());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // The fresh save goes through the link to the target.
  EXPECT_EQ(kit::readPropertyListFile(target), Value(Value::Dictionary{{"fresh", Value(3)}}));
  EXPECT_EQ(pdtest::fileText(aside), "damaged through the link");
}

// A link whose end is no regular file (here a folder) is left as it is, with one log line; the
// domain lives in memory only.
TEST(UserDefaultsDamage, ALinkToNoRegularFileIsLeftAlone) {
  pdtest::DefaultsHome home;
  pdtest::TempDir elsewhere;
  std::filesystem::create_directories(home.path());
  const auto folder = elsewhere.path() / "a folder";
  std::filesystem::create_directories(folder);
  const auto link = home.domainFile(kSuite);
  std::filesystem::create_symlink(folder, link);

  kit::LogCapture log;
  UserDefaults defaults(kSuite);
  EXPECT_TRUE(defaults.dictionaryRepresentation().empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("leaving it untouched"), std::string::npos) << log.lines()[0];
  defaults.setInteger(3, "kept in memory");
  // synchronize still reports success, though the domain lives in memory only.
  EXPECT_TRUE(defaults.synchronize());
  EXPECT_EQ(std::filesystem::read_symlink(link), folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()),
                          std::filesystem::directory_iterator()),
            1);  // nothing renamed beside it
}

// The folder set through setDefaultsFolder comes first, then PDHOST_HOME, then XDG_CONFIG_HOME
// plus pdhost, then HOME plus .config/pdhost. Empty variables count as unset.
TEST(UserDefaultsFolder, TheSeamThenTheEnvironmentChooseTheFolder) {
  struct Case {
    const char* name;
    const char* pdhostHome;
    const char* xdgConfigHome;
    const char* home;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"PDHOST_HOME first", "/p/home", "/x/config", "/h", "/p/home"},
      {"then XDG_CONFIG_HOME", nullptr, "/x/config", "/h", "/x/config/pdhost"},
      {"then the home folder", nullptr, nullptr, "/h", "/h/.config/pdhost"},
      {"empty values count as unset", "", "", "/h", "/h/.config/pdhost"},
  };
  const char* names[] = {"PDHOST_HOME", "XDG_CONFIG_HOME", "HOME"};
  // The environment is saved here and restored after the cases, so later tests see it unchanged.
  std::optional<std::string> saved[3];
  for (int i = 0; i < 3; ++i) {
    if (const char* value = std::getenv(names[i])) {
      saved[i] = value;
    }
  }
  // Passing an empty folder clears the setting so the environment decides; the previous setting is
  // returned for restoring.
  const std::string previousSetting = kit::setDefaultsFolder("");
  for (const Case& c : cases) {
    const char* values[] = {c.pdhostHome, c.xdgConfigHome, c.home};
    for (int i = 0; i < 3; ++i) {
      // The conditional expression picks setenv or unsetenv as a single statement.
      values[i] != nullptr ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
    }
    EXPECT_EQ(kit::defaultsFolder(), c.expected) << c.name;
  }
  for (int i = 0; i < 3; ++i) {
    saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
  }
  kit::setDefaultsFolder(previousSetting);
  pdtest::DefaultsHome home;
  // Once a folder is set again, it wins over the environment.
  EXPECT_EQ(kit::defaultsFolder(), home.path());
}

TEST(UserDefaultsThreads, ConcurrentWritersOnOneDomainLoseNothing) {
  pdtest::DefaultsHome home;
  constexpr int kThreads = 4;
  constexpr int kKeys = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value, so each thread keeps its own index while the loop goes on.
    threads.emplace_back([t] {
      UserDefaults defaults(kSuite);
      for (int k = 0; k < kKeys; ++k) {
        // Keys are unique per thread and per index, so all 800 must survive: 4 threads × 200 keys.
        const std::string key = std::to_string(t) + "-" + std::to_string(k);
        defaults.setInteger(k, key);
        // Within one thread, a read right after a write must see that write.
        EXPECT_EQ(defaults.integerForKey(key), k);
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(UserDefaults(kSuite).dictionaryRepresentation().size(),
            static_cast<std::size_t>(kThreads * kKeys));
  EXPECT_TRUE(kit::flushAllDefaults());
}

}  // namespace
