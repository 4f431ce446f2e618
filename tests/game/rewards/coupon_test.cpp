// Coupons: the shipped table holds salted hashes only; a code matches its
// coupon exactly and pays it once, a used or unknown code is refused with its
// Korean notice; each coupon's effect; the mythic set waits for room in the
// bag; and in the shipped world the options panel's coupon box redeems what
// is typed into it and closes.
#include <gtest/gtest.h>

#include <string>

#include "core/record/PlayerData.h"
#include "game/campaign/campaign_fixture.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/sha256.h"
#include "platform/ui/ui_find.h"
#include "rewards/coupons/CouponTable.h"
#include "rewards/coupons/Coupons.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

TEST(Sha256Test, KnownDigests) {
  EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Two blocks: the padding spills over.
  EXPECT_EQ(engine::Sha256Hex(std::string(1000, 'a')),
            "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

// A table of test codes: "code<slot>" for each coupon, under its own salt.
CouponTable TestTable() {
  std::string text = "slot\tsalt\thash\n";
  for (int slot : {1, 3, 4, 5, 6, 7, 8, 9}) {
    const std::string salt = "s" + std::to_string(slot * 7);
    text += std::to_string(slot) + "\t" + salt + "\t" + CouponTable::HashOf(salt, "code" + std::to_string(slot)) + "\n";
  }
  return CouponTable::Parse(text, "coupons.tsv");
}

TEST(CouponTableTest, TheShippedTableHoldsEachCouponOnceAndABrokenRowIsRefusedAtItsLine) {
  const CouponTable& shipped = CouponTable::Shipped();
  std::vector<int> slots;
  for (const CouponRow& row : shipped.rows()) slots.push_back(row.slot);
  EXPECT_EQ(slots, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9}));
  const std::string head = "slot\tsalt\thash\n";
  const std::string hash(64, 'a');
  const std::pair<std::string, std::string> broken[] = {
      {"12\tab\t" + hash, "coupons.tsv:2: column 'slot': '12' is above 11"},
      {"1\tab\t" + hash + "\n1\tcd\t" + hash, "coupons.tsv:3: slot 1 is given twice"},
      {"1\tab\tABC", "coupons.tsv:2: column 'hash': 'ABC' is not 64 lower-case hexadecimal digits"},
      {"1\t\t" + hash, "coupons.tsv:2: column 'salt'"},
  };
  for (const auto& [rows, error] : broken) {
    try {
      CouponTable::Parse(head + rows + "\n", "coupons.tsv");
      ADD_FAILURE() << rows;
    } catch (const DataTableError& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
    }
  }
}

class CouponTest : public CampaignTest {
 protected:
  const CouponTable table_ = TestTable();
  void Redeem(const std::string& code) { Coupons::Redeem(code, table_); }
  bool Toasted(const std::string& text) { return engine::Journal::Contains("toast", text); }
};

TEST_F(CouponTest, ACodeMatchesExactlyAndPaysOnce) {
  StartWorld();
  Record().language = 1;
  const float gems = Record().gem;
  for (const char* wrong : {" code1", "code1 ", "CODE1", "code2", ""}) {
    engine::Journal::Clear();
    Redeem(wrong);
    EXPECT_TRUE(Toasted("잘못된 쿠폰 번호 입니다.")) << wrong;
  }
  EXPECT_FLOAT_EQ(Record().gem, gems);
  Redeem("code1");
  EXPECT_FLOAT_EQ(Record().gem, gems + 300);
  EXPECT_TRUE(Toasted("<color=green>Apply the thank you event coupon. Gems +300!!"));
  EXPECT_EQ(Record().CouponUsed1, 1);
  EXPECT_EQ(SaveStore::GetString("CouponUsed1", ""), "1");
  engine::Journal::Clear();
  Redeem("code1");
  EXPECT_TRUE(Toasted("이미 사용한 쿠폰입니다."));
  EXPECT_FLOAT_EQ(Record().gem, gems + 300);
}

TEST_F(CouponTest, EachCouponPaysItsEffect) {
  StartWorld();
  PlayerData& p = Record();
  p.critical = 90;
  p.movespeed = 4;
  const float gems = p.gem, control = p.control, current = p.currentControl;
  Redeem("code3");
  Redeem("code4");
  EXPECT_FLOAT_EQ(p.gem, gems + 800);
  int launch = 0;
  for (const engine::JournalEntry& e : engine::Journal::Entries()) launch += e.text.find("출시 기념") != std::string::npos;
  EXPECT_EQ(launch, 2);  // shown twice
  Redeem("code6");
  EXPECT_FLOAT_EQ(p.gem, gems + 800 + 500000);
  Redeem("code7");
  EXPECT_FLOAT_EQ(p.critical, 85);  // set, also when lower
  Redeem("code8");
  EXPECT_FLOAT_EQ(p.control, control + 8000);
  EXPECT_FLOAT_EQ(p.currentControl, current + 8000);
  Redeem("code9");
  EXPECT_FLOAT_EQ(p.movespeed, 30);
  EXPECT_FLOAT_EQ(p.gem, gems + 800 + 500000 + 3000);
  EXPECT_EQ(SaveStore::GetString("CouponUsed9", ""), "1");

  // The mythic set: refused, and still unused, while the bag lacks the cells.
  Inventory& bag = *Inventory::instance;
  const int cells = bag.slotCnt;
  bag.slotCnt = static_cast<int>(bag.items.size()) + 7;
  Redeem("code5");
  EXPECT_TRUE(Toasted("가방이 가득 찼습니다."));
  EXPECT_EQ(p.CouponUsed5, 0);
  EXPECT_EQ(bag.Count(3), 0);
  bag.slotCnt = cells;
  Redeem("code5");
  EXPECT_EQ(p.CouponUsed5, 1);
  for (int index : {3, 4, 5, 6, 7, 8, 9, 161}) EXPECT_EQ(bag.Count(index), 1) << index;
}

TEST_F(CouponTest, TheOptionsCouponBoxRedeemsWhatIsTypedAndCloses) {
  StartWorld();
  InventoryUI& hub = InventoryUI::Instance();
  ASSERT_TRUE(engine::ui::Click(*engine_, "OptionBtn"));
  ASSERT_TRUE(engine::ui::Click(*engine_, "OptionPanel/CouponBtn"));
  ASSERT_TRUE(hub.couponPop->activeSelf());
  EXPECT_FALSE(hub.option->activeSelf());
  EXPECT_EQ(State().panels.back, PanelLevels::kPanel);
  // The shipped coupons know no test code.
  hub.CouponCode->SetText("code1");
  ASSERT_TRUE(engine::ui::Click(*engine_, "CouponPop/CouponConfirm"));
  EXPECT_TRUE(Toasted("잘못된 쿠폰 번호 입니다."));
  EXPECT_FALSE(hub.couponPop->activeSelf());
  EXPECT_EQ(State().panels.back, PanelLevels::kNothing);

  // Redeemed once through the box.
  hub.redeemCoupon = [this](const std::string& code) { Redeem(code); };
  const float gems = Record().gem;
  for (int round = 0; round < 2; ++round) {
    State().panels.Open(panels::kCoupon);
    ASSERT_TRUE(hub.couponPop->activeSelf());
    ASSERT_TRUE(engine::ui::Click(*engine_, "CouponPop/CouponConfirm"));
    EXPECT_FALSE(hub.couponPop->activeSelf());
  }
  EXPECT_FLOAT_EQ(Record().gem, gems + 300);
  EXPECT_TRUE(Toasted("이미 사용한 쿠폰입니다."));
}

}  // namespace
}  // namespace game::testing
