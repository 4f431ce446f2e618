/*
 * Feeds tagged strings to the rich text parser and checks the stripped text, the coloured runs and
 * the colour values, then reads the same kind of string through a Text component. Malformed or
 * unknown tags are expected to survive as ordinary characters, so player-visible text isn't lost.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include "platform/ui/text.h"

namespace engine {
namespace {

// The named green is half intensity, unlike the hex value #00FF00 used further down.
const Color kGreen{0, 128 / 255.0f, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 1, 0, 1};

TEST(RichTextTest, PlainTextDropsColourTagsOnly) {
  struct Case {
    const char* raw;
    const char* plain;
  } cases[] = {
      {"<color=green>+10</color> gold", "+10 gold"},
      {"<color=yellow>-1,234</color>", "-1,234"},
      {"a<color=red>b<color=green>c</color>d</color>e", "abcde"},  // nested
      {"<color=#ff000080>half</color>", "half"},
      {"<color=green >spaced</color>", "spaced"},
      {"<boy> keeps unknown tags", "<boy> keeps unknown tags"},
      {"<color=nocolour>x</color>", "<color=nocolour>x"},  // bad colour stays text, stray close dropped
      {"open <color=red>to the end", "open to the end"},
      {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
      {"broken <color=red", "broken <color=red"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(StripRichText(c.raw), c.plain);
  }
}

TEST(RichTextTest, RunsCarryTheirColours) {
  // Half alpha in the base shows whether a run wrongly keeps the tag colour's own alpha of 1.
  Color base{0.5f, 0.5f, 0.5f, 0.5f};
  std::vector<TextRun> runs = ParseRichText("Lv <color=green>3</color> -> <color=red>4<color=yellow>!</color></color>", base);
  // The two closing tags at the end add no empty run. The assertion stops the test before the
  // indexing below could go past the end.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0], (TextRun{"Lv ", base}));
  EXPECT_EQ(runs[1], (TextRun{"3", Color{kGreen.r, kGreen.g, kGreen.b, 0.5f}}));  // alpha follows the text
  EXPECT_EQ(runs[2], (TextRun{" -> ", base}));
  EXPECT_EQ(runs[3], (TextRun{"4", Color{kRed.r, kRed.g, kRed.b, 0.5f}}));
  EXPECT_EQ(runs[4], (TextRun{"!", Color{kYellow.r, kYellow.g, kYellow.b, 0.5f}}));
}

TEST(RichTextTest, TagColours) {
  EXPECT_EQ(ParseTagColor("GREEN"), kGreen);
  EXPECT_EQ(ParseTagColor("#00FF00"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(ParseTagColor("#00ff0000"), (Color{0, 1, 0, 0}));
  // Six or eight hex digits are accepted above; five are refused, as is a non-hex digit below.
  EXPECT_EQ(ParseTagColor("#00ff0"), std::nullopt);
  EXPECT_EQ(ParseTagColor("#00gg00"), std::nullopt);
  EXPECT_EQ(ParseTagColor("verdigris"), std::nullopt);
}

TEST(RichTextTest, TextWithRichTextOffShowsTagsAsWritten) {
  Text t;
  t.text = "<color=green>5</color>";
  EXPECT_EQ(t.plainText(), "5");
  // Only the flag changes, so the stored string must still hold its tags for them to reappear.
  t.richText = false;
  EXPECT_EQ(t.plainText(), "<color=green>5</color>");
  ASSERT_EQ(t.runs().size(), 1u);
  EXPECT_EQ(t.runs()[0].text, t.text);
}

}  // namespace
}  // namespace engine
