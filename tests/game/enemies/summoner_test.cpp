// The summoner: its waves by area, the crowded room, the fifth wave's death
// with experience and no kill, the timer's pace, and its rooms in the shipped
// labyrinth.
#include <memory>

#include "campaign/labyrinth/AreaBuilder.h"
#include "campaign/map/MapScore.h"
#include "campaign/run/RoomCondition.h"
#include "core/FramePace.h"
#include "enemies/summoner/EnemySummon.h"
#include "enemies/summoner/SummonHpBar.h"
#include "enemy_fixture.h"
#include "platform/world/collider.h"

namespace game::testing {
namespace {

TEST(SummonerRulesTest, WaveSizeByAreaAndExperienceInFloats) {
  const std::pair<int, int> waves[] = {{0, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 5}, {7, 5}, {44, 5}};
  for (const auto& [stage, n] : waves) EXPECT_EQ(SummonHpBar::WaveSize(stage), n) << stage;
  // h x (e + 1) / L keeps its fraction: 10 / 7, not 1.
  EXPECT_FLOAT_EQ(EnemySummon::Experience(7, 3, 10, 0), 10.0f / 7.0f);
  EXPECT_FLOAT_EQ(EnemySummon::Experience(3, 3, 10, 1), 4);  // level not above the area: 2 x e + 2
}

class SummonerTest : public EnemyWorldTest {
 protected:
  void SetUp() override {
    EnemyWorldTest::SetUp();
    room->transform.SetPosition({0, 0, 10});
    engine::Collider& volume = room->AddComponent<engine::Collider>();
    volume.SetBox({24, 4, 24});
    volume.SetTrigger(true);
    room->AddComponent<RoomCondition>();
    HeroAt({0, 0, -15});
  }
  // An awake summoner in area `stage` calling the area-0 duck.
  SummonHpBar& Summoner(int stage) {
    MapScore::Instance().GoingStage = stage;
    engine::GameObject* root = SpawnSummoner(*room, {0, 0, 18}, 0);
    EXPECT_NE(root, nullptr);
    root_ = root;
    root->SetActive(true);
    return *root->GetComponentInChildren<SummonHpBar>(true);
  }
  int InGroup() { return room->children()[RoomCondition::kMonsterChild]->transform.childCount(); }
  engine::Ref<engine::GameObject> root_;
};

TEST_F(SummonerTest, FirstWaveComesAtOnceWithTheAreasSizeAndJoinsTheRoom) {
  for (int stage : {7, 4, 5}) {
    SCOPED_TRACE(stage);
    targeting->MonsterList.clear();
    SummonHpBar& bar = Summoner(stage);
    Run(0.2f);
    const int n = SummonHpBar::WaveSize(stage);
    EXPECT_EQ(bar.max, 1);
    EXPECT_EQ(InGroup(), 1 + n);
    // The room's volume listed the summoner and every called monster.
    EXPECT_EQ(static_cast<int>(targeting->MonsterList.size()), 1 + n);
    engine::GameObject* group = room->children()[RoomCondition::kMonsterChild];
    for (engine::GameObject* child : std::vector<engine::GameObject*>(group->children())) engine_->Destroy(child);
    Run(0.1f);
  }
}

TEST_F(SummonerTest, TimerFallsOneNominalFramePerTickAndACrowdedRoomSkipsItsWave) {
  SummonHpBar& bar = Summoner(0);
  Run(0.05f);
  ASSERT_EQ(bar.max, 1);
  const float before = bar.summonTime;
  Run(0.3f);
  EXPECT_NEAR(before - bar.summonTime, game::kFrameSeconds, 1e-5f);
  // 15 monsters in the room when the timer runs out: no wave, same count, a
  // full timer again.
  while (targeting->MonsterList.size() < 15) targeting->MonsterList.emplace_back(hero);
  const int group = InGroup();
  bar.summonTime = 0.001f;
  Run(0.65f);
  EXPECT_EQ(bar.max, 1);
  EXPECT_EQ(InGroup(), group);
  EXPECT_GT(bar.summonTime, bar.summonCool - 0.05f);
}

TEST_F(SummonerTest, FifthWaveKillsItWithinATenthPayingExperienceButNoKill) {
  SummonHpBar& bar = Summoner(0);
  Run(0.05f);
  player->PlayerLv = 10;
  player->hard = 10;
  const int kills = player->monsterKill;
  const float exp = player->PlayerCurrentExp;
  bar.max = 4;
  bar.summonTime = 0.001f;
  for (int frame = 0; frame < 60 && bar.max < 5; ++frame) Run(kFrame);
  ASSERT_EQ(bar.max, 5);
  EXPECT_LE(bar.currentHp, 0);
  Run(0.11f);
  EXPECT_FALSE(root_);
  EXPECT_EQ(player->monsterKill, kills);
  EXPECT_FLOAT_EQ(player->PlayerCurrentExp, exp + 10.0f * (MapScore::Instance().exp + 1) / 10.0f);
}

TEST_F(SummonerTest, ShippedSummonerRoomsHoldTheirSummonerAndItsSummonee) {
  const Labyrinth& labyrinth = Labyrinth::Shipped();
  int rooms = 0;
  for (const LabyrinthArea& area : labyrinth.areas) {
    engine::GameObject* areaObject = MapScore::Instance().startPoint[static_cast<size_t>(area.index)].get();
    ASSERT_NE(areaObject, nullptr);
    for (size_t r = 0; r < area.rooms.size(); ++r) {
      if (!area.rooms[r].summoner) continue;
      ++rooms;
      engine::GameObject* o = areaObject->children()[AreaBuilder::kRoomsChild]->children()[r];
      EXPECT_NE(o->GetComponent<RoomCondition>()->summonee.get(), nullptr) << area.index;
      EXPECT_NE(o->GetComponentInChildren<EnemySummon>(true), nullptr) << area.index;
    }
  }
  EXPECT_GT(rooms, 0);
}

}  // namespace
}  // namespace game::testing
