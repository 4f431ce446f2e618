// The named bosses: their volleys and damage, the first death test, the story
// dwarf's devil and story scene, and their places in the shipped labyrinth.
#include <cmath>
#include <memory>

#include "campaign/TutorialMgr.h"
#include "campaign/map/MapScore.h"
#include "campaign/run/RoomCondition.h"
#include "campaign/story/StoryScripts.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/bars/HpBar.h"
#include "enemies/bosses/BossBetrayer.h"
#include "enemies/bosses/BossDark.h"
#include "enemies/bosses/BossDwarf.h"
#include "enemies/kinds/EnemyDuckBoss.h"
#include "enemies/shots/EnemyNova.h"
#include "enemies/units/UnitTable.h"
#include "enemy_fixture.h"
#include "platform/world/collider.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

// Shared helpers for the boss tests: reaching a boss's hit-point bar even while it is inactive,
// listing the pooled shots in play, and turning the bare test room into one that notices who
// enters.
class BossTest : public EnemyWorldTest {
 protected:
  HpBar& BarOf(FsmBase& enemy) { return *enemy.gameObject().GetComponentInChildren<HpBar>(true); }
  std::vector<engine::GameObject*> InUse(const char* tag) {
    std::vector<engine::GameObject*> used;
    // The pool lists idle copies too, so only those active in the hierarchy count as fired.
    for (engine::GameObject* copy : ObjectPooler::GetAllPools(tag)) {
      if (copy->activeInHierarchy()) used.push_back(copy);
    }
    return used;
  }
  // Makes the test room a real room: its volume registers what enters it.
  void MakeRoomLive(engine::Vec3 center) {
    // Centred at z 10, the volume takes in a boss at z 12 but not the hero at z -15.
    room->transform.SetPosition(center);
    engine::Collider& volume = room->AddComponent<engine::Collider>();
    volume.SetBox({20, 4, 20});
    volume.SetTrigger(true);
    room->AddComponent<RoomCondition>();
  }
};

TEST_F(BossTest, BetrayerVolleyIsEightNovasFortyFiveDegreesApartFromItsFacing) {
  HeroAt({0, 0, -15});
  BossBetrayer& boss = Place<BossBetrayer>(EnemyClass::BossBetrayer, 9, {0, 0, 10});
  Run(0.1f);
  // Turned only after the run, with no frame before Shoot, so the boss cannot face the hero again
  // first. A facing of 30 rather than 0 shows that the volley follows the boss, not the world
  // axes.
  boss.transform().SetRotation(engine::Quat::Euler(0, 30, 0));
  // Novas already in flight are switched off, so the eight counted below all come from this one
  // call.
  for (engine::GameObject* old : InUse("EnemyNova")) old->SetActive(false);
  boss.Shoot();
  std::vector<engine::GameObject*> novas = InUse("EnemyNova");
  ASSERT_EQ(novas.size(), 8u);
  std::vector<float> headings;
  for (engine::GameObject* nova : novas) {
    const engine::Vec3 f = nova->transform.forward();
    // atan2(x, z) measures the heading from +z towards +x and is negative past 180 degrees. Adding
    // 720 first keeps fmod's result positive: heading 210 comes out as -150, then 570, then 210.
    headings.push_back(std::fmod(std::atan2(f.x, f.z) * 180.0f / 3.14159265f + 720.0f, 360.0f));
  }
  // Headings are compared by index, unsorted, so the pool must list the novas in firing order: 30,
  // 75, and so on to 345.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(headings[static_cast<size_t>(i)], std::fmod(30.0f + 45.0f * i, 360.0f), 0.05f) << i;
  for (engine::GameObject* nova : novas) EXPECT_FLOAT_EQ(nova->GetComponent<EnemyNova>()->dmg, boss.dmg);
}

TEST_F(BossTest, DamageOfEachShotOnHardInArea14) {
  // Area and difficulty are set before the bosses are placed, so they are in force when the bosses
  // start during the run.
  MapScore::Instance().GoingStage = 14;
  player->hard = 10;
  HeroAt({0, 0, -15});
  BossDark& dark = Place<BossDark>(EnemyClass::BossDark, 14, {-4, 0, 10});
  BossBetrayer& betrayer = Place<BossBetrayer>(EnemyClass::BossBetrayer, 9, {4, 0, 10});
  BossDwarf& dwarf = Place<BossDwarf>(EnemyClass::BossDwarf, 19, {8, 0, 10});
  Run(0.1f);
  EXPECT_NEAR(dark.dmg, 630.5f, 0.1f);
  // Betrayer and dwarf share one expected damage although they are placed as kinds 9 and 19.
  EXPECT_NEAR(betrayer.dmg, 1351.1f, 0.1f);
  EXPECT_NEAR(dwarf.dmg, 1351.1f, 0.1f);
  EXPECT_FLOAT_EQ(dark.attackRange, 6);
  EXPECT_FLOAT_EQ(dwarf.attackRange, 5);
  EXPECT_FLOAT_EQ(dark.playerRealizeRange, 6);
}

TEST_F(BossTest, EachBossShootsItsShotFromThePool) {
  HeroAt({0, 0, -15});
  BossDark& dark = Place<BossDark>(EnemyClass::BossDark, 14, {-4, 0, 10});
  BossDwarf& dwarf = Place<BossDwarf>(EnemyClass::BossDwarf, 19, {4, 0, 10});
  Run(0.1f);
  // Counted just before the calls, because a boss may already have fired during the run; only the
  // increase matters.
  const size_t storms = InUse("EnemyStorm").size(), thunders = InUse("EnemyPotatoThunder").size();
  dark.Shoot();
  dwarf.Shoot();
  EXPECT_EQ(InUse("EnemyStorm").size(), storms + 1);
  ASSERT_EQ(InUse("EnemyPotatoThunder").size(), thunders + 1);
}

TEST_F(BossTest, AnEmptiedBossDiesAtItsFirstTestTwoSecondsAfterItsStart) {
  HeroAt({0, 0, -15});
  BossDark& boss = Place<BossDark>(EnemyClass::BossDark, 14, {0, 0, 10});
  Run(0.2f);
  // The Ref turns false once the template is destroyed, where a plain pointer would dangle.
  engine::Ref<engine::GameObject> root = boss.gameObject().parent();
  BarOf(boss).currentHp = 0;
  const int kills = player->monsterKill;
  // 0.2 + 1.6 = 1.8 s after the start, still short of the first death test; the next 0.4 s passes
  // it at 2.2 s.
  Run(1.6f);
  // Stops the test if the template is already gone, since boss is a reference into it and is read
  // next.
  ASSERT_TRUE(root);
  EXPECT_FALSE(boss.dead);
  Run(0.4f);
  EXPECT_FALSE(root);
  EXPECT_EQ(player->monsterKill, kills + 1);
  EXPECT_TRUE(targeting->MonsterList.empty());
}

TEST_F(BossTest, StoryDwarfLeavesItsDevilInTheRoomAndStartsItsSceneOnlyWhileTheLastSlotIsOpen) {
  // Slot value 0 leaves the scene open, 3 does not; the devil must appear either way.
  for (int slot45 : {0, 3}) {
    SCOPED_TRACE(slot45);
    // The script shares ownership of the counter, so it stays valid even if the registration
    // outlasts this pass.
    auto started = std::make_shared<int>(0);
    StoryScripts::Shipped().Register("TutorialBoss2", [started](TutorialMgr&) -> engine::Routine {
      ++*started;
      co_return;
    });
    State().story.Set(45, slot45);
    MakeRoomLive({0, 0, 10});
    HeroAt({0, 0, -15});
    BossDwarf& dwarf = Place<BossDwarf>(EnemyClass::BossDwarf, 44, {0, 0, 12});
    ASSERT_EQ(dwarf.monNum, 1);
    Run(0.3f);
    engine::Ref<engine::GameObject> root = dwarf.gameObject().parent();
    const int kills = player->monsterKill;
    const float exp = player->PlayerCurrentExp;
    // Drops the dwarf's own entry, so the single entry expected at the end can only be the devil,
    // listed by the room.
    targeting->MonsterList.clear();
    BarOf(dwarf).currentHp = 0;
    // 2.3 s after the start, just past the first death test.
    Run(2.0f);
    EXPECT_FALSE(root);
    EXPECT_EQ(*started, slot45 == 0 ? 1 : 0);
    // Unlike an ordinary boss's death, this one adds neither a kill nor experience.
    EXPECT_EQ(player->monsterKill, kills);
    EXPECT_FLOAT_EQ(player->PlayerCurrentExp, exp);
    // The devil stands in the room's monster group and the room listed it.
    engine::GameObject* group = room->children()[RoomCondition::kMonsterChild];
    // One child means the dwarf has left the group and nothing but the devil has joined it.
    ASSERT_EQ(group->transform.childCount(), 1);
    engine::GameObject& devil = group->transform.GetChild(0)->gameObject();
    EXPECT_TRUE(devil.activeInHierarchy());
    ASSERT_NE(EnemyTemplate::Body(devil), nullptr);
    EXPECT_EQ(EnemyTemplate::Body(devil)->name(), "Devil");
    ASSERT_EQ(targeting->MonsterList.size(), 1u);
    EXPECT_EQ(targeting->MonsterList[0].get(), &devil);
    engine_->Destroy(&devil);
    // The room now carries a collider and a RoomCondition, so the next pass gets a fresh bare one
    // instead of a second set. The parts keep their order, as the monster group is found by its
    // child index.
    engine_->Destroy(room);
    Run(0.1f);
    room = &engine_->CreateObject("Room");
    for (const char* part : {"Door", "Opend", "NextGate", "Monsters"}) engine_->CreateObject(part, room);
    targeting->MonsterList.clear();
  }
}

// The story's speakers are the bosses their areas hold: the flame golem of
// area 19, the dwarves' king of area 24, the story dwarf of area 44.
TEST(BossKindsTest, TheBossAreasOfTheStoryHoldTheBossesItNames) {
  const std::pair<int, EnemyClass> cases[] = {
      {19, EnemyClass::EnemyGolem}, {24, EnemyClass::BossDwarf}, {44, EnemyClass::BossDwarf}};
  for (const auto& [area, boss] : cases) EXPECT_EQ(UnitTable::Of(area).enemyClass, boss) << area;
  EXPECT_EQ(UnitTable::Of(19).monNum, 0);
  EXPECT_NE(UnitTable::Of(44).monNum, 0);
}

TEST_F(BossTest, EveryBossAreaHoldsItsBossInItsLastRoom) {
  // Visits areas 4, 9, 14 and so on up to 44, every fifth one.
  for (int area = 4; area < 45; area += 5) {
    engine::GameObject* o = MapScore::Instance().startPoint[static_cast<size_t>(area)].get();
    ASSERT_NE(o, nullptr) << area;
    engine::GameObject* rooms = o->children()[2];
    engine::GameObject* last = rooms->children().back();
    engine::GameObject* group = last->children()[RoomCondition::kMonsterChild];
    int bosses = 0;
    for (engine::GameObject* root : group->children()) {
      engine::GameObject* body = EnemyTemplate::Body(*root);
      if (body == nullptr) continue;
      const UnitKind& unit = UnitTable::Of(area);
      // The boss by its kind's template: an area's last room may hold a
      // lesser enemy of the same class (a golem beside the flame golem).
      bosses += body->name() == EnemyClassName(unit.enemyClass) &&
                root->name().starts_with(std::string(EnemyClassName(unit.enemyClass)) + std::to_string(area));
    }
    EXPECT_EQ(bosses, 1) << area;
  }
}

}  // namespace
}  // namespace game::testing
