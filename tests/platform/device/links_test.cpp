/*
 * Checks how links are built, filtered and handed to the desktop. Escape and MailToUrl are static
 * and tested on plain strings, while OpenUrl and MailTo go through the launcher in Services, which
 * the fixture replaces with a recorder so no program starts. A link passes the filter first, then
 * the launcher, and enters Opened() only when the launch succeeds.
 */
#include "platform/device/links.h"

#include <gtest/gtest.h>

#include "platform/device/recording_launcher.h"
#include "platform/device/services.h"

namespace engine {
namespace {

// Escaping works on UTF-8 bytes, not characters: the one Korean syllable below is three bytes and
// becomes three escapes, %ED%95%9C. Letters, digits and the marks - . _ ~ pass through.
TEST(LinksTest, EscapeIsRfc3986PercentEncoding) {
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"Vestiquorel RPG INFORMATION", "Vestiquorel%20RPG%20INFORMATION"},
      {"a+b&c=d?e#f/g", "a%2Bb%26c%3Dd%3Fe%23f%2Fg"},
      {"keep-._~AZaz09", "keep-._~AZaz09"},
      {"100%", "100%25"},
      {"line\nbreak", "line%0Abreak"},
      {"한", "%ED%95%9C"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Links::Escape(c.text), c.escaped) << c.text;
}

TEST(LinksTest, MailToBuildsEscapedLink) {
  EXPECT_EQ(Links::MailToUrl("help@studio.example", "Vestiquorel RPG INFORMATION", "BREVLIN STUDIO"),
            "mailto:help@studio.example?subject=Vestiquorel%20RPG%20INFORMATION&body=BREVLIN%20STUDIO");
  // An address cannot smuggle in its own query.
  EXPECT_EQ(Links::MailToUrl("a@b?cc=x", "s", "b"), "mailto:a@b%3Fcc%3Dx?subject=s&body=b");
}

class LinksOpenTest : public ::testing::Test {
 protected:
  // scoped_ is already built when SetUp runs, so the replaced launcher belongs to the scope and
  // goes away with the fixture.
  void SetUp() override { Services::Get().launcher = &recorder_; }
  Services::Scoped scoped_;
  RecordingLauncher recorder_;
  Links links_;
};

TEST_F(LinksOpenTest, OpensThroughXdgOpenWithTheUrlAsOneArgument) {
  EXPECT_TRUE(links_.OpenUrl("https://vestiquorel.example/info?x=1&y=2"));
  EXPECT_TRUE(links_.MailTo("help@studio.example", "a b", "c"));
  ASSERT_EQ(recorder_.calls.size(), 2u);
  EXPECT_EQ(recorder_.calls[0].program, "xdg-open");
  EXPECT_EQ(recorder_.calls[0].args, std::vector<std::string>{"https://vestiquorel.example/info?x=1&y=2"});
  EXPECT_EQ(recorder_.calls[1].args[0], "mailto:help@studio.example?subject=a%20b&body=c");
  EXPECT_EQ(links_.Opened().size(), 2u);
}

TEST_F(LinksOpenTest, RefusesWhatIsNotAWebOrMailLink) {
  // These cover an empty string, something a program would read as an option, local paths, another
  // scheme, and web links with a space or a line break inside.
  for (const char* url : {"", "--help", "file:///etc/passwd", "/home/user/file", "javascript:alert(1)",
                          "https://a b/", "http://x/\n--foo"}) {
    EXPECT_FALSE(links_.OpenUrl(url)) << url;
  }
  EXPECT_FALSE(links_.MailTo("", "s", "b"));
  EXPECT_TRUE(recorder_.calls.empty());
  EXPECT_TRUE(links_.Opened().empty());
}

TEST_F(LinksOpenTest, LauncherFailureIsReported) {
  recorder_.succeed = false;
  EXPECT_FALSE(links_.OpenUrl("http://x/"));
  // A failed launch leaves no trace in Opened(), so that list can be read as what really went out.
  EXPECT_TRUE(links_.Opened().empty());
}

}  // namespace
}  // namespace engine
