// Grants into the bag and the spirit storage, through the state and directly.
#include <gtest/gtest.h>

#include "record_fixture.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

using GrantsTest = RecordTest;

// What the layers below the bag grant through: the same answers, by position.
TEST_F(GrantsTest, TheStateGrantsThroughTheBagAndTheStorageWhileTheyLive) {
  RecordWorld world;
  world.Boot();
  Grants& grants = world.engine.Local<GameState>().grants;
  ASSERT_EQ(grants.bag, world.bag);
  ASSERT_EQ(grants.spirits, world.storage);
  world.bag->slotCnt = 1;
  EXPECT_TRUE(grants.ToBag(20, 2));
  EXPECT_TRUE(grants.bag->CanAccept(20, 1));   // stacks onto an owned item
  EXPECT_FALSE(grants.bag->CanAccept(21, 1));  // a new one finds no cell
  EXPECT_FALSE(grants.ToBag(21, 1));
  EXPECT_FALSE(grants.ToBag(100000, 1));
  EXPECT_FALSE(grants.bag->Remove(20, 3));
  EXPECT_TRUE(grants.bag->Remove(20, 1));
  EXPECT_EQ(world.bag->items.size(), 1u);
  EXPECT_TRUE(grants.bag->Remove(20, 1));
  EXPECT_EQ(grants.InBag(20), 0);
  EXPECT_TRUE(world.bag->items.empty());  // no cell of no units
  EXPECT_TRUE(grants.spirits->Add(4, 1));
  EXPECT_EQ(grants.spirits->Count(4), 1);

  world.engine.Destroy(&world.bag->gameObject());
  world.engine.Step(1.0f / 60);
  EXPECT_EQ(grants.bag, nullptr);
  EXPECT_FALSE(grants.ToBag(20, 1));
}

TEST_F(GrantsTest, AFullStorageStacksOwnedKindsOnly) {
  RecordWorld world;
  world.Boot();
  ElementInventory& storage = *world.storage;
  Element* owned = world.spirits->FindByNumber(4);
  ASSERT_TRUE(storage.AddItem(owned, 3));
  EXPECT_EQ(owned->count, 3);
  storage.SlotCnt = 1;
  EXPECT_TRUE(storage.AddItem(owned, 2));
  EXPECT_EQ(owned->count, 5);
  EXPECT_FALSE(storage.AddItem(world.spirits->FindByNumber(9), 1));
  EXPECT_EQ(storage.items.size(), 1u);
}

}  // namespace
}  // namespace game::testing
