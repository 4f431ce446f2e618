// Through the shipped world: a spirit lying in an area is picked up, worn
// from the storage and fires its proc in the fight; an egg hatches across
// ten hours of the device clock; after a restart both are still there.
#include <gtest/gtest.h>

#include "core/pool/ObjectPooler.h"
#include "game/campaign/campaign_fixture.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "spirits/altars/ElementFusionSlot.h"
#include "spirits/drops/ElementFieldItems.h"
#include "spirits/panel/ElementEquipSlot.h"
#include "spirits/panel/ElementSlot.h"
#include "spirits/panel/SpiritPanel.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

constexpr int kShadow = 40;  // a normal shadow spirit: ability 9, the shadow blast

class SpiritsWorldTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    Seed({{"tut15", "1"}});
  }
  Element& At(int index) { return ElementDatabase::instance->elementDB[static_cast<size_t>(index)]; }
  ElementSlot& Cell(int i) {
    return *engine_->FindObject("ElementSlot" + std::to_string(i))->GetComponent<ElementSlot>();
  }
  int CellOf(int index) {
    const std::vector<Element*>& items = ElementInventory::instance->items;
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == &At(index)) return static_cast<int>(i);
    return -1;
  }
  static int InUse(const char* tag) {
    int n = 0;
    for (engine::GameObject* copy : ObjectPooler::GetAllPools(tag)) n += copy->activeInHierarchy() ? 1 : 0;
    return n;
  }
  ElementFieldItems* LyingDrop() {
    for (engine::GameObject* copy : ObjectPooler::GetAllPools(ElementFieldItems::kTag))
      if (copy->activeInHierarchy()) return copy->GetComponent<ElementFieldItems>();
    return nullptr;
  }
};

TEST_F(SpiritsWorldTest, APickedUpSpiritFightsAndAnEggHatchesAndBothOutliveARestart) {
  StartWorld();
  // Areas 0 and 1 cleared; area 2 has a spirit lying in its first room.
  for (int a = 0; a < 2; ++a) Map().Score[static_cast<size_t>(a)] = Map().oldScore[static_cast<size_t>(a)] = 5;
  Choose(2);
  Map().Go(0);
  ASSERT_TRUE(Area(2).activeSelf());
  ElementFieldItems* drop = LyingDrop();
  ASSERT_NE(drop, nullptr);
  // What it rolled is the game's; this one holds the shadow spirit.
  drop->realNum = kShadow;
  PutHero(drop->transform().position());
  Run(0.5f);
  ASSERT_EQ(At(kShadow).count, 1);
  EXPECT_EQ(LyingDrop(), nullptr);

  // Worn from the storage, opened from the menu.
  State().panels.Open(panels::kSpirits);
  Frame();
  ASSERT_TRUE(SpiritPanelShown());
  ASSERT_GE(CellOf(kShadow), 0);
  Cell(CellOf(kShadow)).Tap();
  Cell(0).ItemEquip();
  EXPECT_EQ(Record().skill7, 9);
  PressBack();
  EXPECT_FALSE(SpiritPanelShown());

  // The next shot's proc roll fires: the shadow blast goes out with it.
  const int before = InUse("PotatoThunder");
  Record().currentBullet = Record().bullet = 1000;
  engine::Random::ScriptInts({0});
  Registry().Attack();
  Run(0.3f);
  EXPECT_GT(InUse("PotatoThunder"), before);

  // An egg on the first altar, hatched ten hours later by the device clock.
  ASSERT_TRUE(ElementInventory::instance->AddItem(&At(47), 1));
  State().panels.Open(panels::kSpirits);
  Frame();
  Cell(CellOf(47)).Tap();
  Cell(0).ItemUse();
  EXPECT_EQ(SaveStore::GetString("elementFusionSlot1", ""), "57");
  engine::Clock::Advance(engine::TimeSpan::FromHours(10));
  engine::Random::ScriptInts({0, 5});  // normal, kind 5
  engine_->FindObject("Altar1")->GetComponent<ElementFusionSlot>()->Finish(0);
  ASSERT_EQ(At(25).count, 1);

  // Quit (which saves) and start again from the file.
  Record().Save();
  Reopen();
  StartWorld();
  EXPECT_EQ(At(25).count, 1);
  EXPECT_GE(CellOf(25), 0);
  EXPECT_EQ(At(kShadow).count, 0);
  EXPECT_EQ(Record().skill7, 9);
  State().panels.Open(panels::kSpirits);
  Frame();
  ElementEquipSlot* first = engine_->FindObject("EquipSlot1")->GetComponent<ElementEquipSlot>();
  EXPECT_TRUE(first->Filled());
  EXPECT_EQ(first->item, &At(kShadow));
  EXPECT_EQ(SaveStore::GetString("elementFusionSlot1", ""), "0");
}

}  // namespace
}  // namespace game::testing
