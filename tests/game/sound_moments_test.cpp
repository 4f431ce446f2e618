// What the player hears at the moments that have no clip field of their own:
// pooled effects as they are taken, an enemy's death and raise, the
// level-up and "not enough mana", through the sound table's slots in the
// shipped world scene; and none of them while the effects are switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "core/pool/ObjectPooler.h"
#include "core/sound/OneShotSound.h"
#include "core/sound/SoundManager.h"
#include "enemies/bars/HpBar.h"
#include "enemies/enemy_fixture.h"
#include "enemies/kinds/EnemyDuck.h"
#include "enemies/kinds/EnemyMage.h"
#include "platform/device/services.h"
#include "platform/runtime/random.h"

namespace game::testing {
namespace {

int Played(std::string_view clip) {
  const auto& log = engine::Services::Get().playback->Log();
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [&](const engine::PlaybackEntry& e) { return e.clip == clip; }));
}

class SoundMomentsTest : public EnemyWorldTest {
 protected:
  void TearDown() override {
    engine::Random::ClearScript();
    EnemyWorldTest::TearDown();
  }
};

TEST_F(SoundMomentsTest, MomentsAreHeardOnceEachAndNotWithTheEffectsOff) {
  HeroAt({0, 0, -15});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 10});
  EnemyMage& mage = Place<EnemyMage>(EnemyClass::EnemyMage, 0, {4, 0, 10});
  Run(0.2f);
  struct Case {
    const char* moment;
    std::function<void()> act;
    const char* clip;
  } cases[] = {
      {"a hit taken from the pool", [] { ObjectPooler::SpawnFromPool("Hit", {0, 1, 0}); }, "hit"},
      {"the hero's cast", [] { ObjectPooler::SpawnFromPool("ShootClip", {0, 1, 0}); }, "shoot"},
      {"not enough mana",
       [this] {
         targeting->isTown = true;
         player->PlayerLv = 6;
         player->currentBullet = 0;
         targeting->PowerUp();
       },
       "no_mana"},
      {"an enemy's death",
       [&] {
         player->currentControl = 10;
         engine::Random::ScriptInts({50, 50});  // no drops
         duck.gameObject().GetComponentInChildren<HpBar>(true)->currentHp = 0;
       },
       "enemy_die"},
      {"its raise", [&] { duck.Revive(); }, "raise"},
      {"a skeleton mage's death, in its own voice",
       [&] {
         engine::Random::ScriptInts({50, 50});
         mage.gameObject().GetComponentInChildren<HpBar>(true)->currentHp = 0;
       },
       "skeleton_die"},
      {"a level-up", [this] { player->PlayerExpCalc(1000); }, "level_up"},
  };
  for (const Case& c : cases) {
    const int before = Played(c.clip);
    c.act();
    Run(0.2f);
    EXPECT_EQ(Played(c.clip), before + 1) << c.moment;
  }
  // The effects switch silences them all.
  SoundManager::instance().SFXOFf();
  const int hits = Played("hit");
  ObjectPooler::SpawnFromPool("Hit", {0, 1, 0});
  Run(0.1f);
  EXPECT_EQ(Played("hit"), hits);
}

// A pooled effect sounds at most every 0.1 s, so its first sound makes all
// the objects its overlapping sounds need (the "Hit" clip is 0.507 s: five
// gaps and one more for the frame the oldest ends in), and a steady flurry
// of hits makes none afterwards.
TEST_F(SoundMomentsTest, APooledEffectsFirstSoundMakesTheObjectsItsOverlapNeeds) {
  HeroAt({0, 0, -15});
  Run(0.2f);
  const auto hitSounds = [this] {
    int n = 0;
    for (OneShotSound* s : engine_->FindObjectsOfType<OneShotSound>(true)) n += s->gameObject().name() == "HitSound";
    return n;
  };
  ASSERT_EQ(hitSounds(), 0);
  ObjectPooler::SpawnFromPool("Hit", {0, 1, 0});
  EXPECT_EQ(hitSounds(), 7);
  const int before = Played("hit");
  for (int i = 0; i < 30; ++i) {
    ObjectPooler::SpawnFromPool("Hit", {0, 1, 0});
    Run(0.1f);
  }
  EXPECT_GE(Played("hit"), before + 25);
  EXPECT_EQ(hitSounds(), 7);
}

}  // namespace
}  // namespace game::testing
