// The smithy, the essence workshop and the jewelers through the program
// itself, in both languages: a weapon enhanced twice from its popup, three
// items fused at the smithy, each panel readable with what it holds, and the
// results found again after the game was quit and started again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/screen_check.h"
#include "core/record/PlayerData.h"
#include "items/economy/FusionData.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/runtime/random.h"
#include "platform/ui/ui_find.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace {

constexpr int kWand = 12;    // number 102: 8 stones a level
constexpr int kWand1 = 11;   // 101
constexpr int kClaw1 = 16;   // 111
constexpr int kBone1 = 21;   // 121
constexpr int kLegend = 14;  // 104

class SmithyWorldTest : public game::testing::WorldTest {
 protected:
  SmithyWorldTest() : WorldTest(game::testing::WorldOptions::Program()) {}
  void TearDown() override {
    engine::Random::ClearScript();
    WorldTest::TearDown();
  }
  engine::Engine& Engine() { return Host().engine(); }
  bool Click(const std::string& path) { return engine::ui::Click(Engine(), path); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Host().BeginFrame();
      Host().Step(kFrame);
    }
  }
  void Back() {
    Host().BeginFrame();
    engine::Services::Get().input->PressBack();
    Host().Step(kFrame);
  }
  game::Item& At(int index) { return *game::ItemDatabase::instance->At(index); }
  std::string CellPath(int index) {
    return "Cells/Slot" + std::to_string(game::Inventory::instance->CellOf(&At(index)));
  }
};

TEST_F(SmithyWorldTest, EnhanceFuseAndFindItAllAfterARestart) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    app::Options options = HostOptions();
    options.language = language;
    Seed({}, language);
    ASSERT_TRUE(StartHost(options));
    EnterTown(7);
    game::Inventory& bag = *game::Inventory::instance;
    game::PlayerData& record = game::PlayerData::Instance();
    const int wandLevel = At(kWand).lev;
    const int wands = At(kWand).count;
    for (int index : {kWand, kWand1, kClaw1, kBone1, kLegend}) ASSERT_TRUE(bag.AddItem(&At(index), 1));
    record.itemPt = 16;
    record.gold = 900;
    // He has fused before: the smithy stays open after a success.
    record.fusionQ = 5;

    // The weapon enhanced twice from its popup in the equipment window.
    ASSERT_TRUE(Click("EquipmentBtn"));
    Frames(2);
    ASSERT_TRUE(Click(CellPath(kWand)));
    Frames(2);
    ASSERT_TRUE(Click("ItemInfoEquip/LevUpBtn"));
    ASSERT_TRUE(Click("ItemInfoEquip/LevUpBtn"));
    Frames(2);
    EXPECT_EQ(At(kWand).lev, wandLevel + 2);
    Frames(300);  // the notices gone
    for (const std::string& p : Unreadable("enhanced_" + std::to_string(language))) ADD_FAILURE() << p;
    ASSERT_TRUE(Click("ItemInfoEquip/Close"));
    ASSERT_TRUE(Click("Equip/EquipClose"));
    Frames(2);

    // Three tier-1 items of three kinds fused at the smithy's station.
    game::State().panels.Open(game::panels::kSmithy);
    Frames(2);
    for (int index : {kWand1, kClaw1, kBone1}) {
      ASSERT_TRUE(Click(CellPath(index)));
      Frames(1);
      ASSERT_TRUE(Click("ItemFusion/Action"));
      Frames(1);
    }
    for (const std::string& p : Unreadable("smithy_" + std::to_string(language))) ADD_FAILURE() << p;
    engine::Random::ScriptInts({0});
    for (const std::string& p : Unreadable("smithy_" + std::to_string(language))) ADD_FAILURE() << p;
    ASSERT_EQ(game::FusionData::Instance().stocks.size(), 3u);
    ASSERT_TRUE(Click("Smithy3/FusionGo"));
    Frames(300);
    EXPECT_EQ(At(kWand).count, wands + 2);
    EXPECT_FLOAT_EQ(record.gold, 0);
    for (const std::string& p : Unreadable("fused_" + std::to_string(language))) ADD_FAILURE() << p;
    ASSERT_TRUE(Click("FusionPanel/Ok"));
    ASSERT_TRUE(Click("Smithy3/Recipe"));
    Frames(2);
    for (const std::string& p : Unreadable("recipe_" + std::to_string(language))) ADD_FAILURE() << p;
    ASSERT_TRUE(Click("Recipe/Close"));
    ASSERT_TRUE(Click("Smithy3/Close"));
    Frames(2);

    // The essence workshop with a legend placed, and a jeweler at work.
    game::State().panels.Open(game::panels::kEssence);
    Frames(2);
    ASSERT_TRUE(game::InventoryUI::Instance().shop4->activeInHierarchy());
    ASSERT_TRUE(Click(CellPath(kLegend)));
    Frames(1);
    ASSERT_TRUE(Click("ItemMp/Action"));
    Frames(300);
    for (const std::string& p : Unreadable("essence_" + std::to_string(language))) ADD_FAILURE() << p;
    ASSERT_TRUE(Click("Smithy4/Recipe"));
    Frames(2);
    for (const std::string& p : Unreadable("recipe_mp_" + std::to_string(language))) ADD_FAILURE() << p;
    ASSERT_TRUE(Click("RecipeMp/Close"));
    ASSERT_TRUE(Click("Smithy4/Back"));
    ASSERT_TRUE(Click("Smithy4/Close"));
    Frames(2);
    game::State().panels.Open(game::panels::kJewelers);
    Frames(2);
    ASSERT_TRUE(Click(CellPath(kLegend)));
    Frames(1);
    ASSERT_TRUE(Click("GemSell/Action"));
    Frames(300);
    for (const std::string& p : Unreadable("jewelers_" + std::to_string(language))) ADD_FAILURE() << p;
    Back();
    Frames(5);

    // Quit by the back key and start again: the level, the fused wand and
    // the jeweler's work are there.
    Back();
    Frames(5);
    Back();
    ASSERT_TRUE(Host().quitRequested());
    ASSERT_TRUE(StartHost(options));
    RunHostTo(0.5);
    ASSERT_TRUE(engine::ui::Click(Host().engine(), "StartBtn"));
    RunHostTo(7);
    EXPECT_EQ(At(kWand).lev, wandLevel + 2);
    EXPECT_EQ(At(kWand).count, wands + 2);
    EXPECT_TRUE(game::FusionData::Instance().stocks.empty());
    EXPECT_EQ(game::SaveStore::GetString("gemSlot0", "0"), "104");
    game::SaveStore::SetString("gemSlot0", "0");
    game::SaveStore::Flush();
  }
}

}  // namespace
