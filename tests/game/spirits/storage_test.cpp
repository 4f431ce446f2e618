// The spirit storage, its panel's cells and the four equip slots in the
// shipped world: grants into a full storage, the order of the cells, the
// packed digits the hero reads, fusion and the second altar's purchase.
#include <gtest/gtest.h>

#include "hero/PlayerTargeting.h"
#include "campaign/TutorialMgr.h"
#include "items/hub/InventoryUI.h"
#include "spirits/SpiritsSave.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "game/spirits/spirit_world.h"

namespace game::testing {
namespace {

class SpiritStorageTest : public SpiritWorld {};

TEST_F(SpiritStorageTest, AFullStorageRefusesANewKindButGrowsAnOwnedOne) {
  StartWorld();
  Grant(Spirit(0, 0), 2);
  FillStorage();
  ASSERT_TRUE(Storage().Full());
  const Element& fresh = *std::find_if(ElementDatabase::instance->elementDB.begin(),
                                       ElementDatabase::instance->elementDB.end(),
                                       [](const Element& e) { return e.count == 0; });
  EXPECT_FALSE(Storage().AddItem(const_cast<Element*>(&fresh), 1));
  EXPECT_EQ(fresh.count, 0);
  EXPECT_TRUE(Storage().AddItem(&At(Spirit(0, 0)), 3));
  EXPECT_EQ(At(Spirit(0, 0)).count, 5);
  EXPECT_TRUE(Storage().Full());
  // The grant path of the layers above asks first and answers the same.
  EXPECT_FALSE(CanGrantSpirit(ElementDatabase::instance->IndexOf(fresh.elementNumber)));
  EXPECT_TRUE(GrantSpirit(Spirit(0, 0)));
  // A count below 1 would leave a cell owning nothing.
  EXPECT_FALSE(Storage().AddItem(&At(Spirit(0, 0)), 0));
}

TEST_F(SpiritStorageTest, EggsComeFirstThenTheHigherSteps) {
  StartWorld();
  Grant(Spirit(3, 2));  // rare
  Grant(Spirit(1, 4));  // legend
  Grant(46);            // egg 56
  Grant(Spirit(5, 3));  // special
  ASSERT_EQ(Storage().items.size(), 4u);
  EXPECT_EQ(Storage().items[0]->elementNumber, 56);
  EXPECT_EQ(Storage().items[1], &At(Spirit(1, 4)));
  EXPECT_EQ(Storage().items[2], &At(Spirit(5, 3)));
  EXPECT_EQ(Storage().items[3], &At(Spirit(3, 2)));
  // The panel shows them in that order with their counts.
  Open();
  EXPECT_EQ(Cell(0).item->elementNumber, 56);
  EXPECT_EQ(Cell(3).count1->text, "1");
  EXPECT_EQ(Cell(4).item, nullptr);
}

// A save naming a spirit twice, a number no spirit has and a cell whose count
// came back as none: one cell each for what is owned.
TEST_F(SpiritStorageTest, AStoredCellTwiceOrUnknownIsLeftOut) {
  SaveStore::SetInt("elementInvco", 4);
  Seed({{"elementInv0", "3"}, {"elementInv1", "3"}, {"elementInv2", "100"}, {"elementInv3", "7"},
        {"elementCnt3", "2"}, {"elementCnt7", "0"}});
  StartWorld();
  ASSERT_EQ(Storage().items.size(), 1u);
  EXPECT_EQ(Storage().items[0], &At(3));
  EXPECT_EQ(At(3).count, 2);
}

TEST_F(SpiritStorageTest, EquippedCodesPackOneDigitPerSlotAndComeOffExactly) {
  StartWorld();
  Grant(Spirit(2, 1));  // code 3, level 2
  Grant(Spirit(4, 0));  // code 5, level 1
  Grant(Spirit(1, 3));  // code 2, level 4
  Open();
  Equip(Spirit(2, 1));
  Equip(Spirit(4, 0));
  Equip(Spirit(1, 3));
  EXPECT_EQ(Record().skill7, 253);
  EXPECT_FLOAT_EQ(Record().level7, 412);
  // The hero reads them at once.
  PlayerTargeting& hero = *engine_->FindObjectOfType<PlayerTargeting>();
  EXPECT_EQ(hero.element2, 5);
  EXPECT_FLOAT_EQ(hero.level3, 4);
  // Equipping the last of a kind takes its cell; taking it off gives it back.
  EXPECT_TRUE(Storage().items.empty());
  TakeOff(2);
  EXPECT_EQ(Record().skill7, 203);
  EXPECT_FLOAT_EQ(Record().level7, 402);
  EXPECT_EQ(hero.element2, 0);
  EXPECT_EQ(At(Spirit(4, 0)).count, 1);
  EXPECT_EQ(SaveStore::GetString("elementEquip2", ""), "-1");
  EXPECT_EQ(SaveStore::GetString("elementEquip3", ""), std::to_string(Spirit(1, 3)));
}

TEST_F(SpiritStorageTest, TheFourthSpiritNeedsTheHighestDifficulty) {
  StartWorld();
  struct Case {
    int hard;
    bool taken;
  };
  for (const Case& c : {Case{40, false}, Case{160, true}}) {
    SCOPED_TRACE(c.hard);
    Record().hard = c.hard;
    for (int kind : {0, 1, 2, 8}) Grant(Spirit(kind, 0));
    Open();
    for (int kind : {0, 1, 2, 8}) Equip(Spirit(kind, 0));
    EXPECT_EQ(Record().skill7, c.taken ? 9321 : 321);
    EXPECT_EQ(EquipSlot(4).Filled(), c.taken);
    if (!c.taken) {
      EXPECT_EQ(Notice(), "정령 소환 수가 최대입니다.");
    }
    for (int slot = 4; slot >= 1; --slot)
      if (EquipSlot(slot).Filled()) TakeOff(slot);
    EXPECT_EQ(Record().skill7, 0);
  }
}

TEST_F(SpiritStorageTest, TheTimeSpiritsAttackSpeedComesOffAsItWentOn) {
  StartWorld();
  const float before = Record().attackspeed;
  Grant(Spirit(6, 2));  // code 7, level 3
  Open();
  Equip(Spirit(6, 2));
  EXPECT_FLOAT_EQ(Record().attackspeed, before + 0.3f * Record().attackspeedBasic);
  TakeOff(1);
  EXPECT_FLOAT_EQ(Record().attackspeed, before);
  // A take-off of no slot leaves the hero as he is.
  Equip(Spirit(6, 2));
  const float worn = Record().attackspeed;
  ElementEquipSlot::equipNum = 7;
  EquipSlot(1).DeEquip();
  EXPECT_FLOAT_EQ(Record().attackspeed, worn);
  EXPECT_EQ(Record().skill7, 7);
}

TEST_F(SpiritStorageTest, TakingOffIntoAFullStorageIsRefused) {
  StartWorld();
  Grant(Spirit(0, 0), 2);
  Open();
  Equip(Spirit(0, 0));
  FillStorage();
  ASSERT_TRUE(Storage().Full());
  TakeOff(1);
  EXPECT_EQ(Notice(), "정령 보관소에 자리가 없습니다.");
  EXPECT_EQ(Record().skill7, 1);
  EXPECT_EQ(At(Spirit(0, 0)).count, 1);
}

TEST_F(SpiritStorageTest, ThreeOfAKindFuseIntoTheNextGrade) {
  StartWorld();
  struct Case {
    int index, owned, made, left;
  };
  const Case cases[] = {{10, 3, 11, 0}, {14, 5, 53, 2}, {44, 3, 59, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Grant(c.index, c.owned);
    Open();
    Fuse(c.index);
    EXPECT_EQ(At(c.index).count, c.left);
    EXPECT_EQ(CellOf(c.index) >= 0, c.left > 0);
    EXPECT_EQ(At(c.made).count, 1);
  }
  // Two are not enough, and a myth spirit does not fuse.
  Grant(20, 2);
  Fuse(20);
  EXPECT_EQ(At(20).count, 2);
  Grant(53, 2);
  Fuse(53);
  EXPECT_EQ(Notice(), "신화 정령 합성 컨텐츠는 향후 추가될 예정입니다.");
  EXPECT_EQ(At(53).count, 3);
}

// A result with no cell to go to: the three stay.
TEST_F(SpiritStorageTest, AFusionWithNowhereToPutItsResultSpendsNothing) {
  StartWorld();
  Grant(Spirit(0, 0), 4);
  FillStorage(Spirit(0, 1));
  ASSERT_TRUE(Storage().Full());
  Open();
  Fuse(Spirit(0, 0));
  EXPECT_EQ(At(Spirit(0, 0)).count, 4);
  EXPECT_EQ(At(Spirit(0, 1)).count, 0);
  // With exactly three, the cell they free takes the result.
  Storage().RemoveItem(&At(Spirit(0, 0)));
  Fuse(Spirit(0, 0));
  EXPECT_EQ(At(Spirit(0, 1)).count, 1);
}

TEST_F(SpiritStorageTest, TheSecondAltarCosts500Gems) {
  StartWorld();
  Open();
  struct Case {
    int gems, left, built;
  };
  for (const Case& c : {Case{499, 499, 0}, Case{500, 0, 1}}) {
    SCOPED_TRACE(c.gems);
    Record().gem = static_cast<float>(c.gems);
    Panel().addPop();
    Panel().doUnlock();
    EXPECT_FLOAT_EQ(Record().gem, static_cast<float>(c.left));
    EXPECT_EQ(Panel().unlock, c.built);
  }
  EXPECT_EQ(SaveStore::GetString("unlock", ""), "1");
  EXPECT_FALSE(Panel().unlockBtn->activeSelf());
}

// The English tap reads the English texts and leaves the database's Korean ones.
TEST_F(SpiritStorageTest, AnEnglishTapShowsEnglishAndChangesNoName) {
  Seed({}, 1);
  StartWorld();
  Grant(Spirit(0, 0));
  const std::string korean = At(Spirit(0, 0)).elementName;
  Open();
  TapSpirit(Spirit(0, 0));
  EXPECT_NE(Panel().itemName2->text.find("Meteor Spirit"), std::string::npos);
  EXPECT_EQ(At(Spirit(0, 0)).elementName, korean);
  EXPECT_EQ(State().panels.back, PanelLevels::kPopup);
  PressBack();
  EXPECT_FALSE(Panel().itemEquip->activeSelf());
  EXPECT_EQ(State().panels.back, PanelLevels::kPanel);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Before the story opens the spirit menu its button stays hidden and the
// town's altars only say so.
TEST_F(SpiritStorageTest, TheSpiritMenuOpensWithTheForest) {
  Seed({{"tut15", "0"}});
  StartWorld();
  engine::GameObject* button = nullptr;
  for (const InventoryUI::RowButton& b : InventoryUI::Instance().rowButtons)
    if (std::string(b.panel) == panels::kSpirits) button = b.button.get();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeSelf());
  State().panels.Open(panels::kEggAltars);
  EXPECT_FALSE(SpiritPanelShown());
  EXPECT_EQ(Notice(), "정령의 숲을 찾으면 정령을 다룰 수 있습니다.");
  State().story.Set(StoryProgress::kForest, StoryProgress::kOpen);
  Frame();
  EXPECT_TRUE(button->activeSelf());
  State().panels.Open(panels::kSpirits);
  EXPECT_TRUE(SpiritPanelShown());
  PressBack();
  EXPECT_FALSE(SpiritPanelShown());
  EXPECT_EQ(State().panels.back, PanelLevels::kNothing);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The tree spirit's reward paid, marks point to the altars; the first spirit
// worn in slot 1 takes them away and closes the story step.
TEST_F(SpiritStorageTest, TheFirstSpiritWornHidesTheMarksToTheAltars) {
  StartWorld();
  TutorialMgr& director = TutorialMgr::Instance();
  ASSERT_FALSE(director.elementAlarm.empty());
  for (const engine::Ref<engine::GameObject>& mark : director.elementAlarm) engine::ShowIfAlive(mark, true);
  State().story.Set(StoryProgress::kForest, StoryProgress::kForestRewardWaits);
  Grant(Spirit(0, 0));
  Open();
  Equip(Spirit(0, 0));
  EXPECT_EQ(State().story.Slot(StoryProgress::kForest), StoryProgress::kForestPaid);
  EXPECT_EQ(SaveStore::GetString("tut15", ""), "3");
  for (const engine::Ref<engine::GameObject>& mark : director.elementAlarm) {
    if (const engine::GameObject* m = mark.get()) {
      EXPECT_FALSE(m->activeSelf());
    }
  }
}

}  // namespace
}  // namespace game::testing
