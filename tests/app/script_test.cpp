// Headless input scripts and program flags.
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/script.h"

namespace {

TEST(Script, ReadsEveryCommandKind) {
  app::ScriptParse p = app::ParseScript(
      "# title, then the world\n"
      "at 2.0 tap \"StartBtn\"\n"
      "\n"
      "at 2.5 tap 540 1600\n"
      "at 10 back\n"
      "at 12 clock +3h\n"
      "at 12 clock -30m");
  // A failure ends the test here, before the indexing below could run past a short list.
  ASSERT_TRUE(p.ok()) << p.error;
  ASSERT_EQ(p.commands.size(), 5u);
  EXPECT_EQ(p.commands[0].kind, app::ScriptCommand::Kind::TapWidget);
  EXPECT_EQ(p.commands[0].widget, "StartBtn");
  EXPECT_DOUBLE_EQ(p.commands[0].at, 2.0);
  EXPECT_EQ(p.commands[1].kind, app::ScriptCommand::Kind::TapPoint);
  EXPECT_FLOAT_EQ(p.commands[1].y, 1600);
  EXPECT_EQ(p.commands[2].kind, app::ScriptCommand::Kind::Back);
  // Clock shifts are stored in signed seconds: +3h becomes 10800 and -30m becomes -1800.
  EXPECT_DOUBLE_EQ(p.commands[3].clockSeconds, 3 * 3600);
  EXPECT_DOUBLE_EQ(p.commands[4].clockSeconds, -1800);
  EXPECT_EQ(p.commands[4].line, 7);
}

TEST(Script, ErrorsNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Lines count from 1, and a good first line must not draw the blame for a bad second one.
  // Several values lie just past a limit, such as 1081 across, 1920.5 down, 86400.5 seconds and
  // 3651 days. A number like 1e30 fails earlier, as bad syntax, so it gets the general message and
  // not the one about the limit.
  const Case cases[] = {
      {"at 1 back\nat x back", "line 2: expected"},
      {"at 1 jump", "line 1: unknown command 'jump'"},
      {"at 1 tap \"Start", "line 1: unclosed quote"},
      {"at 1 clock 3h", "line 1: clock needs"},
      {"at 5 back\nat 2 back", "line 2: commands must come in time order"},
      {"at -1 back", "line 1: expected"},
      {"at 1 tap 5 x", "line 1: tap needs a widget name or two numbers"},
      {"at 1 tap 1081 5", "line 1: tap point outside"},
      {"at 1 tap 5 1920.5", "line 1: tap point outside"},
      {"at 1 back now", "line 1: back takes nothing"},
      // Numbers are plain decimals: no sign, exponent or words.
      {"at 1e3 back", "line 1: expected"},
      {"at inf back", "line 1: expected"},
      {"at nan back", "line 1: expected"},
      {"at +-1 back", "line 1: expected"},
      {"at ++1 back", "line 1: expected"},
      {"at + back", "line 1: expected"},
      {"at 1. back", "line 1: expected"},
      {"at 1 clock +-3h", "line 1: clock needs"},
      {"at 1 clock --3h", "line 1: clock needs"},
      {"at 1 clock +1e2d", "line 1: clock needs"},
      {"at 1 clock +3", "line 1: clock needs"},
      // Bounds: one day of run, ten years a shift, a hundred years in all.
      {"at 86400.5 back", "line 1: times go up to 86400 seconds"},
      {"at 1e30 back", "line 1: expected"},
      {"at 0.1 clock +3651d", "line 1: clock shift beyond 3650 days"},
      {"at 0.1 clock +100000000000d", "line 1: clock shift beyond"},
  };
  for (const Case& c : cases) {
    app::ScriptParse p = app::ParseScript(c.text);
    // Compares a part of the message only. A script that parses without error fails here too,
    // since the expected words are not found in an empty error.
    EXPECT_NE(p.error.find(c.error), std::string::npos) << c.text << " -> " << p.error;
  }
}

TEST(Script, ReadsTheWaitsChecksAndRelativeTimes) {
  app::ScriptParse p = app::ParseScript(
      "at 1 tap world -2.5 14\n"
      "at +0.5 until \"scene: 1\" within 30\n"
      "at +0 until widget \"GoBtn\" within 5\n"
      "at 3 expect \"toast: Not enough\"\n"
      "at 3 expect store Score0 = 5\n"
      "at 3 expect hero alive\n"
      "at 3 expect allies 2\n"
      "at +2 screenshot area.png\n");
  ASSERT_TRUE(p.ok()) << p.error;
  using K = app::ScriptCommand::Kind;
  // In the order of the script above; the size check that follows keeps the loop within the parsed
  // commands.
  const K kinds[] = {K::TapWorld, K::UntilJournal, K::UntilWidget, K::ExpectJournal, K::ExpectStore, K::ExpectHeroAlive,
                     K::ExpectAllies, K::Screenshot};
  ASSERT_EQ(p.commands.size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(p.commands[i].kind, kinds[i]) << i;
  EXPECT_FLOAT_EQ(p.commands[0].x, -2.5f);
  EXPECT_FLOAT_EQ(p.commands[0].y, 14);
  // A time written with a plus is marked as relative, even though it was given as a plain number
  // of seconds.
  EXPECT_TRUE(p.commands[1].relative);
  EXPECT_DOUBLE_EQ(p.commands[1].within, 30);
  // One field serves several kinds: it holds the journal text, the widget's name, the store key or
  // the screenshot's file. The expected value stays text, even for the number of allies.
  EXPECT_EQ(p.commands[1].widget, "scene: 1");
  EXPECT_EQ(p.commands[2].widget, "GoBtn");
  EXPECT_EQ(p.commands[4].widget, "Score0");
  EXPECT_EQ(p.commands[4].value, "5");
  EXPECT_EQ(p.commands[6].value, "2");
  EXPECT_EQ(p.commands[7].widget, "area.png");
  // The last fixed time is 3 and the screenshot comes 2 later, which makes 5. The waits of up to
  // 30 and 5 seconds add nothing, as they may be met at once.
  EXPECT_DOUBLE_EQ(app::EarliestEnd(p), 5);
  // A broken line of each new command names its line.
  const std::pair<const char*, const char*> broken[] = {
      {"at 1 tap world 3", "line 1: tap world needs two numbers"},
      {"at 1 tap world 3 z", "line 1: tap world needs two numbers"},
      {"at 1 tap world 1e9 0", "line 1: tap world needs two numbers"},
      {"at 1 tap world 200000 0", "line 1: tap world point beyond"},
      {"at 1 until \"x\"", "line 1: until needs: within"},
      {"at 1 until \"x\" within -3", "line 1: until needs: within"},
      {"at 1 until \"x\" within 90000", "line 1: a wait goes up to 86400"},
      {"at 1 until widget within 3", "line 1: until needs: within"},
      {"at 1 until widget", "line 1: until widget needs"},
      {"at 1 expect", "line 1: expect needs"},
      {"at 1 expect store gold 5", "line 1: expect store needs: KEY = VALUE"},
      {"at 1 expect hero dead", "line 1: expect needs"},
      {"at 1 expect allies", "line 1: expect allies needs a whole number"},
      {"at 1 expect allies 1.5", "line 1: expect allies needs a whole number"},
      {"at 1 expect allies 2000", "line 1: expect allies needs a whole number"},
      {"at 1 screenshot", "line 1: screenshot needs a file"},
      {"at 86000 back\nat +500 back", "line 2: the script runs past 86400 seconds"},
  };
  // The table keeps bad syntax apart from bad range: 1e9 is no valid number, while 200000 is one
  // but lies too far out. In its last row both times are within the limit, yet 86000 + 500 = 86500
  // passes 86400, so relative times are added up before the check.
  for (const auto& [text, error] : broken) {
    app::ScriptParse q = app::ParseScript(text);
    EXPECT_NE(q.error.find(error), std::string::npos) << text << " -> " << q.error;
  }
}

// The limits themselves are allowed; the clock may wander a hundred years
// from its start, back and forth, but no further.
TEST(Script, LimitsAreInclusiveAndTheClockTotalIsBounded) {
  // Every value sits exactly on its limit: the last second of the day, the far corner of the
  // screen and the largest single shift.
  app::ScriptParse edges = app::ParseScript("at 86400 tap 1080 1920\nat 86400 clock -3650d\nat 86400 clock +0.5s");
  ASSERT_TRUE(edges.ok()) << edges.error;
  EXPECT_DOUBLE_EQ(edges.commands[1].clockSeconds, -3650.0 * 86400);
  EXPECT_DOUBLE_EQ(edges.commands[2].clockSeconds, 0.5);
  std::string script;
  for (int i = 0; i < 10; ++i) script += "at 1 clock +3650d\nat 1 clock -1d\nat 1 clock +1d\n";
  EXPECT_TRUE(app::ParseScript(script).ok());
  app::ScriptParse beyond = app::ParseScript(script + "at 2 clock +1s\n");
  EXPECT_EQ(beyond.error, "line 31: the clock would move more than 36500 days from its start");
  std::string back;
  // Twenty shifts of -3650 days lead from +36500 to -36500, the limit on the other side; one
  // second more is refused.
  for (int i = 0; i < 20; ++i) back += "at 2 clock -3650d\n";
  EXPECT_TRUE(app::ParseScript(script + back).ok());
  EXPECT_FALSE(app::ParseScript(script + back + "at 2 clock -1s").ok());
}

TEST(Options, FlagsAndTheirErrors) {
  const char* good[] = {"game", "--headless", "--seconds", "12.5", "--lang", "en", "--seed", "42",
                        "--save-dir", "/tmp/x", "--screenshot", "a.png", "--at", "3", "--set", "ads.fill=never"};
  // The count includes the program's name, as in main, and must match the array, here and in the
  // calls below.
  app::ParsedOptions p = app::ParseOptions(16, good);
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_TRUE(p.options.headless);
  // These options are dereferenced, so the check above has to stop the test if parsing failed.
  EXPECT_DOUBLE_EQ(*p.options.seconds, 12.5);
  EXPECT_EQ(*p.options.language, 1);
  EXPECT_EQ(*p.options.seed, 42u);
  EXPECT_EQ(p.options.settingsArgs.size(), 2u);
  const char* bad[][3] = {{"game", "--lang", "fr"}, {"game", "--frames", "-3"}, {"game", "--bogus", "1"},
                          {"game", "--size", "10x10"}};
  for (auto& args : bad) EXPECT_FALSE(app::ParseOptions(3, args).ok()) << args[1];
  // A headless run lasts at most a day.
  const char* tooLong[][5] = {{"game", "--seconds", "86401", "", ""},
                              {"game", "--at", "1e30", "", ""},
                              {"game", "--frames", "5184001", "", ""},
                              {"game", "--frame-dt", "1", "--frames", "86401"},
                              {"game", "--seed", "4294967296", "", ""}};
  for (auto& args : tooLong) {
    // A row whose fourth entry is empty has three real arguments; the padding must not reach the
    // parser.
    int argc = args[3][0] != '\0' ? 5 : 3;
    EXPECT_FALSE(app::ParseOptions(argc, args).ok()) << args[1] << " " << args[2];
  }
  // 86400 frames of one second fill the day exactly, and a screenshot at its very end is still
  // allowed.
  const char* longest[] = {"game", "--frame-dt", "1", "--frames", "86400", "--at", "86400", "--screenshot", "a.png"};
  EXPECT_TRUE(app::ParseOptions(9, longest).ok());
  // --at names when the screenshot is taken: alone it is a mistake.
  const char* atAlone[] = {"game", "--at", "3"};
  EXPECT_EQ(app::ParseOptions(3, atAlone).error, "--at needs --screenshot FILE");
}

// An unknown flag is named without anything that could be a secret: not what
// follows an '=', not an argument that is not a short flag name.
TEST(Options, UnknownFlagsAreNamedWithoutTheirValues) {
  // A long value is tried after an equals sign, bare, and behind a single dash. The last begins
  // like a flag but must not be repeated either.
  const std::string key(64, 'c');
  struct Case {
    std::string argument;
    std::string shown;
  };
  const Case cases[] = {
      {"--set=save.key=" + key, "unknown flag: --set=... (see --help)"},
      {"--bogus", "unknown flag: --bogus (see --help)"},
      {key, "unknown flag: an argument that is not a flag (see --help)"},
      {"-" + key, "unknown flag: an argument that is not a flag (see --help)"},
  };
  for (const Case& c : cases) {
    const char* args[] = {"game", c.argument.c_str()};
    app::ParsedOptions p = app::ParseOptions(2, args);
    // The whole message is compared, so not even a piece of the value can slip in.
    EXPECT_EQ(p.error, c.shown) << c.argument;
  }
}

}  // namespace
