// The smithy: the recipes in their order with their fees and chances, the
// failures that may destroy an item, the batch over the bag's stacks, the
// bag's room checked before any fee, the blacksmith's quest begun once, and
// an attempt that survives the game being killed right after it.
#include <gtest/gtest.h>

#include <array>

#include "core/camera/CameraMovement.h"
#include "game/items/economy_fixture.h"
#include "items/economy/FusionData.h"
#include "items/economy/Smithy.h"
#include "items/economy/Synthesis.h"
#include "platform/runtime/random.h"
#include "platform/ui/text.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

// Database positions of the shipped items (number in brackets).
constexpr int kSuperiorBox = 1;  // 1, tier 1 below 100
constexpr int kNormalWand = 10;  // 100
constexpr int kWand1 = 11;       // 101
constexpr int kRareWand = 12;    // 102
constexpr int kWand3 = 13;       // 103, special
constexpr int kLegendWand = 14;  // 104
constexpr int kClaw1 = 16;       // 111
constexpr int kClaw3 = 18;       // 113
constexpr int kBone1 = 21;       // 121
constexpr int kBone3 = 23;       // 123
constexpr int kLegendClaw = 19;  // 114
constexpr int kLegendBone = 24;  // 124
constexpr int kSoulNeck3 = 153;  // 833
constexpr int kSoulNeck4 = 154;  // 834
constexpr int kMythNeck = 162;   // 96

class SmithyTest : public EconomyWorld {
 protected:
  void TearDown() override {
    engine::Random::ClearScript();
    EconomyWorld::TearDown();
  }
  Smithy& Forge() { return *engine_->FindObjectOfType<Smithy>(true); }
  std::vector<Item*>& Cells() { return FusionData::Instance().stocks; }
  // Opens the smithy from its station and places three items from the bag.
  void Place(std::array<int, 3> indices) {
    State().panels.Open(panels::kSmithy);
    ASSERT_TRUE(Hub().shop3->activeSelf());
    for (int index : indices) {
      if (!Bag().Contains(&At(index))) Grant(index);
      Tap(index);
      Popups().ItemFusion();
    }
    ASSERT_EQ(Cells().size(), 3u);
  }
  Recipe Match(std::array<int, 3> indices) {
    return Synthesis::Match({&At(indices[0]), &At(indices[1]), &At(indices[2])}, *ItemDatabase::instance);
  }
};

TEST_F(SmithyTest, TheFirstRecipeThatMatchesSetsTheFeeTheChanceAndTheResult) {
  StartWorld();
  struct Case {
    const char* what;
    std::array<int, 3> cells;
    Recipe::Kind kind;
    int fee, below, result;  // result: database index, -1 drawn later
  };
  const Case cases[] = {
      {"three equal normals", {kNormalWand, kNormalWand, kNormalWand}, Recipe::Kind::Equal, 300, 50, kWand1},
      {"three equal rares", {kRareWand, kRareWand, kRareWand}, Recipe::Kind::Equal, 1500, 30, kWand3},
      {"three kinds of tier 1", {kWand1, kClaw1, kBone1}, Recipe::Kind::Tier, 900, 40, kRareWand},
      {"a tier-1 item below 100", {kSuperiorBox, kWand1, kClaw1}, Recipe::Kind::None, 0, 0, -1},
      {"neighbours in order", {kWand3, kClaw3, kBone3}, Recipe::Kind::Neighbours, 5000, 30, kLegendWand},
      {"neighbours out of order", {kBone3, kWand3, kClaw3}, Recipe::Kind::Neighbours, 5000, 20, kLegendWand},
      {"the fixed necklace", {kSoulNeck3, kWand3, kClaw3}, Recipe::Kind::Fixed, 5000, 20, kSoulNeck4},
      {"the fixed order only", {kWand3, kSoulNeck3, kClaw3}, Recipe::Kind::None, 0, 0, -1},
      {"three legends", {kLegendWand, kLegendClaw, kLegendBone}, Recipe::Kind::Legend, 15000, 20, -1},
      {"three equal myths", {kMythNeck, kMythNeck, kMythNeck}, Recipe::Kind::MythEqual, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Recipe r = Match(c.cells);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.fee, c.fee);
    EXPECT_EQ(r.below, c.below);
    if (c.result >= 0) {
      EXPECT_EQ(r.result, &At(c.result));
    }
  }
}

// 1500 gold is enough for three rares; 1499 is told and changes nothing.
TEST_F(SmithyTest, TheFeeMayTakeTheLastGoldButNotMore) {
  StartWorld();
  Place({kRareWand, kRareWand, kRareWand});
  Record().gold = 1499;
  Forge().FusionBtn();
  EXPECT_EQ(LastToast(), "Insufficient gold. Check the recipe.");
  EXPECT_FLOAT_EQ(Record().gold, 1499);
  EXPECT_EQ(Cells().size(), 3u);
  Record().gold = 1500;
  engine::Random::ScriptInts({29});
  Forge().FusionBtn();
  EXPECT_FLOAT_EQ(Record().gold, 0);
  EXPECT_TRUE(Cells().empty());
  EXPECT_EQ(At(kWand3).count, 1);
  EXPECT_TRUE(Hub().fusionPanel->activeSelf());
  EXPECT_EQ(LastToast(), "<color=yellow>*item Wooden Wand obtained *</color> I feel a powerful aura.");
}

TEST_F(SmithyTest, AFailureDestroysTheThirdItemOnASecondRollOf33OrLess) {
  StartWorld();
  struct Case {
    int second;
    size_t left;
  };
  for (const Case& c : {Case{33, 2}, Case{34, 3}}) {
    SCOPED_TRACE(c.second);
    Cells().clear();
    Place({kWand1, kClaw1, kBone1});
    Record().gold = 900;
    engine::Random::ScriptInts({40, c.second});
    Forge().FusionBtn();
    EXPECT_FLOAT_EQ(Record().gold, 0);  // the fee is kept
    EXPECT_EQ(Cells().size(), c.left);
    EXPECT_EQ(Cells().size() < 3 ? Cells()[0] : Cells()[2], c.left == 3 ? &At(kBone1) : &At(kWand1));
    EXPECT_EQ(At(kRareWand).count, 0);
  }
}

// The result's room is checked before the fee: a full bag that does not hold
// the result refuses the attempt and keeps the gold and the three items.
TEST_F(SmithyTest, AFullBagRefusesTheAttemptBeforeTheFee) {
  StartWorld();
  Place({kNormalWand, kNormalWand, kNormalWand});
  FillBag();
  ASSERT_FALSE(Bag().Contains(&At(kWand1)));
  Record().gold = 1000;
  Forge().FusionBtn();
  EXPECT_EQ(LastToast(), "The bag is full.");
  EXPECT_FLOAT_EQ(Record().gold, 1000);
  EXPECT_EQ(Cells().size(), 3u);
}

// Three legends make a myth item of the table's eight, the necklace (96)
// among them, and mark achievement 25; a fixed recipe marks 17.
TEST_F(SmithyTest, ALegendSynthesisMakesAMythItemAndMarksItsAchievement) {
  StartWorld();
  Place({kLegendWand, kLegendClaw, kLegendBone});
  Record().gold = 15000;
  engine::Random::ScriptInts({9, 19});
  Forge().FusionBtn();
  EXPECT_EQ(At(kMythNeck).count, 1);
  EXPECT_EQ(LastToast(), "Congratulations. <color=red>*Item Mythic Necklace obtained *</color> Feel the power!");
  EXPECT_EQ(SaveStore::GetString("achDoing25", "0"), "1");
  Place({kSoulNeck3, kWand3, kClaw3});
  Record().gold = 5000;
  engine::Random::ScriptInts({19});
  Forge().FusionBtn();
  EXPECT_EQ(At(kSoulNeck4).count, 1);
  EXPECT_EQ(SaveStore::GetString("achDoing17", "0"), "1");
  // Every myth number the draw can give is in the table.
  for (int k = 2; k <= 9; ++k) EXPECT_NE(ItemDatabase::instance->FindByNumber(10 * k + 6), nullptr) << k;
}

// The first success ever closes the smithy, hides its quest mark and lets
// the blacksmith speak his quest; the second keeps the smithy open.
TEST_F(SmithyTest, TheFirstSuccessStartsTheBlacksmithsQuestOnce) {
  StartWorld();
  ASSERT_EQ(Record().fusionQ, 0);
  Place({kNormalWand, kNormalWand, kNormalWand});
  Record().gold = 600;
  engine::Random::ScriptInts({0});
  Forge().FusionBtn();
  EXPECT_EQ(Record().fusionQ, 1);
  EXPECT_FALSE(Hub().shop3->activeSelf());
  Run(3);
  bool spoke = false;
  for (const engine::Text* t : engine_->FindObjectsOfType<engine::Text>())
    if (t->text.find("You have successfully synthesized your equipment") != std::string::npos) spoke = true;
  EXPECT_TRUE(spoke);
  const int quests = Record().fusionQ;
  CameraMovement::Instance().Base();
  Place({kNormalWand, kNormalWand, kNormalWand});
  engine::Random::ScriptInts({0});
  Forge().FusionBtn();
  EXPECT_EQ(Record().fusionQ, quests + 1);
  EXPECT_TRUE(Hub().shop3->activeSelf());
}

// The batch's first success starts the quest as well, whichever action a
// player fuses with first.
TEST_F(SmithyTest, AFirstSuccessInTheBatchStartsTheQuestToo) {
  StartWorld();
  State().panels.Open(panels::kSmithy);
  ASSERT_TRUE(Hub().shop3->activeSelf());
  Grant(kNormalWand, 3);
  Record().gold = 300;
  engine::Random::ScriptInts({0});
  Forge().FusionBtnAll();
  EXPECT_EQ(Record().fusionQ, 1);
  EXPECT_EQ(At(kWand1).count, 1);
  EXPECT_FALSE(Hub().shop3->activeSelf());
}

// The batch tries each stack of three once; a success may give the next
// index its third unit, tried later in the same press; what it cannot pay
// is skipped.
TEST_F(SmithyTest, TheBatchTriesEachStackOnceInOrder) {
  StartWorld();
  Grant(kNormalWand, 6);
  Grant(kWand1, 2);
  Grant(kClaw1, 3);
  Record().gold = 300 + 900;
  // 100: success; 101 (now 3): failure that breaks one; 111: no gold left.
  engine::Random::ScriptInts({0, 99, 0});
  Forge().FusionBtnAll();
  EXPECT_EQ(At(kNormalWand).count, 3);
  EXPECT_EQ(At(kWand1).count, 2);
  EXPECT_EQ(At(kClaw1).count, 3);
  EXPECT_FLOAT_EQ(Record().gold, 0);
  EXPECT_EQ(LastToast(),
            "Attempted batch synthesis has been completed. (Refer to the combination formula for "
            "success/failure/destruction probability)");
}

// Through the shipped world: three items fused at the smithy are found after
// the game was killed right after the attempt, with the fee paid; the
// smithy's cells and the quest count come back as they were saved.
TEST_F(SmithyTest, AnAttemptIsWholeAfterTheGameIsKilled) {
  StartWorld();
  Place({kWand1, kClaw1, kBone1});
  Record().gold = 1000;
  engine::Random::ScriptInts({0});
  Forge().FusionBtn();
  KillAndRestart();
  EXPECT_FLOAT_EQ(Record().gold, 100);
  EXPECT_EQ(At(kRareWand).count, 1);
  EXPECT_TRUE(Bag().Contains(&At(kRareWand)));
  EXPECT_TRUE(FusionData::Instance().stocks.empty());
  EXPECT_EQ(Record().fusionQ, 1);
}

}  // namespace
}  // namespace game::testing
