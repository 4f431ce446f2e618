// The rooms of the shipped areas: the registry, the wake 1 s after the hero
// comes in, the door that opens when the room is empty, and the gates that
// hold the grade clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "campaign/labyrinth/Labyrinth.h"
#include "state/SaveStore.h"
#include "army/AlliedTwin.h"
#include "enemies/EnemyTemplate.h"
#include "hero/UnitHolder.h"
#include "enemies/bars/HpBar.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/navigation_world.h"
#include "game/campaign/campaign_fixture.h"

namespace game::testing {
namespace {

class RoomTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    StartWorld();
    // The hero stays where the test puts him: no walking on by himself.
    SaveStore::SetString("optionMove", "0");
  }
  // The enemies of a room's monster group.
  std::vector<engine::GameObject*> Enemies(int area, int room) {
    std::vector<engine::GameObject*> out;
    engine::GameObject& group = *Condition(area, room).Monsters();
    for (int i = 0; i < group.transform.childCount(); ++i) out.push_back(&group.transform.GetChild(i)->gameObject());
    return out;
  }
  bool AnyAwake(const std::vector<engine::GameObject*>& enemies) {
    for (engine::GameObject* o : enemies) {
      if (o->activeSelf()) return true;
    }
    return false;
  }
  const LabyrinthArea& Authored(int area) { return Labyrinth::Shipped().areas[static_cast<size_t>(area)]; }
  engine::Vec3 Center(int area, int room) {
    const LabyrinthRect& r = Authored(area).rooms[static_cast<size_t>(room)].floor;
    return {r.CenterX(), 0, r.CenterZ()};
  }
  // A unit short of the far end of the way after room `after`.
  engine::Vec3 InGate(int area, int after) {
    const LabyrinthRect& r = Authored(area).ways[static_cast<size_t>(after)].floor;
    switch (SideOf(Authored(area).rooms[static_cast<size_t>(after)].floor, r)) {
      case LabyrinthSide::South:
        return {r.CenterX(), 0, r.minZ + 1};
      case LabyrinthSide::East:
        return {r.maxX - 1, 0, r.CenterZ()};
      case LabyrinthSide::West:
        return {r.minX + 1, 0, r.CenterZ()};
      default:
        return {r.CenterX(), 0, r.maxZ - 1};
    }
  }
  // Whether a walk from room 0 of `area` to its gate ends before the door.
  bool BarredWalk(int area) {
    engine::GameObject& walker = engine_->CreateObject("Walker");
    const LabyrinthRoom& room = Authored(area).rooms[0];
    walker.transform.SetPosition({room.floor.CenterX(), 0, room.floor.CenterZ()});
    engine::NavAgent& agent = walker.AddComponent<engine::NavAgent>();
    const engine::Vec3 gate = InGate(area, 0);
    agent.SetDestination(gate);
    const engine::Vec3 end = agent.destination();
    const bool barred = std::hypot(end.x - gate.x, end.z - gate.z) > 1;
    engine_->Destroy(&walker);
    return barred;
  }
  // How many entries of the room registry's monster list hold `o`.
  int Registered(const engine::GameObject& o) {
    int n = 0;
    for (auto& ref : Registry().MonsterList) n += ref.get() == &o ? 1 : 0;
    return n;
  }
};

// Idle allies crowding the mouth of a narrow way never wedge the hero there:
// he walks through his own army, which makes way.
TEST_F(RoomTest, AlliesStandingInTheMouthOfAWayLetTheHeroThrough) {
  // Area 8 leaves its first room by a short narrow way north.
  const LabyrinthRect& way = Authored(8).ways[0].floor;
  ASSERT_EQ(SideOf(Authored(8).rooms[0].floor, way), LabyrinthSide::North);
  ASSERT_LE(way.maxX - way.minX, 4);
  for (int a = 0; a < 8; ++a) Map().Score[static_cast<size_t>(a)] = 3;
  Choose(8);
  Map().Go(1);
  Run(1.5f);
  for (engine::GameObject* enemy : Enemies(8, 0)) engine_->Destroy(enemy);
  Run(0.5f);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      engine::GameObject* group = MakeUnitGroup(*engine_, UnitHolder(), 0);
      ASSERT_NE(group, nullptr);
      engine::GameObject& unit = *group->children()[0];
      unit.transform.SetPosition({way.minX + (static_cast<float>(col) + 0.5f) * (way.maxX - way.minX) / 4, 0,
                                  way.minZ - 1 + 1.5f * static_cast<float>(row)});
      unit.SetActive(true);
    }
  }
  Run(0.5f);
  PutHero({way.CenterX(), 0, way.minZ - 4});
  const engine::Vec3 beyond{way.CenterX(), 0, way.maxZ + 6};
  ASSERT_TRUE(PlayerMovement::Instance().WalkTo(beyond, beyond, true));
  // Through the crowd to the way's far end, where the next room begins.
  for (float walked = 0; walked < 10 && Hero().transform.position().z < way.maxZ - 1.5f; walked += 0.25f) Run(0.25f);
  EXPECT_GE(Hero().transform.position().z, way.maxZ - 1.5f) << "wedged in the mouth of the way";
}

TEST_F(RoomTest, TheHeroIsRegisteredAtOnceAndTheMonstersWakeOneSecondLater) {
  const std::vector<engine::GameObject*> enemies = Enemies(0, 0);
  ASSERT_EQ(enemies.size(), 2u);
  Choose(0);
  Map().Go(0);
  Run(0.1f);
  ASSERT_FALSE(Registry().PlayerListInRoom.empty());
  EXPECT_EQ(Registry().PlayerListInRoom[0].get(), &Hero());
  EXPECT_FALSE(Condition(0, 0).playerInThisRoom);
  Run(0.8f);
  EXPECT_FALSE(AnyAwake(enemies));
  Run(0.3f);
  EXPECT_TRUE(Condition(0, 0).playerInThisRoom);
  Run(0.1f);
  for (engine::GameObject* enemy : enemies) {
    EXPECT_TRUE(enemy->activeSelf());
    EXPECT_TRUE(Registered(*enemy));
  }
}

TEST_F(RoomTest, AHeroWhoStepsBackOutBeforeTheWakeFindsTheMonstersAsleepAndWakesThemOnReturn) {
  const std::vector<engine::GameObject*> enemies = Enemies(0, 0);
  Choose(0);
  Map().Go(0);
  Run(0.3f);
  PutHero(InGate(0, 0));
  Run(1.5f);
  EXPECT_FALSE(Condition(0, 0).playerInThisRoom);
  EXPECT_FALSE(AnyAwake(enemies));
  // The room still holds its monsters: it waits for him, and wakes a second
  // after he is back.
  ASSERT_TRUE(Room(0, 0).activeSelf());
  PutHero(Center(0, 0));
  Run(1.2f);
  EXPECT_TRUE(Condition(0, 0).playerInThisRoom);
  EXPECT_TRUE(AnyAwake(enemies));
}

TEST_F(RoomTest, AHeroWhoStepsBackOutOfAFightCanComeBackAndFinishIt) {
  Choose(0);
  Map().Go(0);
  Run(1.5f);
  for (engine::GameObject* enemy : Enemies(0, 0)) engine_->Destroy(enemy);
  Run(0.1f);
  ASSERT_TRUE(Condition(0, 0).isClearRoom);
  PutHero(Center(0, 1));
  Run(1.5f);
  // The room behind him, cleared, is done with.
  EXPECT_FALSE(Room(0, 0).activeSelf());
  const std::vector<engine::GameObject*> enemies = Enemies(0, 1);
  ASSERT_TRUE(AnyAwake(enemies));
  // Back into the cleared room while room 1 still fights: room 1 stays as it is.
  PutHero(Center(0, 0));
  Run(1);
  EXPECT_TRUE(Room(0, 1).activeSelf());
  EXPECT_TRUE(AnyAwake(enemies));
  EXPECT_TRUE(Registered(*enemies[0]));
  PutHero(Center(0, 1));
  Run(1.2f);
  for (engine::GameObject* enemy : enemies) engine_->Destroy(enemy);
  Run(0.1f);
  EXPECT_TRUE(Condition(0, 1).isClearRoom);
  EXPECT_FALSE(Room(0, 1).transform.GetChild(RoomCondition::kDoorChild)->gameObject().activeSelf());
}

TEST_F(RoomTest, AnEnemyThatStepsOutOfItsRoomAndBackIsRegisteredOnceAndLeavesWithItsDeath) {
  Choose(0);
  Map().Go(0);
  Run(1.5f);
  const std::vector<engine::GameObject*> enemies = Enemies(0, 0);
  ASSERT_EQ(Registry().MonsterList.size(), enemies.size());
  engine::GameObject& root = *enemies[0];
  engine::GameObject& body = root.transform.GetChild(EnemyTemplate::kBody)->gameObject();
  // Out of the room's volume and back in, as a chase or a push may carry it.
  if (engine::NavAgent* agent = body.GetComponent<engine::NavAgent>()) agent->SetEnabled(false);
  const engine::Vec3 inside = body.transform.position();
  body.transform.SetPosition(InGate(0, 0) + engine::Vec3{0, 0, 2});
  Run(0.2f);
  body.transform.SetPosition(inside);
  Run(0.2f);
  EXPECT_EQ(Registered(root), 1);
  EXPECT_EQ(Registry().MonsterList.size(), enemies.size());
  // Its death takes it off the list: no dead entry keeps the room's count up.
  Record().currentControl = 0;
  body.GetComponentInChildren<HpBar>()->currentHp = 0;
  Run(0.3f);
  EXPECT_EQ(Registered(root), 0);
  EXPECT_EQ(Registry().MonsterList.size(), enemies.size() - 1);
}

TEST_F(RoomTest, TheHeroAndAUnitThatStepOutOfTheRoomAndBackAreRegisteredOnce) {
  Choose(0);
  Map().Go(0);
  Run(1.5f);
  engine::GameObject* hero = engine_->FindObjectWithTag("Player");
  ASSERT_NE(hero, nullptr);
  engine::GameObject* group = MakeUnitGroup(*engine_, UnitHolder(), 0);
  ASSERT_NE(group, nullptr);
  engine::GameObject& unit = *group->children()[0];
  unit.transform.SetPosition(Center(0, 0));
  unit.SetActive(true);
  Run(0.2f);
  auto count = [&](const engine::GameObject* o) {
    return std::count_if(Registry().PlayerListInRoom.begin(), Registry().PlayerListInRoom.end(),
                         [o](const auto& ref) { return ref.get() == o; });
  };
  ASSERT_EQ(count(hero), 1);
  ASSERT_EQ(count(&unit), 1);
  for (engine::GameObject* o : {hero, &unit}) {
    if (engine::NavAgent* agent = o->GetComponent<engine::NavAgent>()) agent->SetEnabled(false);
  }
  for (int i = 0; i < 3; ++i) {
    hero->transform.SetPosition(InGate(0, 0) + engine::Vec3{0, 0, 2});
    unit.transform.SetPosition(InGate(0, 0) + engine::Vec3{0, 0, 2});
    Run(0.2f);
    hero->transform.SetPosition(Center(0, 0));
    unit.transform.SetPosition(Center(0, 0));
    Run(0.2f);
  }
  EXPECT_EQ(count(hero), 1);
  EXPECT_EQ(count(&unit), 1);
  EXPECT_EQ(Registry().PlayerListInRoom.front().get(), hero);
}

TEST_F(RoomTest, TheDoorStaysShutWhileMonstersLiveAndOpensWhenTheGroupIsEmpty) {
  Choose(0);
  Map().Go(0);
  Run(1.5f);
  RoomCondition& room = Condition(0, 0);
  engine::GameObject& door = Room(0, 0).transform.GetChild(RoomCondition::kDoorChild)->gameObject();
  EXPECT_FALSE(room.isClearRoom);
  EXPECT_TRUE(door.activeSelf());
  EXPECT_FLOAT_EQ(room.Opend->transform.position().z, room.Gate.z - RoomCondition::kHiddenOffset);
  // The way on is barred on the navigation mesh too.
  EXPECT_EQ(BarredWalk(0), true);
  for (engine::GameObject* enemy : Enemies(0, 0)) engine_->Destroy(enemy);
  Run(0.1f);
  EXPECT_TRUE(room.isClearRoom);
  EXPECT_FALSE(door.activeSelf());
  EXPECT_FLOAT_EQ(room.Opend->transform.position().z, room.Gate.z);
  EXPECT_FLOAT_EQ(room.Opend->transform.position().x, room.Gate.x);
  EXPECT_EQ(BarredWalk(0), false);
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

// A room with a side part is one room wherever in it one stands: the
// enemies standing in the side part are the room's, and a hero who walks
// from the room's floor into the side part of the cleared room and back has
// not left it (it is switched off only once he goes on).
TEST_F(RoomTest, TheSidePartOfARoomIsInsideTheRoom) {
  // Area 6's first room has an alcove with an enemy in it.
  const LabyrinthRoom& authored = Authored(6).rooms[0];
  ASSERT_FALSE(authored.sides.empty());
  const LabyrinthRect& side = authored.sides[0].floor;
  ASSERT_TRUE(std::any_of(authored.monsters.begin(), authored.monsters.end(),
                          [](const LabyrinthMonsters& g) { return g.part == 1; }));
  for (int a = 0; a < 6; ++a) Map().Score[static_cast<size_t>(a)] = 3;
  Choose(6);
  Map().Go(1);
  Run(1.5f);
  const std::vector<engine::GameObject*> enemies = Enemies(6, 0);
  int inSide = 0;
  for (engine::GameObject* enemy : enemies) {
    const engine::Vec3 p = enemy->transform.GetChild(1)->position();
    if (side.Contains(p.x, p.z)) ++inSide;
    EXPECT_EQ(Registered(*enemy), 1) << "at (" << p.x << ", " << p.z << ")";
  }
  EXPECT_GE(inSide, 1) << "no enemy stands in the side part";
  for (engine::GameObject* enemy : enemies) engine_->Destroy(enemy);
  Run(0.1f);
  RoomCondition& room = Condition(6, 0);
  ASSERT_TRUE(room.isClearRoom);
  const engine::Vec3 floor = Center(6, 0);
  // Into the far end of the side part, and back.
  PutHero({side.CenterX() + (side.CenterX() - floor.x > 0 ? 1.0f : -1.0f) * 0.5f * (side.maxX - side.minX - 1.5f),
           0, side.CenterZ() + (side.CenterZ() - floor.z > 0 ? 1.0f : -1.0f) * 0.5f * (side.maxZ - side.minZ - 1.5f)});
  Run(0.5f);
  EXPECT_TRUE(Room(6, 0).activeSelf()) << "the room was left at the side part";
  PutHero(floor);
  Run(0.5f);
  EXPECT_TRUE(Room(6, 0).activeSelf());
  EXPECT_EQ(Registry().PlayerListInRoom.size(), 1u);
  PutHero(InGate(6, 0));
  Run(0.5f);
  EXPECT_FALSE(Room(6, 0).activeSelf()) << "a cleared room left behind";
}

}  // namespace
}  // namespace game::testing
