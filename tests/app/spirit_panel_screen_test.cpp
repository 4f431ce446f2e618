// The spirit panel as a player sees it, in both languages: the storage grid
// with its icons, the equip slots, both altars (one counting down) and the
// popups, each readable and drawn with the art package.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/screen_check.h"
#include "core/record/PlayerData.h"
#include "platform/device/services.h"
#include "platform/ui/ui_find.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "spirits/panel/ElementSlot.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "world/world_test.h"

namespace {

class SpiritPanelScreenTest : public game::testing::WorldTest {
 protected:
  SpiritPanelScreenTest() : WorldTest(game::testing::WorldOptions::Program()) {}
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Host().BeginFrame();
      Host().Step(kFrame);
    }
  }
  bool Click(const char* path) { return engine::ui::Click(Host().engine(), path); }
};

TEST_F(SpiritPanelScreenTest, ThePanelAndItsPopupsReadInBothLanguages) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    // Each language from a first start of its own.
    ASSERT_TRUE(StartInTown(language));
    game::State().story.Set(game::StoryProgress::kForest, game::StoryProgress::kOpen);
    Frames(2);
    game::ElementDatabase& db = *game::ElementDatabase::instance;
    game::ElementInventory& storage = *game::ElementInventory::instance;
    for (int index : {45, 47, 50, 4, 14, 23, 31, 40, 51, 0, 7}) ASSERT_TRUE(storage.AddItem(&db.elementDB[static_cast<size_t>(index)], 3));
    game::SaveStore::SetString("elementFusionSlot1", "57");
    game::SaveStore::SetString("elementFusionTime", game::FormatStoredDate(engine::Clock::Now().AddHours(5.5)));
    game::SaveStore::SetString("elementEquip1", "14");
    ASSERT_TRUE(Click("SpiritBtn"));
    Frames(3);
    const std::string lang = language == 0 ? "ko" : "en";
    for (const std::string& p : Unreadable("spirits_" + lang)) ADD_FAILURE() << p;
    // A spirit's popup, an egg's, the worn spirit's, the altar's purchase and the help.
    struct Popup {
      const char* open;
      const char* close;
    };
    for (const Popup& p : {Popup{"Cells/ElementSlot3", "ItemEquip/Close"}, Popup{"Cells/ElementSlot0", "ItemUse/Close"},
                           Popup{"EquipSlots/EquipSlot1", "ItemInfoEquip/Close"}, Popup{"Altar2/AddAltar", "UnlockPop/Close"},
                           Popup{"ElementPanel/Help", "Help/Close"}}) {
      SCOPED_TRACE(p.open);
      ASSERT_TRUE(Click(p.open));
      Frames(2);
      const std::string name = std::string("spirits_") + lang + "_" + std::to_string(std::string(p.close).size());
      for (const std::string& problem : Unreadable(name)) ADD_FAILURE() << problem;
      ASSERT_TRUE(Click(p.close));
      Frames(2);
    }
    // The spirit shop, from the town's station by name, and its buy popup.
    ASSERT_TRUE(Click("ElementPanel/ElementClose"));
    Frames(2);
    game::State().panels.Open(game::panels::kSpiritShop);
    Frames(3);
    for (const std::string& problem : Unreadable("shop_" + lang)) ADD_FAILURE() << problem;
    ASSERT_TRUE(Click("Offer4/BuyBtn"));
    Frames(2);
    for (const std::string& problem : Unreadable("shop_" + lang + "_buy")) ADD_FAILURE() << problem;
  }
}

}  // namespace
