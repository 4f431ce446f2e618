// The menu hub through the program itself: the bag opened from the HUD, a
// weapon that came into it put on from the equipment window, the hero's
// attack on the stat panel, then the game quit by the back key and started
// again, the weapon still worn, in the hero's hand, and its attack still
// counted; the legendary armour's shield is back on him too.
#include <gtest/gtest.h>

#include <string>

#include "app/game_host.h"
#include "core/record/PlayerData.h"
#include "items/cells/EquipData.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "items/model/ItemGrade.h"
#include "platform/render/look.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/runtime/format.h"
#include "platform/ui/ui_find.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace {

// The rare wand of the shipped database: attack 12.
constexpr int kWand = 12;
// The legendary leather armour: the first guard option.
constexpr int kLegendArmour = 44;

class MenuHubWorldTest : public game::testing::WorldTest {
 protected:
  MenuHubWorldTest() : WorldTest(game::testing::WorldOptions::Program()) {}
  engine::Engine& Engine() { return Host().engine(); }
  bool Click(const char* path) { return engine::ui::Click(Engine(), path); }
  bool Shown(const char* path) {
    const engine::GameObject* o = engine::ui::FindWidget(Engine(), path);
    return o != nullptr && o->activeInHierarchy();
  }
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
  std::string Attack() { return engine::ui::TextOf(Engine(), "StatPanel/StatBox/hub.stat.power/Value/Text"); }
};

TEST_F(MenuHubWorldTest, AWeaponPutOnFromTheBagRaisesTheAttackAndStaysWornAfterARestart) {
  app::Options options = HostOptions();
  options.language = 1;
  ASSERT_TRUE(StartHost(options));
  EnterTown(7);
  game::ItemDatabase& db = *game::ItemDatabase::instance;
  game::Item& wand = *db.At(kWand);
  ASSERT_TRUE(game::Inventory::instance->AddItem(&wand, 1));
  // Legendary armour with its shield, worn before anything is counted.
  game::Item& armour = *db.At(kLegendArmour);
  ASSERT_TRUE(game::Inventory::instance->AddItem(&armour, 1));
  ASSERT_TRUE(game::EquipData::Instance().Wear(game::Inventory::instance->CellOf(&armour)));

  ASSERT_TRUE(Click("StatBtn"));
  Frames(2);
  const std::string before = Attack();
  ASSERT_TRUE(Click("StatPanel/StatClose"));

  // The bag from the HUD shows the wand; the equipment window puts it on.
  ASSERT_TRUE(Click("InventoryBtn"));
  Frames(2);
  ASSERT_TRUE(Shown("CanvasUI/Inventory"));
  const int cell = game::Inventory::instance->CellOf(&wand);
  const std::string cellPath = "Cells/Slot" + std::to_string(cell);
  ASSERT_TRUE(Click("BagHead/BagClose"));
  Frames(2);
  ASSERT_TRUE(Click("EquipmentBtn"));
  Frames(2);
  ASSERT_TRUE(Click(cellPath.c_str()));
  Frames(2);
  ASSERT_TRUE(Shown("ItemInfoEquip"));
  ASSERT_TRUE(Click("ItemInfoEquip/EquipBtn"));
  Frames(2);
  EXPECT_EQ(game::EquipData::Instance().Worn(0), &wand);
  EXPECT_FALSE(game::Inventory::instance->Contains(&wand));
  // The grid shows the bag without it: its cell moved on or emptied, and the
  // count of cells one lower.
  const int left = static_cast<int>(game::Inventory::instance->items.size());
  EXPECT_EQ(engine::ui::TextOf(Engine(), "BagHead/Cells/Text"), std::to_string(left) + " / 150");
  const engine::GameObject* icon = engine::ui::FindWidget(Engine(), (cellPath + "/Icon").c_str());
  if (cell < left) {
    EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, game::Inventory::instance->items[cell]->itemImage);
  } else {
    EXPECT_FALSE(icon->activeInHierarchy());
  }
  ASSERT_TRUE(Click("Equip/EquipClose"));
  Frames(2);

  ASSERT_TRUE(Click("StatBtn"));
  Frames(2);
  const std::string after = Attack();
  EXPECT_EQ(std::stof(after), std::stof(before) + 12);
  ASSERT_TRUE(Click("StatPanel/StatClose"));
  Frames(2);

  // Two presses of the back key in the town save and quit.
  Back();
  Frames(5);
  Back();
  EXPECT_TRUE(Host().quitRequested());

  ASSERT_TRUE(StartHost(options));
  RunHostTo(0.5);
  ASSERT_TRUE(engine::ui::Click(Host().engine(), "StartBtn"));
  RunHostTo(7);
  game::Item* worn = game::EquipData::Instance().Worn(0);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->itemNumber, 102);
  // ...and in the hero's hand, in the rare grade's tint.
  const engine::GameObject* staff = Engine().FindObject("WornStaff");
  ASSERT_NE(staff, nullptr);
  EXPECT_TRUE(staff->activeInHierarchy());
  EXPECT_EQ(staff->GetComponent<engine::Look>()->color, game::GradeTint(game::ItemGrade::Rare));
  // The armour's shield is back on his arm once the record has loaded.
  const engine::GameObject* shield = Engine().FindObject("WornBuckler");
  ASSERT_NE(shield, nullptr);
  EXPECT_TRUE(shield->activeInHierarchy());
  ASSERT_TRUE(Click("StatBtn"));
  Frames(2);
  EXPECT_EQ(Attack(), after);
}

}  // namespace
