// Spirit drops in the shipped world: the grade odds, the roll kept inside
// the spirit list, the pick-up into the storage and its refusal, and the
// drop lying in its room while its area is on.
#include <gtest/gtest.h>

#include <array>

#include "core/pool/ObjectPooler.h"
#include "platform/runtime/random.h"
#include "spirits/drops/ElementFieldItems.h"
#include "game/spirits/spirit_world.h"

namespace game::testing {
namespace {

class SpiritDropTest : public SpiritWorld {
 protected:
  // A drop taken from the pool with the rolls a, b, lying at the hero's feet
  // a little apart.
  ElementFieldItems& Drop(int a, int b) {
    engine::Random::ScriptInts({a, b});
    engine::GameObject* copy = ObjectPooler::SpawnFromPool(ElementFieldItems::kTag, {40, 0.5f, 40});
    EXPECT_NE(copy, nullptr);
    return *copy->GetComponent<ElementFieldItems>();
  }
  void PickUp(ElementFieldItems& drop) {
    engine::GameObject* hero = engine_->FindObjectWithTag("Player");
    drop.transform().SetPosition(hero->transform.position());
    Run(0.3f);
  }
};

TEST_F(SpiritDropTest, StepsComeWith82105And2And1ChancesIn100) {
  for (int go = 0; go <= 4; ++go) {
    std::array<int, 5> steps{};
    for (int b = 0; b < 100; ++b) ++steps[static_cast<size_t>(ElementFieldItems::RealNum(0, b, go, 60))];
    EXPECT_EQ(steps, (std::array<int, 5>{82, 10, 5, 2, 1})) << "slot " << go;
  }
  // a's group of five, never past the list's end.
  EXPECT_EQ(ElementFieldItems::RealNum(47, 0, 0, 60), 45);
  EXPECT_EQ(ElementFieldItems::RealNum(57, 99, 0, 60), 59);
  EXPECT_EQ(ElementFieldItems::RealNum(61, 99, 0, 62), 61);
}

TEST_F(SpiritDropTest, APickedUpSpiritGoesToTheStorageAndAFullOneLeavesItLying) {
  StartWorld();
  ElementFieldItems& drop = Drop(12, 95);  // kind 2, rare
  EXPECT_EQ(drop.realNum, Spirit(2, 2));
  EXPECT_EQ(drop.itemName->text, "<color=purple>희귀 대지의 정령</color>");
  PickUp(drop);
  EXPECT_EQ(At(Spirit(2, 2)).count, 1);
  EXPECT_EQ(Notice(), "<color=purple>희귀 대지의 정령 획득</color>");
  EXPECT_FALSE(drop.gameObject().activeSelf());

  // Full: even a kind with a cell waits.
  FillStorage();
  ElementFieldItems& again = Drop(12, 95);
  PickUp(again);
  EXPECT_EQ(Notice(), "정령보관소에 자리가 부족합니다.");
  EXPECT_EQ(At(Spirit(2, 2)).count, 1);
  EXPECT_TRUE(again.gameObject().activeSelf());
}

TEST_F(SpiritDropTest, AMythSpiritIsStoredWithoutANotice) {
  StartWorld();
  ElementFieldItems& drop = Drop(55, 0);
  EXPECT_EQ(drop.realNum, 55);
  const std::string before = Notice();
  PickUp(drop);
  EXPECT_EQ(At(55).count, 1);
  EXPECT_EQ(Notice(), before);
}

// The drop spots of the labyrinth's rooms: one drop while their area is on.
TEST_F(SpiritDropTest, ADropLiesInItsRoomWhileTheAreaIsOn) {
  StartWorld();
  std::vector<ElementDropSpot*> spots = engine_->FindObjectsOfType<ElementDropSpot>(true);
  ASSERT_FALSE(spots.empty());
  engine::GameObject* area = &spots.front()->gameObject();
  while (area->transform.parent() != nullptr) area = &area->transform.parent()->gameObject();
  ASSERT_FALSE(area->activeSelf());
  auto lying = [] {
    int n = 0;
    for (engine::GameObject* copy : ObjectPooler::GetAllPools(ElementFieldItems::kTag)) n += copy->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(lying(), 0);
  area->SetActive(true);
  EXPECT_EQ(lying(), 1);
  area->SetActive(false);
  EXPECT_EQ(lying(), 0);
}

}  // namespace
}  // namespace game::testing
