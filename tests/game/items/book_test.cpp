// The collection book's panel: claims that need their entry reached and not
// yet claimed, the bonus by page and tier (a legend HP row gives 50 %, the
// command page raises the current command by what it adds to the maximum),
// the page totals, and the book opened by its town station.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "items/model/BookMarks.h"
#include "items/model/ItemDatabase.h"
#include "hero/PlayerMovement.h"
#include "platform/world/nav_agent.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

class BookTest : public WorldTest {
 protected:
  BookTest() {
    options_.openingSeen = true;
    options_.language = 1;
    options_.boot = 4.5f;
  }
  InvenList& Book() { return InvenList::Instance(); }
  PlayerData& Record() { return PlayerData::Instance(); }
  // Entry k of database index `index` reached and stored.
  int Reach(int index, int k) {
    EXPECT_TRUE(Book().Reach(index, k));
    SaveStore::Flush();
    return BookLayout::EntryOf(index, k)->entry;
  }
  bool Shown(int entry, int child) {
    const engine::GameObject* cell = Book().cells[static_cast<size_t>(entry)].get();
    return cell->transform.GetChild(child)->gameObject().activeSelf();
  }
  std::string Acquired() { return Book().acquired->text; }
};

// A legend HP item owned and enhanced to 200: five claims of 10 % each; a
// claim needs its entry reached and gives once.
TEST_F(BookTest, ALegendHpRowGivesFiftyPercentOnceEach) {
  StartWorld();
  constexpr int kLegendWand = 14;
  const float base = Record().maxHpBasic;
  const float hp = Record().maxHp;
  int first = 0;
  for (int k = 0; k < 5; ++k) first = Reach(kLegendWand, k) - k;
  // One item further on its page, owned but never reached beyond that.
  Book().Open(0);
  EXPECT_TRUE(Shown(first, 4));
  EXPECT_FALSE(Shown(first, 2));
  EXPECT_EQ(Acquired(), "Total Stats Acquired: Vestiquorel Stamina +0%");
  // Not reached: nothing.
  Book().Activate(first + 5);
  EXPECT_FLOAT_EQ(Record().maxHp, hp);
  for (int k = 0; k < 5; ++k) {
    Book().Activate(first + k);
    Book().Activate(first + k);  // a second tap of the same entry gives nothing
    EXPECT_FALSE(Shown(first + k, 4));
    EXPECT_TRUE(Shown(first + k, 2));
  }
  EXPECT_NEAR(Record().maxHp, hp + 0.5f * base, 1e-2f);
  EXPECT_EQ(Acquired(), "Total Stats Acquired: Vestiquorel Stamina +50%");
  EXPECT_EQ(EffectSet::Instance().lastText, "The item has been registered in the encyclopedia.");
  // The claims are stored; the optional list key of the entry is not.
  EXPECT_EQ(SaveStore::GetString(BookLayout::ClaimedKey(1, first), "0"), "1");
  EXPECT_EQ(SaveStore::GetString("list" + std::to_string(first + 10), "0"), "0");

  // After a restart the claims and their bonus are still there.
  Reopen();
  StartWorld();
  EXPECT_NEAR(Record().maxHp, hp + 0.5f * base, 1e-2f);
  Book().Open(0);
  EXPECT_TRUE(Shown(first, 2));
  EXPECT_EQ(Acquired(), "Total Stats Acquired: Vestiquorel Stamina +50%");
  Book().Activate(first);
  EXPECT_NEAR(Record().maxHp, hp + 0.5f * base, 1e-2f);
}

// The command page adds the same amount to the current command as to the
// maximum; the last three pages add 0.2 a claim, shown with one decimal.
TEST_F(BookTest, TheCommandPageRaisesBothCommandsAlikeAndTheLastPagesCountTenths) {
  StartWorld();
  struct Case {
    int index;
    float control, current;
  };
  for (const Case& c : {Case{100, 102, 42}, Case{101, 103, 43}}) {
    SCOPED_TRACE(c.index);
    Record().control = 100;
    Record().currentControl = 40;
    const int entry = Reach(c.index, 0);
    Book().Open(4);
    Book().Activate(entry);
    EXPECT_FLOAT_EQ(Record().control, c.control);
    EXPECT_FLOAT_EQ(Record().currentControl, c.current);
  }
  EXPECT_EQ(Acquired(), "Total Stats Acquired: Vestiquorel Command +5%");

  const float critical = Record().critical;
  std::string shown[2];
  for (int k = 0; k < 2; ++k) {
    const int entry = Reach(105, k);
    Book().Open(5);
    Book().Activate(entry);
    shown[k] = Acquired();
  }
  EXPECT_EQ(shown[0], "Total Acquired Stats: Vestiquorel Critical Chance +0.2%");
  EXPECT_EQ(shown[1], "Total Acquired Stats: Vestiquorel Critical Chance +0.4%");
  EXPECT_NEAR(Record().critical, critical + 0.4f, 1e-4f);
}

// The station opens the book after the camera's look; a page whose entry can
// be claimed has its tab's dot lit; the back key closes it.
TEST_F(BookTest, TheStationOpensTheBookAndTheBackKeyClosesIt) {
  Seed({{BookLayout::ReachedKey(3, 0), "1"}});
  StartWorld();
  engine::GameObject* station = engine_->FindObject("Book");
  ASSERT_NE(station, nullptr);
  engine::GameObject* mark = engine_->FindObject("BookMark");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->activeSelf());
  engine::NavAgent* agent = PlayerMovement::Instance().agent.get();
  if (agent) agent->SetEnabled(false);
  engine_->FindObjectWithTag("Player")->transform.SetPosition(station->transform.position());
  if (agent) agent->SetEnabled(true);
  Run(0.5f);
  EXPECT_FALSE(Book().soul->activeSelf());
  Run(1.2f);
  ASSERT_TRUE(Book().soul->activeSelf());
  EXPECT_EQ(State().panels.back, PanelLevels::kPanel);
  EXPECT_TRUE(CameraMovement::Instance().already);
  EXPECT_FALSE(mark->activeSelf());
  auto dot = [&](int page) { return Book().partParent[static_cast<size_t>(page)]->transform.GetChild(1)->gameObject().activeSelf(); };
  EXPECT_TRUE(dot(2));
  EXPECT_FALSE(dot(1));
  Book().Open(2);
  EXPECT_FALSE(dot(2));
  EXPECT_TRUE(Shown(0, 4));
  PressBack();
  Run(0.05f);
  EXPECT_FALSE(Book().soul->activeSelf());
  EXPECT_EQ(State().panels.back, PanelLevels::kNothing);
  EXPECT_FALSE(CameraMovement::Instance().already);
}

}  // namespace
}  // namespace game::testing
