// The spirit shop in the shipped world: emblems for eggs and stones, the
// forest's best kill count for the better eggs, and no charge for an egg the
// storage cannot take.
#include <gtest/gtest.h>

#include "spirits/forest/ForestScore.h"
#include "spirits/shop/ElementShopSlot.h"
#include "spirits/shop/SpiritShopPanel.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "game/spirits/spirit_world.h"

namespace game::testing {
namespace {

// Drives the shop through its own slots: a test sets the record's emblems or the stored kill
// count, opens the panel, buys by offer number, then checks what the record, the storage and the
// notice show.
class SpiritShopTest : public SpiritWorld {
 protected:
  // The number is part of the scene object's name, so offer 4 is the object "Offer4".
  ElementShopSlot& Offer(int i) {
    return *engine_->FindObject("Offer" + std::to_string(i))->GetComponent<ElementShopSlot>();
  }
  // Taps the offer before buying it, both on the same slot; a refused purchase shows only in the
  // notice and the unchanged counts.
  void Buy(int i) {
    Offer(i).Tap();
    Offer(i).Buy();
  }
  void OpenShop() {
    State().panels.Open(panels::kSpiritShop);
    Frame();
  }
};

TEST_F(SpiritShopTest, EmblemsBuyEggsAndStones) {
  StartWorld();
  OpenShop();
  ASSERT_TRUE(SpiritShopShown());
  struct Case {
    int offer;
    float emblems, left;
    int eggs, stat, item;
  };
  // Offer 0 costs 50: with 49 nothing changes, with 50 one egg comes and 0 are left. The short
  // offer 9 stays last, since the notice checked after the loop is its refusal.
  const Case cases[] = {{0, 49, 49, 0, 0, 0}, {0, 50, 0, 1, 0, 0}, {3, 5, 0, 0, 1, 0},
                        {8, 50, 0, 0, 10, 0}, {7, 2, 0, 0, 0, 8}, {9, 19, 19, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    Record().elementCnt = c.emblems;
    // Points and eggs carry over from case to case, so gains are measured as differences; emblems
    // are set afresh.
    const int stat = Record().statPt, item = Record().itemPt, eggs = At(45).count;
    Buy(c.offer);
    EXPECT_FLOAT_EQ(Record().elementCnt, c.left);
    EXPECT_EQ(At(45).count - eggs, c.eggs);
    EXPECT_EQ(Record().statPt - stat, c.stat);
    EXPECT_EQ(Record().itemPt - item, c.item);
  }
  EXPECT_EQ(Notice(), "정령의 증표가 부족합니다.");
}

TEST_F(SpiritShopTest, ABestOf119TakesTheAdvancedEggOnceAndNoEmblems) {
  Seed({{"maxCnt", "119"}});
  StartWorld();
  Record().elementCnt = 1000;
  OpenShop();
  EXPECT_EQ(Offer(0).maxTxt->text, "최대 처치 수: 119");
  EXPECT_EQ(Offer(0).reqNum[0]->text, "60");
  // Read into the forest's service, which keeps the record.
  EXPECT_EQ(ForestScore::Instance().maxCnt, 119);
  // 119 reaches the first requirement of 60. The purchase raises it to 120, so the second try
  // falls one kill short.
  Buy(4);
  EXPECT_EQ(At(48).count, 1);
  EXPECT_EQ(SaveStore::GetString("sold0", ""), "1");
  EXPECT_EQ(Offer(0).reqNum[0]->text, "120");
  Buy(4);
  EXPECT_EQ(Notice(), "최대 처치 수가 부족합니다.");
  EXPECT_EQ(At(48).count, 1);
  Buy(5);
  EXPECT_EQ(At(49).count, 0);
  // The advanced eggs are gated by kills alone, so the 1000 emblems stay whole.
  EXPECT_FLOAT_EQ(Record().elementCnt, 1000);
}

TEST_F(SpiritShopTest, AnEggTheStorageCannotTakeIsNotCharged) {
  StartWorld();
  FillStorage(45);
  // 60 covers the price of 50, which leaves the full storage as the reason for the refusal.
  Record().elementCnt = 60;
  OpenShop();
  Buy(0);
  EXPECT_FLOAT_EQ(Record().elementCnt, 60);
  EXPECT_EQ(At(45).count, 0);
  EXPECT_EQ(Notice(), "정령 보관소에 자리가 없습니다.");
  PressBack();
  EXPECT_FALSE(SpiritShopShown());
}

}  // namespace
}  // namespace game::testing
