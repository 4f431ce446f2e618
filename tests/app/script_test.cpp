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
  ASSERT_TRUE(p.ok()) << p.error;
  ASSERT_EQ(p.commands.size(), 5u);
  EXPECT_EQ(p.commands[0].kind, app::ScriptCommand::Kind::TapWidget);
  EXPECT_EQ(p.commands[0].widget, "StartBtn");
  EXPECT_DOUBLE_EQ(p.commands[0].at, 2.0);
  EXPECT_EQ(p.commands[1].kind, app::ScriptCommand::Kind::TapPoint);
  EXPECT_FLOAT_EQ(p.commands[1].y, 1600);
  EXPECT_EQ(p.commands[2].kind, app::ScriptCommand::Kind::Back);
  EXPECT_DOUBLE_EQ(p.commands[3].clockSeconds, 3 * 3600);
  EXPECT_DOUBLE_EQ(p.commands[4].clockSeconds, -1800);
  EXPECT_EQ(p.commands[4].line, 7);
}

TEST(Script, ErrorsNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"at 1 back\nat x back", "line 2: expected"},
      {"at 1 jump", "line 1: unknown command 'jump'"},
      {"at 1 tap \"Start", "line 1: unclosed quote"},
      {"at 1 clock 3h", "line 1: clock needs"},
      {"at 5 back\nat 2 back", "line 2: commands must come in time order"},
      {"at -1 back", "line 1: expected"},
      {"at 1 tap 5 x", "line 1: tap needs two numbers"},
  };
  for (const Case& c : cases) {
    app::ScriptParse p = app::ParseScript(c.text);
    EXPECT_NE(p.error.find(c.error), std::string::npos) << c.text << " -> " << p.error;
  }
}

TEST(Options, FlagsAndTheirErrors) {
  const char* good[] = {"game", "--headless", "--seconds", "12.5", "--lang", "en", "--seed", "42",
                        "--save-dir", "/tmp/x", "--screenshot", "a.png", "--at", "3", "--set", "ads.fill=never"};
  app::ParsedOptions p = app::ParseOptions(16, good);
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_TRUE(p.options.headless);
  EXPECT_DOUBLE_EQ(*p.options.seconds, 12.5);
  EXPECT_EQ(*p.options.language, 1);
  EXPECT_EQ(*p.options.seed, 42u);
  EXPECT_EQ(p.options.settingsArgs.size(), 2u);
  const char* bad[][3] = {{"game", "--lang", "fr"}, {"game", "--frames", "-3"}, {"game", "--bogus", "1"},
                          {"game", "--size", "10x10"}};
  for (auto& args : bad) EXPECT_FALSE(app::ParseOptions(3, args).ok()) << args[1];
}

}  // namespace
