// The death check, the death panel and its three ways, in the shipped world.
#include <gtest/gtest.h>

#include "core/ads/AdmobManager.h"
#include "core/death/GameOver.h"
#include "core/hud/EffectSet.h"
#include "core/hud/UiController.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "platform/device/services.h"
#include "platform/device/simulated_ad_provider.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_find.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

class DeathScreenTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BeforeLoad();
    StartWorld();
    Run(5.2f);  // the death check begins 5.5 s after the record starts
  }
  virtual void BeforeLoad() {}
  engine::SimulatedAdProvider& Ads() { return *engine::Services::Get().simulatedAds; }
  PlayerData& Record() { return PlayerData::Instance(); }
  engine::GameObject& Panel() { return *UiController::Instance().EndGameGO.get(); }
  // The hero dies; the check runs within 0.5 s, the panel 1 s of real time
  // later.
  void Die() {
    Record().currentHp = 0;
    Run(1.7f);
  }
};

TEST_F(DeathScreenTest, DeathCountsOnceShowsThePanelAndPausesTheGame) {
  PlayerData& p = Record();
  p.currentHp = -5;
  Run(0.6f);
  EXPECT_TRUE(p.playerDead);
  EXPECT_EQ(p.currentHp, 0);
  EXPECT_EQ(SaveStore::GetString("deadPoint", ""), "1");
  EXPECT_FALSE(Panel().activeSelf());  // the game still runs for a second
  EXPECT_EQ(engine::Time::timeScale(), 1);
  Run(1.1f);
  EXPECT_TRUE(Panel().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(GameOver::Instance().isDead);
  Run(3);
  EXPECT_EQ(p.deadPoint, 1);
}

TEST_F(DeathScreenTest, GoldReviveNeedsAThousandAndIsSaved) {
  PlayerData& p = Record();
  p.gold = 999.5f;
  Die();
  ASSERT_TRUE(engine::ui::Click(*engine_, "GameOver/ReviveGoldBtn"));
  EXPECT_TRUE(engine::Journal::Contains("toast", "골드가 부족합니다."));
  EXPECT_TRUE(Panel().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(p.gold, 999.5f);

  p.gold = 1000;
  p.currentBullet = 0;
  ASSERT_TRUE(engine::ui::Click(*engine_, "GameOver/ReviveGoldBtn"));
  EXPECT_EQ(p.gold, 0);
  EXPECT_FALSE(Panel().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(p.currentHp, p.maxHp);
  EXPECT_EQ(p.currentBullet, p.bullet);
  EXPECT_FALSE(p.playerDead);
  // Quitting right after keeps the payment.
  Reopen();
  EXPECT_EQ(SaveStore::GetString("gold", ""), "0");
}

TEST_F(DeathScreenTest, ASecondDeathInTheSceneSavesAndReloadsTheTown) {
  PlayerData& first = Record();
  engine::Ref<PlayerData> old = &first;
  Die();
  ASSERT_TRUE(engine::ui::Click(*engine_, "GameOver/ReviveGoldBtn"));
  Run(1);
  // One death sequence per revive cycle.
  first.currentHp = 0;
  Run(0.6f);
  EXPECT_EQ(SaveStore::GetString("deadPoint", ""), "2");
  Run(0.2f);
  EXPECT_TRUE(old.destroyed()) << "the world was reloaded";
  EXPECT_EQ(engine_->activeScene(), 1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  Run(0.5f);
  PlayerData& fresh = Record();
  EXPECT_EQ(fresh.deadPoint, 2);
  EXPECT_NEAR(fresh.gold, 0.2f, 1e-3);  // 1000.2 less the revive, saved before the reload
  EXPECT_FALSE(GameOver::Instance().isDead);
  // A new scene allows a death screen again.
  Run(5.2f);
  Die();
  EXPECT_TRUE(Panel().activeSelf());
}

TEST_F(DeathScreenTest, TownFromThePanelSavesAndReloads) {
  Die();
  ASSERT_TRUE(engine::ui::Click(*engine_, "GameOver/TownBtn"));
  Run(0.1f);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  Run(0.5f);
  EXPECT_EQ(Record().deadPoint, 1);
  EXPECT_FALSE(Record().playerDead);
  EXPECT_FALSE(Panel().activeSelf());
}

TEST_F(DeathScreenTest, WhileThePanelIsUpGameTimersStandButToastsTimeOut) {
  PlayerData& p = Record();
  Die();
  p.currentBullet = 0;
  p.gold = 4321;
  EffectSet::Instance().TextSet("still paused");
  Run(6);
  EXPECT_EQ(p.currentBullet, 0);                               // no refill tick
  EXPECT_NE(engine::ui::TextOf(*engine_, "ShowGold"), "4,321");  // no HUD tick
  int showing = 0;
  for (const engine::GameObject* toast : EffectSet::Instance().textParent->children()) showing += toast->activeSelf();
  EXPECT_EQ(showing, 0);
  // A level-up now does not run the game under the panel.
  p.PlayerLv = 2;
  p.PlayerExpCalc(7);
  Run(0.1f);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(Panel().activeSelf());
}

TEST_F(DeathScreenTest, AdReviveComesASecondAfterTheRewardEvenWhilePaused) {
  Ads().SetVideoSeconds(0.5);
  Die();
  ASSERT_TRUE(engine::ui::Click(*engine_, "GameOver/ReviveAdBtn"));
  Run(0.7f);  // the ad has played and rewarded
  EXPECT_TRUE(Panel().activeSelf());
  Run(1.1f);
  EXPECT_FALSE(Panel().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Record().playerDead);
}

// The world starts with no ad to be had.
class DeathScreenNoAdTest : public DeathScreenTest {
 protected:
  void BeforeLoad() override {
    Ads().SetFill(engine::AdFill::Never);
    Ads().SetVideoSeconds(0.5);
  }
  void TearDown() override {
    Ads().SetFill(engine::AdFill::Always);
    DeathScreenTest::TearDown();
  }
};

TEST_F(DeathScreenNoAdTest, WithoutAnAdThePlayerIsToldAndTheLoadsRecoverWhilePaused) {
  Die();
  ASSERT_TRUE(engine::ui::Click(*engine_, "GameOver/ReviveAdBtn"));
  Run(0.5f);
  EXPECT_TRUE(engine::Journal::Contains("toast", "잠시 후 다시 시도해주세요.(광고 부족)"));
  EXPECT_TRUE(Panel().activeSelf());
  EXPECT_EQ(Ads().ShowCount(), 0);

  // Ads come back; the service's retries run on real time under the pause.
  Ads().SetFill(engine::AdFill::Always);
  Run(10.5f);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  ASSERT_TRUE(engine::ui::Click(*engine_, "GameOver/ReviveAdBtn"));
  Run(0.7f);
  EXPECT_EQ(Ads().ShowCount(), 1);
  Run(1.1f);
  EXPECT_FALSE(Panel().activeSelf());
  EXPECT_FALSE(Record().playerDead);
}

TEST_F(DeathScreenTest, WithAdsRemovedTheAdReviveComesAtOnce) {
  AdmobManager::Instance().adPack = 1;
  Die();
  ASSERT_TRUE(engine::ui::Click(*engine_, "GameOver/ReviveAdBtn"));
  EXPECT_FALSE(Panel().activeSelf());
  EXPECT_EQ(Ads().ShowCount(), 0);
}

}  // namespace
}  // namespace game::testing
