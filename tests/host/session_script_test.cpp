// Session scripts: splitting lines into words, and the player's errors naming the file and line.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "host/app/arguments.h"
#include "host/app/command_registry.h"
#include "host/app/player.h"
#include "host/app/script.h"
#include "host/app/session.h"
#include "tests/support/temp_dir.h"

namespace pdhost {
namespace {

// Commands only this test binary knows: one that records its words, one that fails in every
// way a command or a plug-in can.
std::vector<std::vector<std::string>> recorded;

// A namespace-scope registration exists before any test runs, so the player can look up
// test-record by name; its handler appends the words to recorded, which the player tests clear
// first.
const CommandRegistration recordCommand{{
    "test-record",
    "test-record WORDS...",
    "Records its words for the test.",
    [](Session&, const Arguments& args) { recorded.push_back(args.words()); },
}};

// Each kind reaches a different failure path: a ScriptError, a std::runtime_error, and a thrown
// int that is no exception class at all.
const CommandRegistration failCommand{{
    "test-fail",
    "test-fail script|runtime|other",
    "Throws for the test.",
    [](Session&, const Arguments& args) {
      // A word outside the list makes choice throw, which is how the test-fail nothing case gets
      // its bad argument message.
      const std::string& kind = args.choice(0, {"script", "runtime", "other"});
      if (kind == "script") {
        throw ScriptError("refused");
      }
      if (kind == "runtime") {
        throw std::runtime_error("broke");
      }
      throw 42;
    },
}};

struct SplitCase {
  const char* line;
  std::vector<std::string> words;
};

// With this overload, gtest names a failing case by its line text instead of dumping the struct's
// bytes; the overload is found because it sits in the struct's namespace.
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::string(c.line));
}

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesTheWords) {
  EXPECT_EQ(splitScriptLine(GetParam().line), GetParam().words);
}

// Blank and #-only lines give no words. A # ends the line even with no space before it, but not
// inside quotes. Inside quotes, a backslash escapes a quote or another backslash; any other
// backslash is kept, as in C:\path. A trailing \r is dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"   \t ", {}}, SplitCase{"# only a comment", {}},
                    SplitCase{"press 10 20", {"press", "10", "20"}},
                    SplitCase{"  move\t-1.5   2e3  ", {"move", "-1.5", "2e3"}},
                    SplitCase{"click 1 2 # comment", {"click", "1", "2"}},
                    SplitCase{"click 1 2#comment", {"click", "1", "2"}},
                    SplitCase{R"(tool "B&V Fixed Rectangle")", {"tool", "B&V Fixed Rectangle"}},
                    SplitCase{R"(echo "a # b")", {"echo", "a # b"}},
                    SplitCase{R"(echo "say \"hi\"")", {"echo", "say \"hi\""}},
                    SplitCase{R"(echo "back\\slash")", {"echo", "back\\slash"}},
                    SplitCase{R"(echo "C:\path")", {"echo", "C:\\path"}},
                    SplitCase{R"(echo "")", {"echo", ""}}, SplitCase{"crlf 1\r", {"crlf", "1"}}));

TEST(SplitTest, RejectsBrokenQuotes) {
  // An unclosed quote, text glued to either side of a quoted word, and a backslash that escapes
  // the closing quote each throw ScriptError.
  for (const char* line : {R"(echo "open)", R"(echo "a"b)", R"(echo a"b")", R"(echo "x\")"}) {
    EXPECT_THROW(splitScriptLine(line), ScriptError) << line;
  }
}

TEST(ParseScriptTest, KeepsLineNumbersAcrossBlankAndCommentLines) {
  // Blank and comment lines yield no ScriptLine but still count, so numbers stay 1-based text
  // lines: drawing is 3 and save is 5.
  const std::vector<ScriptLine> lines = parseScript("# plan\n\ndrawing\n  # x\nsave a.svg\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[1].number, 5);
  EXPECT_EQ(lines[1].words, (std::vector<std::string>{"save", "a.svg"}));
}

TEST(ParseScriptTest, NamesTheLineOfASyntaxError) {
  try {
    parseScript("echo ok\n\necho \"never closed\n");
    FAIL() << "no error";
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.line(), 3);
  }
}

TEST(ArgumentsTest, ParsesWholeFiniteNumbersOnly) {
  // Only a whole finite number is accepted. A sign and an exponent are allowed. An empty string,
  // trailing text, a comma decimal, nan, inf, an overflowing 1e999, a doubled sign and a leading
  // space all give nullopt.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"12", 12.0}, {"-0.5", -0.5}, {"+3", 3.0}, {"1e3", 1000.0}, {"", {}},    {"12abc", {}},
      {"1,5", {}},  {"nan", {}},    {"inf", {}}, {"1e999", {}},   {"--1", {}}, {" 1", {}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(parseNumber(text), expected) << text;
  }
}

TEST(ArgumentsTest, ReportsCountsAndChoices) {
  // With the words mm and x, a count range of 1..2 accepts two words but a count of 3 does not. x
  // is no number, index 2 is past the end, and x is not among the choices.
  const Arguments args({"mm", "x"});
  EXPECT_NO_THROW(args.expectCount(1, 2));
  EXPECT_THROW(args.expectCount(3), ScriptError);
  EXPECT_THROW(args.number(1), ScriptError);
  EXPECT_THROW(args.word(2), ScriptError);
  EXPECT_EQ(args.choice(0, {"cm", "mm"}), "mm");
  EXPECT_THROW(args.choice(1, {"cm", "mm"}), ScriptError);
}

struct PlayCase {
  const char* script;
  int failingLine;  // 0: the script plays to the end
  const char* messagePart;
};

void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << testing::PrintToString(std::string(c.script));
}

class PlayerTest : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayerTest, StopsAtTheFirstBadLineNamingIt) {
  recorded.clear();
  std::ostringstream out;
  std::ostringstream errors;
  Session session(out);
  // The file name passed here, plan.session, is what the error prefix names.
  const bool played = playScriptText(session, GetParam().script, "plan.session", errors);
  if (GetParam().failingLine == 0) {
    EXPECT_TRUE(played) << errors.str();
    EXPECT_EQ(errors.str(), "");
    return;
  }
  EXPECT_FALSE(played);
  // rfind(prefix, 0) == 0 checks that the message starts with pdhost: plan.session:N: for the
  // expected line N.
  const std::string prefix =
      "pdhost: plan.session:" + std::to_string(GetParam().failingLine) + ": ";
  EXPECT_EQ(errors.str().rfind(prefix, 0), 0u) << errors.str();
  EXPECT_NE(errors.str().find(GetParam().messagePart), std::string::npos) << errors.str();
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PlayerTest,
    testing::Values(PlayCase{"test-record a\n# c\n\ntest-record \"b c\"\n", 0, ""},
                    PlayCase{"test-record a\nno-such-command 1\n", 2, "unknown command"},
                    PlayCase{"test-record a\ntest-record \"open\n", 2, "unterminated"},
                    PlayCase{"test-record a\n\ntest-fail script\n", 3, "refused"},
                    PlayCase{"test-fail runtime\n", 1, "broke"},
                    PlayCase{"\ntest-fail other\n", 2, "unknown exception"},
                    PlayCase{"test-fail nothing\n", 1, "bad argument"},
                    // Pins a first line lost to the byte-order mark some editors write.
                    PlayCase{"\xEF\xBB\xBFtest-record a\n", 0, ""},
                    PlayCase{"\xEF\xBB\xBF\xEF\xBB\xBFtest-record a\n", 1, "unknown command"}));

// Pins a 1 MB word and raw NUL bytes echoed into an error message.
TEST(PlayerTest, ErrorMessagesQuoteAShortEscapedExcerptOfTheInput) {
  // huge is 1 << 20 = 1048576 letters. withNul is built with an explicit length of 10 so that the
  // NUL and \x01 are kept rather than cut off at the NUL.
  const std::string huge(1 << 20, 'w');
  const std::string withNul = std::string("tool\0name\x01", 10);
  struct Case {
    std::string script;
    std::string quoted;  // what the message quotes
  };
  // The bad input is either the command word itself or test-fail's argument. The excerpt keeps the
  // first 200 characters followed by "...", writes control bytes as \xNN, and replaces each
  // invalid byte with U+FFFD.
  const Case cases[] = {
      {huge + "\n", "\"" + std::string(200, 'w') + "...\""},
      {withNul + "\n", "\"tool\\x00name\\x01\""},
      {"test-fail " + huge + "\n", "\"" + std::string(200, 'w') + "...\""},
      {"test-fail \"" + withNul + "\"\n", "\"tool\\x00name\\x01\""},
      {"test-fail \"" + std::string(300, '\xFF') + "\"\n", "\"" +
                                                               [] {
                                                                 // 300 bytes of 0xFF are not valid UTF-8; each
                                                                 // becomes U+FFFD, and only the first 200 appear
                                                                 // before the ellipsis.
                                                                 std::string replaced;
                                                                 for (int i = 0; i < 200; ++i) {
                                                                   replaced += "\uFFFD";
                                                                 }
                                                                 return replaced;
                                                               }() +
                                                               "...\""},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::ostringstream errors;
    Session session(out);
    EXPECT_FALSE(playScriptText(session, c.script, "s", errors));
    const std::string message = errors.str();
    EXPECT_NE(message.find(c.quoted), std::string::npos) << message.substr(0, 400);
    // Even for a 1 MB input the message stays under 1000 bytes, holds no NUL, and has exactly one
    // newline, at its end.
    EXPECT_LT(message.size(), 1000u);
    EXPECT_EQ(message.find('\0'), std::string::npos);
    EXPECT_EQ(message.find('\n'), message.size() - 1);
  }
}

TEST(PlayerTest, ChecksEveryCommandNameBeforeRunningAnyLine) {
  recorded.clear();
  std::ostringstream out;
  std::ostringstream errors;
  Session session(out);
  EXPECT_FALSE(playScriptText(session, "test-record a\ntest-recrod b\n", "s", errors));
  EXPECT_TRUE(recorded.empty());
}

TEST(PlayerTest, RunsLinesInOrderWithTheirWords) {
  recorded.clear();
  std::ostringstream out;
  std::ostringstream errors;
  Session session(out);
  // A line with only the command name records an empty word list.
  ASSERT_TRUE(playScriptText(session, "test-record a \"b c\"\ntest-record\n", "s", errors));
  EXPECT_EQ(recorded, (std::vector<std::vector<std::string>>{{"a", "b c"}, {}}));
}

TEST(PlayerTest, AnUnreadableFileIsAnError) {
  pdtest::TempDir dir;
  std::ostringstream out;
  std::ostringstream errors;
  Session session(out);
  // The file is never created, and the error must name its path.
  EXPECT_FALSE(playScriptFile(session, dir.path() / "missing.session", errors));
  EXPECT_NE(errors.str().find("missing.session"), std::string::npos);
}

TEST(PlayerTest, AnEmptyFilePlays) {
  pdtest::TempDir dir;
  std::ostringstream out;
  std::ostringstream errors;
  Session session(out);
  // An empty file has no lines, so it plays successfully.
  EXPECT_TRUE(playScriptFile(session, dir.write("empty.session", ""), errors)) << errors.str();
}

}  // namespace
}  // namespace pdhost
