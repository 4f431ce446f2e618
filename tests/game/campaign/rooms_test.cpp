// The rooms of the shipped areas: the registry, the wake 1 s after the hero
// comes in, the door that opens when the room is empty, and the gates that
// hold the grade clock.
#include <gtest/gtest.h>

#include "campaign/labyrinth/Labyrinth.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"
#include "platform/world/navigation_world.h"
#include "world_fixture.h"

namespace game::testing {
namespace {

class RoomTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    StartWorld();
  }
  // An asleep stand-in enemy in a room's monster group: a root whose child
  // carries the "Monster" hit collider.
  engine::GameObject& Sleeper(int area, int room) {
    engine::GameObject& group = *Condition(area, room).Monsters();
    engine::GameObject& root = engine_->CreateObject("Sleeper", &group);
    root.SetActive(false);
    root.transform.SetPosition(group.transform.position() + engine::Vec3{0, 0, 4});
    engine::GameObject& body = engine_->CreateObject("Body", &root);
    body.SetTag("Monster");
    body.AddComponent<engine::RigidBody>();
    body.AddComponent<engine::Collider>().SetSphere(0.5f);
    return root;
  }
  const LabyrinthArea& Authored(int area) { return Labyrinth::Shipped().areas[static_cast<size_t>(area)]; }
  engine::Vec3 InGate(int area, int after) {
    const LabyrinthRect& r = Authored(area).ways[static_cast<size_t>(after)].floor;
    return {r.CenterX(), 0, r.maxZ - 1};
  }
  bool Registered(const engine::GameObject& o) {
    for (auto& ref : Registry().MonsterList) {
      if (ref.get() == &o) return true;
    }
    return false;
  }
};

TEST_F(RoomTest, TheHeroIsRegisteredAtOnceAndTheMonstersWakeOneSecondLater) {
  engine::GameObject& sleeper = Sleeper(0, 0);
  Choose(0);
  Map().Go(0);
  Run(0.1f);
  ASSERT_FALSE(Registry().PlayerListInRoom.empty());
  EXPECT_EQ(Registry().PlayerListInRoom[0].get(), &Hero());
  EXPECT_FALSE(Condition(0, 0).playerInThisRoom);
  Run(0.8f);
  EXPECT_FALSE(sleeper.activeSelf());
  Run(0.3f);
  EXPECT_TRUE(Condition(0, 0).playerInThisRoom);
  EXPECT_TRUE(sleeper.activeSelf());
  Run(0.1f);
  EXPECT_TRUE(Registered(sleeper));
}

TEST_F(RoomTest, AHeroWhoLeavesWithinTheSecondLeavesTheMonstersAsleep) {
  engine::GameObject& sleeper = Sleeper(0, 0);
  Choose(0);
  Map().Go(0);
  Run(0.3f);
  PutHero(InGate(0, 0));
  Run(1.5f);
  EXPECT_FALSE(Room(0, 0).activeSelf());
  EXPECT_FALSE(Condition(0, 0).playerInThisRoom);
  EXPECT_FALSE(sleeper.activeSelf());
}

TEST_F(RoomTest, TheDoorStaysShutWhileMonstersLiveAndOpensWhenTheGroupIsEmpty) {
  engine::GameObject& sleeper = Sleeper(0, 0);
  Choose(0);
  Map().Go(0);
  Run(1.5f);
  RoomCondition& room = Condition(0, 0);
  engine::GameObject& door = Room(0, 0).transform.GetChild(RoomCondition::kDoorChild)->gameObject();
  EXPECT_FALSE(room.isClearRoom);
  EXPECT_TRUE(door.activeSelf());
  EXPECT_FLOAT_EQ(room.Opend->transform.position().z, room.Gate.z - RoomCondition::kHiddenOffset);
  engine_->Destroy(&sleeper);
  Run(0.1f);
  EXPECT_TRUE(room.isClearRoom);
  EXPECT_FALSE(door.activeSelf());
  EXPECT_FLOAT_EQ(room.Opend->transform.position().z, room.Gate.z);
  EXPECT_FLOAT_EQ(room.Opend->transform.position().x, room.Gate.x);
}

TEST_F(RoomTest, StandingInAGateHoldsTheClockAndLeavingItLetsItRun) {
  Choose(0);
  Map().Go(0);
  Run(1.5f);
  PutHero(InGate(0, 0));
  Run(0.5f);
  ASSERT_TRUE(Stage().isGate);
  const float held = Stage().gradeTime;
  Run(2);
  EXPECT_FLOAT_EQ(Stage().gradeTime, held);
  EXPECT_EQ(Stage().timeFill->color.g, 1);
  PutHero({Authored(0).rooms[1].floor.CenterX(), 0, Authored(0).rooms[1].floor.CenterZ()});
  Run(2);
  EXPECT_FALSE(Stage().isGate);
  EXPECT_LT(Stage().gradeTime, held);
  EXPECT_EQ(Stage().timeFill->color.g, 0);
}

}  // namespace
}  // namespace game::testing
