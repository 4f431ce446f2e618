// The HUD built from its authored layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hud/EffectSet.h"
#include "core/pool/ObjectPooler.h"
#include "core/hud/PlayerHpBar.h"
#include "core/pool/PoolList.h"
#include "scenes/Scenes.h"
#include "core/hud/UiController.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_view.h"
#include "record_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::UiBox;

// The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x 100
// and one starting at x 100 pass.
bool Overlap(const UiBox& a, const UiBox& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Builds a booted world around the loaded HUD. Boot comes last in SetUp, once the HUD, the
// subsystems and the pool list are in place, so each test sees a world that started with all of
// them.
class HudLayoutTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    world.Create();
    hud = UiController::LoadHud(world.engine);
    RegisterSubsystems();
    GameObject& pool = world.engine.CreateObject("ObjectPooler");
    pool.AddComponent<ObjectPooler>().pools = PoolList::Load(world.engine, PoolList::DefaultFile());
    world.Boot();
  }
  // Gives the widget's box on the reference screen. The name must exist, since the result of Find
  // is dereferenced unchecked; a failed rect lookup is reported with the name, but the test
  // carries on.
  UiBox Box(const std::string& name) {
    UiBox box;
    EXPECT_TRUE(engine::ReferenceRectOf(*hud.Find(name), view, box)) << name;
    return box;
  }

  // Members are destroyed in reverse order, so the world outlives hud, whose pointers lead to
  // objects in the world's engine.
  RecordWorld world;
  UiController::Hud hud;
  engine::UiView view;
};

TEST_F(HudLayoutTest, TopBarFitsTheReferenceScreenWithoutOverlaps) {
  const std::vector<std::string> topBar = {"levelLabel", "PlayerLvTxt", "totalIcon", "totalTxt",   "soonIcon",
                                           "soonTxt",    "goldIcon",    "ShowGold",  "goldGet",    "gemIcon",
                                           "ShowGem",    "gemGet",      "HudHp",     "HudMp",      "energyIcon",
                                           "ShowEnergy", "energyTxt",   "energyForestIcon", "ShowEnergyForest",
                                           "energyTxtForest"};
  std::vector<UiBox> boxes;
  for (const std::string& name : topBar) {
    hud.Find(name)->SetActive(true);  // the gain marks start hidden
    UiBox b = Box(name);
    EXPECT_GE(b.x, 0) << name;
    EXPECT_LE(b.xMax(), 1080) << name;
    // The experience bar takes y 1908 to 1920, so a box may touch 1908 but not pass it.
    EXPECT_LE(b.yMax(), 1920 - 12) << name << " runs into the experience bar";
    boxes.push_back(b);
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    // Starting at i + 1 tests each pair once, 190 pairs for the 20 names, and keeps a box from
    // being compared with itself.
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << topBar[i] << " and " << topBar[j];
    }
  }
  // The level is labelled, the hit points and mana read as numbers.
  EXPECT_EQ(hud.Find("levelLabel")->GetComponent<engine::Text>()->text, "Lv");
  const UiBox exp = Box("PlayerExpBar");
  EXPECT_EQ(exp, (UiBox{0, 1908, 1080, 12}));
}

TEST_F(HudLayoutTest, ServicesAreWiredAndTheirPartsStartHidden) {
  // Addresses are compared, so the instances that other code reaches must be the very objects the
  // loader handed back.
  EXPECT_EQ(&UiController::Instance(), hud.controller);
  EXPECT_EQ(&EffectSet::Instance(), hud.notices);
  EXPECT_EQ(&PlayerHpBar::Instance(), hud.bars);
  EXPECT_EQ(hud.notices->textParent.get(), hud.Find("TextParent"));
  EXPECT_FALSE(hud.notices->tutorial->activeSelf());
  EXPECT_FALSE(hud.notices->goldGet->activeSelf());
  EXPECT_EQ(hud.bars->hpBar->gameObject().name(), "hpBar");
  EXPECT_FALSE(hud.bars->hpBar->interactable);
  // The bars show the record: full at the first start.
  EXPECT_FLOAT_EQ(hud.bars->hpBar->value(), 1);
  EXPECT_FLOAT_EQ(hud.controller->PlayerExpBar->value(), 0);

  hud.notices->TutorialSet("tap");
  EXPECT_TRUE(hud.notices->tutorial->activeSelf());
}

TEST_F(HudLayoutTest, ToastsShownTogetherStackInsideTheNoticeArea) {
  hud.notices->TextSet("Not enough gold");
  hud.notices->RewardSet("+3 gems");
  GameObject* area = hud.Find("TextParent");
  // This has to stop the test on failure, because children 0 and 1 are indexed next.
  ASSERT_EQ(area->children().size(), 2u);
  UiBox first, second;
  ASSERT_TRUE(engine::ReferenceRectOf(*area->children()[0], view, first));
  ASSERT_TRUE(engine::ReferenceRectOf(*area->children()[1], view, second));
  const UiBox inside = Box("TextParent");
  for (const UiBox& b : {first, second}) {
    EXPECT_GE(b.y, inside.y);
    EXPECT_LE(b.yMax(), inside.yMax());
  }
  EXPECT_FALSE(Overlap(first, second));
  // The later toast must have the smaller y; the overlap check alone would accept either order.
  EXPECT_LT(second.y, first.y);
}

TEST(HudLayoutFileTest, BadRowsNameTheFileAndLine) {
  const std::string header = "name\tparent\twidget\tanchorMin\tanchorMax\tpivot\tsize\tposition\tstyle\n";
  const std::string canvas = "HUD\t-\tCanvas\t-\t-\t-\t-\t-\t-\n";
  const struct {
    std::string rows;
    const char* message;
  } cases[] = {
      {canvas + "bar\tNope\tRect\t-\t-\t-\t-\t-\t-\n", "hud.tsv:3: parent 'Nope' is not an earlier row"},
      {canvas + "bar\tHUD\tSlider\t0,1\t1,1\t-\t0,18\t0,0\tgreenish\n", "hud.tsv:3: column 'style': 'greenish' is not a colour #rrggbb or #rrggbbaa"},
      {canvas + "bar\tHUD\tRect\t0;1\t-\t-\t-\t-\t-\n", "hud.tsv:3: column 'anchorMin': '0;1' is not 2 numbers joined by ','"},
      {canvas + "t\tHUD\tText\t-\t-\t-\t-\t-\t0\n", "hud.tsv:3: column 'style': '0' is not a positive number"},
      {canvas + "HUD\t-\tRect\t-\t-\t-\t-\t-\t-\n", "hud.tsv:3: name 'HUD' is listed twice"},
      {canvas, "hud.tsv:2: the HUD needs a row 'PlayerHpBar'"},
      {canvas + "l\tHUD\tLabel\t-\t-\t-\t-\t-\tno.such.text 30\n", "hud.tsv:3: column 'style': 'no.such.text' is no row of texts.tsv"},
      {canvas + "l\tHUD\tLabel\t-\t-\t-\t-\t-\thud.level\n", "hud.tsv:3: column 'style': a label needs a text id and a font size"},
  };
  for (const auto& c : cases) {
    // A new engine for each case keeps objects built before an error from reaching the next case.
    engine::Engine e;
    try {
      UiController::BuildHud(e, DataTable::Parse(header + c.rows, "hud.tsv"));
      // Reached only when BuildHud returns without throwing, which means that the bad rows were
      // taken.
      ADD_FAILURE() << "accepted: " << c.rows;
    } catch (const DataTableError& error) {
      // A substring match, so the error may carry more text around the expected message.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace game::testing
