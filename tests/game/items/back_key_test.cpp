// The back key in the shipped world: in the town a second press soon after a
// first one saves and quits; otherwise each press closes one level, a popup
// before the panel under it, whichever subsystem the panel belongs to.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerMovement.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/device/device.h"
#include "platform/device/services.h"
#include "platform/ui/ui_find.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

class BackKeyTest : public WorldTest {
 protected:
  BackKeyTest() {
    options_.openingSeen = true;
    options_.language = 1;
    // Past the record's load and the map shortcut's first wait.
    options_.boot = 4.5f;
  }
  int Level() const { return State().panels.back; }
  bool QuitAsked() const { return engine::Services::Get().device->QuitRequested(); }
  bool Shown(const char* widget) const {
    const engine::GameObject* o = engine::ui::FindWidget(*engine_, widget);
    return o != nullptr && o->activeInHierarchy();
  }
  int Toasts() const { return EffectSet::Instance().shownCount; }
  static constexpr const char* kQuitToast = "Pressing the back button again will end the game.";
};

TEST_F(BackKeyTest, ASecondPressWithinTheWindowSavesAndQuitsALaterOneAsksAgain) {
  StartWorld();
  PlayerData::Instance().gold = 4321;
  PressBack();
  EXPECT_EQ(EffectSet::Instance().lastText, kQuitToast);
  EXPECT_FALSE(QuitAsked());
  // The window has run out: the press only asks again.
  Run(0.65f);
  const int toasts = Toasts();
  PressBack();
  EXPECT_EQ(Toasts(), toasts + 1);
  EXPECT_FALSE(QuitAsked());
  EXPECT_NE(ParseStoredFloat(SaveStore::GetString("gold", "0")).value_or(0), 4321);
  // Within it: the game saves, then quits.
  Run(0.55f);
  PressBack();
  EXPECT_TRUE(QuitAsked());
  EXPECT_EQ(ParseStoredFloat(SaveStore::GetString("gold", "0")).value_or(0), 4321);
}

TEST_F(BackKeyTest, APopupOverTheEquipmentWindowClosesBeforeIt) {
  StartWorld();
  Item& wand = *ItemDatabase::instance->At(12);
  ASSERT_TRUE(Inventory::instance->AddItem(&wand, 1));
  ASSERT_TRUE(engine::ui::Click(*engine_, "EquipmentBtn"));
  Frame();
  InventoryUI& hub = InventoryUI::Instance();
  hub.slots[static_cast<size_t>(Inventory::instance->CellOf(&wand))]->Tap();
  ASSERT_TRUE(Shown("ItemInfoEquip"));
  EXPECT_EQ(Level(), PanelLevels::kPopup);
  PressBack();
  EXPECT_FALSE(Shown("ItemInfoEquip"));
  EXPECT_TRUE(Shown("Equip"));
  EXPECT_EQ(Level(), PanelLevels::kPanel);
  // The awakening panel, which the level-10 notice sends the player to.
  ASSERT_TRUE(engine::ui::Click(*engine_, "AwakenBtn"));
  Frame();
  ASSERT_TRUE(Shown("CharEffLv"));
  EXPECT_EQ(Level(), PanelLevels::kPopup);
  PressBack();
  EXPECT_FALSE(Shown("CharEffLv"));
  EXPECT_TRUE(Shown("Equip"));
  EXPECT_EQ(Level(), PanelLevels::kPanel);
  PressBack();
  EXPECT_FALSE(Shown("Equip"));
  EXPECT_FALSE(hub.isEquipActive);
  EXPECT_EQ(Level(), PanelLevels::kNothing);
  // Whatever closes the equipment window (here the bag's refresh) takes the
  // awakening panel with it.
  ASSERT_TRUE(engine::ui::Click(*engine_, "EquipmentBtn"));
  Frame();
  ASSERT_TRUE(engine::ui::Click(*engine_, "AwakenBtn"));
  Frame();
  ASSERT_TRUE(Shown("CharEffLv"));
  Inventory::instance->Set();
  EXPECT_FALSE(Shown("Equip"));
  EXPECT_FALSE(Shown("CharEffLv"));
  EXPECT_EQ(Level(), PanelLevels::kNothing);
}

TEST_F(BackKeyTest, EachPressClosesOneLevelPopupThenPanelThenAsksToQuit) {
  StartWorld();
  ASSERT_TRUE(engine::ui::Click(*engine_, "FastGo"));
  Frame();
  ASSERT_TRUE(Shown("MapPanel"));
  EXPECT_EQ(Level(), PanelLevels::kPanel);
  ASSERT_TRUE(engine::ui::Click(*engine_, "Slot0"));
  Frame();
  ASSERT_TRUE(Shown("GoPopUp"));
  EXPECT_EQ(Level(), PanelLevels::kPopup);

  PressBack();
  EXPECT_FALSE(Shown("GoPopUp"));
  EXPECT_TRUE(Shown("MapPanel"));
  EXPECT_EQ(Level(), PanelLevels::kPanel);
  PressBack();
  EXPECT_FALSE(Shown("MapPanel"));
  EXPECT_EQ(Level(), PanelLevels::kNothing);
  EXPECT_FALSE(CameraMovement::Instance().already);
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);
  const int toasts = Toasts();
  PressBack();
  EXPECT_EQ(Toasts(), toasts + 1);
  EXPECT_EQ(EffectSet::Instance().lastText, kQuitToast);
  EXPECT_FALSE(QuitAsked());
}

// The panels of the subsystems below and above the hub: each opened by its
// HUD button reports level 1, and one press closes it and frees the hero.
TEST_F(BackKeyTest, EveryPanelTheHudOpensClosesWithIt) {
  StartWorld();
  struct Case {
    const char* button;
    const char* panel;
  };
  for (const Case& c : {Case{"OptionBtn", "OptionPanel"}, Case{"TravelBtn", "TravelPanel"},
                        Case{"FastGo", "MapPanel"}, Case{"BuffBtn", "BuffPop"}, Case{"InventoryBtn", "CanvasUI/Inventory"},
                        Case{"EquipmentBtn", "Equip"}, Case{"StatBtn", "StatPanel"}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(engine::ui::Click(*engine_, c.button));
    Frame();
    ASSERT_TRUE(Shown(c.panel));
    EXPECT_EQ(Level(), PanelLevels::kPanel);
    PressBack();
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_EQ(Level(), PanelLevels::kNothing);
    EXPECT_FALSE(CameraMovement::Instance().already);
    EXPECT_FALSE(PlayerMovement::Instance().dontMove);
    EXPECT_FALSE(QuitAsked());
  }
}

}  // namespace
}  // namespace game::testing
