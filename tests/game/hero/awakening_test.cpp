// Awakening in the shipped world: the panel under the HUD's panel canvas, its
// level gate, its steps, notices, gains and what it saves.
#include <gtest/gtest.h>

#include <string>

#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "hero/awakening/CharEffLv.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

class AwakeningTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartWorld();
    // The panel is looked up first and switched on by hand after, since Tap needs its button on
    // screen.
    panel_ = engine_->FindObjectOfType<CharEffLv>(true);
    ASSERT_NE(panel_, nullptr);
    panel_->gameObject().SetActive(true);
  }
  PlayerData& Record() { return PlayerData::Instance(); }
  // Taps the awakening button; the toasts it showed.
  int Tap() {
    // The journal keeps entries from earlier taps, so its length before the click marks where this
    // tap's own toasts begin.
    const size_t before = engine::Journal::Entries().size();
    EXPECT_TRUE(engine::ui::Click(*engine_, "CharEffLv/UpgradeBtn"));
    int toasts = 0;
    const auto& entries = engine::Journal::Entries();
    for (size_t i = before; i < entries.size(); ++i) toasts += entries[i].kind == "toast";
    return toasts;
  }
  CharEffLv* panel_ = nullptr;
};

TEST_F(AwakeningTest, RefusedBelowTheLevelWithTheNeededLevelInBothLanguages) {
  PlayerData& p = Record();
  // One level short of the first step's 10. The first refusal is read in Korean, then the language
  // is switched and the same tap repeated.
  p.PlayerLv = 9;
  const float hp = p.maxHp;
  EXPECT_EQ(Tap(), 1);
  EXPECT_TRUE(engine::Journal::Contains("toast", "10레벨에 도달하여야만 각성 가능합니다."));
  p.language = 1;
  Tap();
  EXPECT_TRUE(engine::Journal::Contains("toast", "Required Level: <color=red>10</color>"));
  EXPECT_EQ(p.charLv, 0);
  EXPECT_EQ(p.maxHp, hp);
  EXPECT_FALSE(panel_->avail->activeSelf());
  EXPECT_TRUE(panel_->tabEff[0]->activeSelf());
}

TEST_F(AwakeningTest, AStepAtLevelTenAddsTheGainsShowsItsNoticesAndIsSaved) {
  PlayerData& p = Record();
  p.language = 1;
  p.PlayerLv = 10;
  // Taken before the tap, because a step adds to what the hero already has. Health grows by the
  // whole of its basic value, mana and command by half of theirs, evasion by a flat 3.
  const float hp = p.maxHp, avoid = p.avoid, bullet = p.bullet, control = p.control, current = p.currentControl;
  // One toast announces the awakening and four name the gains, as listed further down.
  EXPECT_EQ(Tap(), 5);
  EXPECT_EQ(p.charLv, 1);
  EXPECT_FLOAT_EQ(p.maxHp, hp + p.maxHpBasic);
  EXPECT_FLOAT_EQ(p.avoid, avoid + 3);
  EXPECT_FLOAT_EQ(p.bullet, bullet + 0.5f * p.bulletBasic);
  EXPECT_FLOAT_EQ(p.control, control + 0.5f * p.controlBasic);
  EXPECT_FLOAT_EQ(p.currentControl, current + 0.5f * p.controlBasic);
  for (const char* text : {"Awakening black magic, power flows through the body.", "Vestiquorel HP +100%",
                           "Vestiquorel evasion rate +3%.", "Vestiquorel Magic +50%", "Vestiquorel Command +50%."})
    EXPECT_TRUE(engine::Journal::Contains("toast", text)) << text;
  EXPECT_EQ(panel_->Lv->text, "Awakening Level: 1\n\nVestiquorel Level: 10");
  EXPECT_TRUE(panel_->tabEff[1]->activeSelf());
  EXPECT_FALSE(panel_->tabEff[0]->activeSelf());
  EXPECT_TRUE(panel_->charEff[1]->activeSelf());
  EXPECT_TRUE(panel_->upEff->activeSelf());
  EXPECT_FALSE(panel_->avail->activeSelf());  // step 2 needs level 20
  EXPECT_EQ(panel_->hp->text, "2,000");
  EXPECT_TRUE(panel_->FadeInOutImg->gameObject().activeSelf());
  // The fade picture is up right after the tap and must have switched itself off within 1.5 s.
  Run(1.5f);
  EXPECT_FALSE(panel_->FadeInOutImg->gameObject().activeSelf());

  Reopen();
  EXPECT_EQ(SaveStore::GetString("charLv", ""), "1");
}

TEST_F(AwakeningTest, TheSecondStepWaitsForLevelTwentyAndLevelThirtyFiveTakesThree) {
  PlayerData& p = Record();
  // Level 19 is enough for step 1, which needs 10, but one short of step 2, which needs 20. The
  // second tap must therefore leave charLv at 1.
  p.PlayerLv = 19;
  Tap();
  EXPECT_EQ(p.charLv, 1);
  Tap();
  EXPECT_EQ(p.charLv, 1);
  EXPECT_TRUE(engine::Journal::Contains("toast", "20레벨에"));

  p.PlayerLv = 35;
  // Read after step 1, so only steps 2 and 3 count toward the gain checked at the end.
  const float hp = p.maxHp;
  Tap();
  EXPECT_TRUE(panel_->avail->activeSelf());  // step 3 needs 30
  Tap();
  EXPECT_FALSE(panel_->avail->activeSelf());
  // This third tap is the refused one: step 4 needs 40 and the hero has 35.
  Tap();
  EXPECT_EQ(p.charLv, 3);
  EXPECT_FLOAT_EQ(p.maxHp, hp + 2 * p.maxHpBasic);
  EXPECT_TRUE(engine::Journal::Contains("toast", "40레벨에"));
}

TEST_F(AwakeningTest, ThePanelShowsTheHighestTabAndAuraPastStepFive) {
  PlayerData& p = Record();
  p.charLv = 7;
  p.PlayerLv = 90;
  // The record was written directly, so the panel is switched off and on to make it draw the new
  // values. Step 7 has no tab or aura of its own and shows the last one, index 5.
  panel_->gameObject().SetActive(false);
  panel_->gameObject().SetActive(true);
  EXPECT_TRUE(panel_->tabEff[5]->activeSelf());
  EXPECT_TRUE(panel_->charEff[5]->activeSelf());
  EXPECT_TRUE(panel_->avail->activeSelf());
  EXPECT_EQ(panel_->Lv->text, "각성 단계: 7\n\n베스티쿠오렐 레벨: 90");
}

}  // namespace
}  // namespace game::testing
