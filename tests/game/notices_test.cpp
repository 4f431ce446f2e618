// Notices through the pool, floating damage numbers and the authored pool list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/hud/DmgText.h"
#include "core/hud/EffectSet.h"
#include "core/pool/PoolList.h"
#include "scenes/Scenes.h"
#include "platform/runtime/format.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "pool_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

// Reads the text from the toast's first child and no deeper, so the notice templates must keep
// their label in that place. Tests dereference the result directly.
const engine::Text* Label(const GameObject& toast) {
  return toast.transform.GetChild(0)->gameObject().GetComponent<engine::Text>();
}

// The game world's pool with a notice area under a screen canvas.
class NoticeTest : public ::testing::Test {
 protected:
  // Order matters here: the pool rows are loaded and textParent is set before world.Start(), which
  // fills the queues, so the first toast in a test finds both idle copies and a parent.
  void SetUp() override {
    world.LoadAuthoredPools();
    GameObject& hud = world.engine.CreateObject("Canvas");
    hud.AddComponent<engine::Canvas>();
    area = &world.engine.CreateObject("TextParent", &hud);
    GameObject& holder = world.engine.CreateObject("EffectSet", &hud);
    notices = &holder.AddComponent<EffectSet>();
    notices->textParent = area;
    world.Start();
  }

  PoolWorld world;
  GameObject* area = nullptr;
  EffectSet* notices = nullptr;
};

// Toasts live 3 s and rewards 5 s of real time. The first toast appears at 1 s, the other two
// notices at 2 s, so the checks fall at 4.05 s (toasts aged 3.05 and 2.05), 5.05 s (second toast
// aged 3.05) and 7.05 s (reward aged 5.05).
TEST_F(NoticeTest, TwoToastsAtOnceEachLiveTheirOwnRealTimeEvenWhilePaused) {
  world.Run(1.0f);
  notices->TextSet("Not enough gold");
  world.Run(1.0f);
  engine::Time::SetTimeScale(0);  // the death screen pauses the game
  notices->TextSet("골드가 부족합니다");
  notices->RewardSet("<color=green>+100</color>");
  ASSERT_EQ(area->children().size(), 3u);
  GameObject* first = area->children()[0];
  GameObject* second = area->children()[1];
  GameObject* reward = area->children()[2];
  EXPECT_EQ(first->name(), "ItemText");
  EXPECT_EQ(reward->name(), "ItemText2");
  EXPECT_EQ(Label(*first)->text, "Not enough gold");
  EXPECT_EQ(Label(*second)->text, "골드가 부족합니다");
  EXPECT_EQ(Label(*reward)->text, "<color=green>+100</color>");
  // The headless runner prints what the player sees.
  EXPECT_TRUE(engine::Journal::Contains("toast", "골드가 부족합니다"));
  EXPECT_TRUE(engine::Journal::Contains("reward", "+100"));

  world.Run(2.05f);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  world.Run(1.0f);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(reward->activeSelf());
  world.Run(2.0f);
  EXPECT_FALSE(reward->activeSelf());
  // Back in their queues, still in the notice area.
  EXPECT_EQ(world.Idle("ItemText"), 5u);
  // Five and three are the full queues: the copies used above have returned and no extra one was
  // made.
  EXPECT_EQ(world.Idle("ItemText2"), 3u);
  EXPECT_EQ(second->transform.parent(), &area->transform);
  // The time scale is static state and not part of the fixture, so it is put back to 1 for tests
  // that follow.
  engine::Time::SetTimeScale(1);
}

// No time passes between the seven calls, so no copy can return for reuse. The five idle ones
// serve toasts 0 to 4, while 5 and 6 each make a new copy, appended to the area like the others.
TEST_F(NoticeTest, ToastsBeyondTheAuthoredCopiesAreMadeOnDemand) {
  for (int i = 0; i < 7; ++i) notices->TextSet("toast " + std::to_string(i));
  EXPECT_EQ(area->children().size(), 7u);
  EXPECT_EQ(world.Copies("ItemText"), 7u);
  EXPECT_EQ(Label(*area->children()[6])->text, "toast 6");
}

TEST_F(NoticeTest, TutorialMessageShowsItsPanel) {
  GameObject& panel = world.engine.CreateObject("tutorial", area);
  GameObject& line = world.engine.CreateObject("tutMsg", &panel);
  notices->tutorial = &panel;
  notices->tutMsg = &line.AddComponent<engine::Text>();
  panel.SetActive(false);
  notices->TutorialSet("<color=green>탭</color>하여 이동하세요");
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(notices->tutMsg->text, "<color=green>탭</color>하여 이동하세요");
}

// Built without the fixture: the test creates neither a pooler nor an EffectSet, yet Instance()
// still returns one on an object named EffectSet. The message is kept in lastText even though no
// copy could be spawned to show it.
TEST(NoticeWithoutPoolTest, ToastWithoutAPoolIsAnErrorNotACrash) {
  engine::Engine e;
  engine::log::Capture log;
  EffectSet::Instance().TextSet("Not enough tickets");
  EXPECT_TRUE(log.Contains("Pool with tag ItemText doesn't exist."));
  EXPECT_EQ(EffectSet::Instance().lastText, "Not enough tickets");
  EXPECT_EQ(EffectSet::Instance().gameObject().name(), "EffectSet");
}

struct DamageTextCase {
  float amount;
  DamageTextStyle style;
  const char* expected;
};

// Amounts are rounded, not cut: 1234.4 gives 1,234 and 999999.6 gives 1,000,000. The minus stays
// even when the amount rounds to zero, so 0.4 gives -0. Critical text equals the hero's; of the
// three styles only Ally adds color tags.
TEST(DamageNumberTest, TextFormsByStyle) {
  const DamageTextCase cases[] = {
      {1234.4f, DamageTextStyle::Hero, "-1,234"},
      {1234.4f, DamageTextStyle::Ally, "<color=yellow>-1,234</color>"},
      {1234.4f, DamageTextStyle::Critical, "-1,234"},
      {999999.6f, DamageTextStyle::Hero, "-1,000,000"},
      {7, DamageTextStyle::Ally, "<color=yellow>-7</color>"},
      {0.4f, DamageTextStyle::Hero, "-0"},
  };
  for (const DamageTextCase& c : cases) {
    EXPECT_EQ(DmgText::DamageText(c.amount, static_cast<float>(c.style)), c.expected) << c.amount;
  }
  // Digit grouping follows the device's culture.
  const engine::Culture previous = engine::Culture::Current();
  engine::Culture::SetCurrent(engine::Culture::DecimalComma());
  EXPECT_EQ(DmgText::DamageText(1234.4f, 0), std::string("-1") + engine::Culture::DecimalComma().groupSeparator + "234");
  engine::Culture::SetCurrent(previous);
}

// Both numbers start at height 1 and are sampled at 0.95 s and 1.05 s. The plain one ends near 1 +
// 2 = 3, the critical one higher by riseBoost(), and the height is still readable after the copy
// is switched off.
TEST(DamageNumberTest, NumbersRiseForOneSecondAndTheCriticalOneFaster) {
  PoolWorld world;
  world.LoadAuthoredPools();
  world.Start();
  DmgText* plain = ObjectPooler::SpawnFromPool<DmgText>("DmgTxt", Vec3{0, 1, 0});
  DmgText* critical = ObjectPooler::SpawnFromPool<DmgText>("DmgTxtCri", Vec3{0, 1, 0});
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(critical, nullptr);
  plain->DisplayDamage(1234.4f, 1);
  EXPECT_EQ(plain->DmgTxt->text, "<color=yellow>-1,234</color>");
  // The copy shows its own text, not the template's.
  EXPECT_TRUE(plain->DmgTxt->gameObject().transform.IsChildOf(plain->transform()));

  world.Run(0.95f);
  EXPECT_TRUE(plain->gameObject().activeSelf());
  world.Run(0.1f);
  EXPECT_FALSE(plain->gameObject().activeSelf());
  EXPECT_FALSE(critical->gameObject().activeSelf());
  EXPECT_NEAR(plain->transform().position().y, 1 + 2.0f, 0.05f);
  EXPECT_NEAR(critical->transform().position().y, 1 + 2.0f + critical->riseBoost(), 0.1f);
  EXPECT_GT(critical->riseBoost(), 0);
  EXPECT_EQ(world.Idle("DmgTxt"), 30u);
}

TEST(PoolListTest, AuthoredListHoldsEveryTagTheGameSpawns) {
  const std::set<std::string> spawned = {
      "Potato", "Potato2", "PotatoIce", "PotatoAround", "PotatoStorm", "PotatoThunder", "PoisionNova",
      "meteoExp2", "LaserShot", "RevGolemBolt", "RevMageBolt", "LaserShot2", "EnemyNova", "EnemyStorm",
      "EnemyPotatoThunder", "MageBolt", "GolemBolt", "EnemyLaserShot", "MeleeClip", "ShootClip", "DashClip",
      "mp", "mp1", "ComeBack", "ComeBack2", "ComeBack3", "DustExplosion", "dyingEff", "GolemExp", "MeteoExp",
      "Hit", "RangeHit", "iceEff", "laserEff", "poisionEff", "spiritEff", "beam", "CoinUp", "HpUp",
      "FieldItem", "ElementFieldItem", "Potion", "DmgTxt", "DmgTxtCri", "ItemText", "ItemText2"};
  // A set drops repeats, so the fixed size catches a name typed twice or left out of the list
  // above.
  ASSERT_EQ(spawned.size(), 46u);
  PoolWorld world;
  world.LoadAuthoredPools();
  std::set<std::string> listed;
  for (const Pool& pool : world.pooler.pools) listed.insert(pool.tag);
  EXPECT_EQ(listed, spawned);
  // Opened before Start() so that warnings and errors from filling the queues count as well, not
  // only those from the spawns.
  engine::log::Capture log;
  world.Start();
  // Every tag can be spawned and comes back when switched off.
  for (const std::string& tag : spawned) {
    GameObject* copy = ObjectPooler::SpawnFromPool(tag, Vec3{});
    ASSERT_NE(copy, nullptr) << tag;
    copy->SetActive(false);
    EXPECT_TRUE(world.pooler.IsQueued(*copy)) << tag;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST(PoolListTest, BadRowsNameTheFileAndLine) {
  const char* header = "tag\ttemplate\tsize\tlifetime\tvalue\n";
  const struct {
    const char* row;
    const char* message;
  } cases[] = {
      {"Hit\tEffect\t2\tPoolerBasic\t-\nHit\tEffect\t2\tPoolerBasic\t-\n", "pools.tsv:3: tag 'Hit' is listed twice"},
      {"Hit\tSparkle\t2\tPoolerBasic\t-\n", "pools.tsv:2: column 'template': 'Sparkle' is not a template kind"},
      {"Hit\tEffect\t-1\tPoolerBasic\t-\n", "pools.tsv:2: column 'size': '-1' is below 0"},
      {"Hit\tEffect\t1\tPoolerSlow\t-\n", "pools.tsv:2: column 'lifetime': 'PoolerSlow' is not one of PoolerBasic, "},
      {"Hit\tEffect\t1\tPoolerTime\t0\n", "pools.tsv:2: column 'value': '0' is not a positive number"},
      {"Hit\tEffect\t1\tPoolerBasic\n", "pools.tsv:2: expected 5 cells"},
      // The subsystems' shots and drops send their copies back themselves.
      {"Potato\tPlayerWeapon\t1\tPoolerBasic\t-\n", "pools.tsv:2: template 'PlayerWeapon' returns by itself"},
      {"HpUp\tHpGet\t1\tPoolerTime\t2\n", "pools.tsv:2: template 'HpGet' returns by itself"},
      {"MageBolt\tSlowBolt\t1\tPoolerBasic\t-\n", "pools.tsv:2: template 'SlowBolt' returns by itself"},
      {"RevMageBolt\tRevSlowBolt\t1\tPoolerBasic\t-\n", "pools.tsv:2: template 'RevSlowBolt' returns by itself"},
  };
  // Runs before the rows are built because some of them name templates of the subsystems, such as
  // PlayerWeapon and SlowBolt.
  RegisterSubsystems();
  for (const auto& c : cases) {
    engine::Engine e;
    try {
      PoolList::Build(e, DataTable::Parse(std::string(header) + c.row, "pools.tsv"));
      // Reached only if Build accepted the row; without it a missing exception would let the case
      // pass.
      ADD_FAILURE() << "accepted: " << c.row;
    } catch (const DataTableError& error) {
      // A substring match, so a case may give just the start of a message, as the PoolerSlow row
      // does by stopping after PoolerBasic.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace game::testing
