// The gold shops, the collection book and the item draws as the program
// draws them, in both languages: every text fits its box, none lies over
// another, and no flat rectangle stands where a picture belongs. The frames
// are written to the test's folder (ECONOMY_SHOTS names another to keep them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/screen_check.h"
#include "core/record/PlayerData.h"
#include "items/hub/InventoryUI.h"
#include "items/book/InvenShop.h"
#include "items/draws/CardUI.h"
#include "items/draws/DrawsPart.h"
#include "items/model/BookMarks.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "items/shop/ShopData.h"
#include "items/shop/ShopSlot.h"
#include "platform/device/services.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace {

// Drives the real program in the town and checks chosen panels frame by frame. Each test hands
// Check a list of screens, and Check starts the town once per language, then opens, draws,
// inspects and closes the screens in list order. The screens share that one running town, so a
// screen may build on what the one before it left open, and reordering a list can break it.
class EconomyScreenTest : public game::testing::WorldTest {
 protected:
  EconomyScreenTest() : WorldTest(game::testing::WorldOptions::Program()) {}
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Host().BeginFrame();
      Host().Step(kFrame);
    }
  }
  // The frame's problems, the frame kept as `name`.png.
  std::vector<std::string> Shot(const std::string& name) {
    // What these panels show; the town and the HUD around them have checks of their own.
    std::vector<std::string> ours;
    for (const std::string& p : Unreadable(name)) {
      // The match is on these two names inside the problem's text. A panel whose problems carry
      // neither name is dropped here without failing, so a new root has to be added to the
      // condition.
      const bool panel = p.find("DeckMgr") != std::string::npos || p.find("CanvasUI") != std::string::npos;
      if (panel) ours.push_back(p);
    }
    return ours;
  }
  // An empty close leaves the panel up for the next screen to work on.
  struct Screen {
    const char* name;
    std::function<void()> open, close;
  };
  void Check(const std::vector<Screen>& screens) {
    // The skip returns from Check alone, so a test should do nothing after calling it.
    if (app::Renderer::DefaultFont().empty()) GTEST_SKIP() << "no font installed";
    for (int language : {0, 1}) {
      ASSERT_TRUE(StartInTown(language));
      for (const Screen& s : screens) {
        SCOPED_TRACE(std::string(s.name) + (language == 0 ? " ko" : " en"));
        s.open();
        // Past the flash of a turned card.
        Frames(70);
        // Comparing with an empty list prints the problems on failure. As an expectation it does
        // not return, so close still runs and the later screens are still checked.
        EXPECT_EQ(Shot(std::string(s.name) + (language == 0 ? "_ko" : "_en")), std::vector<std::string>{});
        s.close();
        Frames(2);
      }
    }
  }
};

TEST_F(EconomyScreenTest, TheGoldShopsAndTheirPopupsAreReadable) {
  // Both pointers are captured by reference and set inside the open steps, so the second
  // language's pass looks them up again in its own town.
  game::ShopData* shop = nullptr;
  auto find = [&](int number) {
    for (game::ShopData* s : Host().engine().FindObjectsOfType<game::ShopData>(true))
      if (s->kind().number == number) shop = s;
  };
  game::InventoryUI* hub = nullptr;
  // shop1 stays open under its item popup and its give popup; only shop1_give closes the shop and
  // tells the hub. The shop2 pair works the same way.
  Check({{"shop1",
          [&] {
            hub = &game::InventoryUI::Instance();
            game::Inventory::instance->AddItem(game::ItemDatabase::instance->At(14), 1);
            hub->RayShop();
          },
          [] {}},
         {"shop1_item",
          [&] {
            find(1);
            shop->OpenPopup(0);
          },
          [&] { shop->popOff(); }},
         {"shop1_give", [&] { shop->GivePop(); }, [&] { shop->Close(); hub->DeActiveShop(); }},
         {"shop2",
          [&] {
            find(2);
            // Set before the hub shows the shop, so the frame has a sold-out slot among the
            // others.
            shop->shopSlots[0]->soldOut = true;
            hub->RayShop2();
          },
          [] {}},
         {"shop2_give", [&] { shop->GivePop(); }, [&] { shop->Close(); hub->DeActiveShop2(); }}});
}

TEST_F(EconomyScreenTest, TheCollectionBookIsReadable) {
  Check({{"book1",
          [&] {
            game::InvenList& book = game::InvenList::Instance();
            for (int k = 0; k < 5; ++k) book.Reach(14, k);
            book.Claim(1, 20);
            // As the station opens it.
            Host().engine().FindObjectOfType<game::InvenShop>(true)->First();
          },
          [] {}},
         {"book8", [] { game::InvenList::Instance().Open(7); }, [] {}},
         {"book_help", [] { game::InvenList::Instance().helpPop(); },
          [] {
            game::InvenList& book = game::InvenList::Instance();
            book.helpOff();
            engine::ShowIfAlive(book.soul, false);
            book.Close();
          }}});
}

TEST_F(EconomyScreenTest, TheDrawsCardsAreReadable) {
  // The basic card stays up so that the next screen can turn it. Apart from draw_full, a draw is
  // closed by repeating the DrawItems call that opened it.
  Check({{"draw_basic", [] { game::DrawItems(game::DrawKind::Basic); }, [] {}},
         {"draw_basic_flipped",
          [&] { Host().engine().FindObject("BasicCard")->GetComponentInChildren<game::CardUI>()->Go(); },
          [] { game::DrawItems(game::DrawKind::Basic); }},
         {"draw_superior_ten", [] { game::DrawItems(game::DrawKind::SuperiorTen); },
          [] { game::DrawItems(game::DrawKind::SuperiorTen); }},
         {"draw_special", [] { game::DrawItems(game::DrawKind::Special); },
          [] { game::DrawItems(game::DrawKind::Special); }},
         {"draw_full",
          [] {
            // Lowers the cell count to the number of entries held, so 3 entries give 3 cells and
            // no room for a draw. The close step restores kFirstCells.
            game::Inventory::instance->slotCnt = static_cast<int>(game::Inventory::instance->items.size());
            game::DrawItems(game::DrawKind::Superior);
          },
          [] { game::Inventory::instance->slotCnt = game::Inventory::kFirstCells; }}});
}

}  // namespace
