// The daily rewards in the shipped world: the ten-day check-in, claimed on
// two days by moving the clock, with its reopening at 18:00 or after 24
// hours, a full bag that leaves the day unclaimed and the tenth day's two
// eggs; the mailbox's three slots, the second package's count in its
// rewards and the 18:00 reopening.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/record/PlayerData.h"
#include "game/campaign/campaign_fixture.h"
#include "items/model/Inventory.h"
#include "platform/device/device.h"
#include "platform/device/services.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"
#include "rewards/daily/EventDay.h"
#include "rewards/daily/Mail.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

class DailyTest : public CampaignTest {
 protected:
  EventDay& Event() { return *engine_->FindObjectOfType<EventDay>(true); }
  Mail& Mailbox() { return *engine_->FindObjectOfType<Mail>(true); }
  bool Toasted(const std::string& text) { return engine::Journal::Contains("toast", text); }
  int InBag(int index) { return State().grants.bag->Count(index); }
  int InStorage(int index) { return State().grants.spirits->Count(index); }
  std::string Stored(const std::string& key) { return SaveStore::GetString(key, ""); }
  static int Toasts(const std::string& text) {
    int n = 0;
    for (const engine::JournalEntry& entry : engine::Journal::Entries()) n += entry.kind == "toast" && entry.text == text;
    return n;
  }
  // The clock moved to `hour`:`minute`:`second` of the day `days` after the test day.
  void ClockAt(int days, int hour, int minute, int second = 0) {
    const engine::DateTime target = TestDay().Date().AddDays(days).AddHours(hour).AddMinutes(minute).AddSeconds(second);
    engine::Clock::Advance(target - engine::Clock::Now());
  }
  void Claim(int day) { ASSERT_TRUE(engine::ui::Click(*engine_, "EventPop/Day" + std::to_string(day))); }
};

TEST_F(DailyTest, TheCheckInPaysADayAClaimAndReopensAtSixOrADayLater) {
  StartWorld();
  Record().language = 1;
  ASSERT_TRUE(State().panels.Open(panels::kEvent));
  ASSERT_TRUE(Event().gameObject().activeSelf());
  EXPECT_EQ(State().panels.back, PanelLevels::kPanel);

  // 09:00: the first day's magic key.
  const int keys = InBag(160);
  Claim(0);
  EXPECT_EQ(InBag(160), keys + 1);
  EXPECT_TRUE(Toasted("The magic key has been issued to the bag."));
  EXPECT_EQ(Stored("dayDoing"), "1");
  EXPECT_EQ(Stored("dayDone0"), "1");
  EXPECT_EQ(Stored("EventActive"), "1");
  EXPECT_TRUE(Event().done[0]->activeSelf());
  const float gems = Record().gem;
  Claim(1);
  EXPECT_TRUE(Toasted("Please wait for 6pm tomorrow!"));
  EXPECT_FLOAT_EQ(Record().gem, gems);

  // A claim before 18:00 reopens at 18:00 of its day.
  ClockAt(0, 17, 59);
  Run(2);
  EXPECT_EQ(Stored("EventActive"), "1");
  ClockAt(0, 18, 0);
  Run(2);
  EXPECT_EQ(Stored("EventActive"), "0");
  // A cell past the day count is refused; the next cell pays the next day.
  engine::Journal::Clear();
  Claim(5);
  EXPECT_TRUE(Toasted("Please wait for 6pm tomorrow!"));
  ClockAt(0, 18, 0, 30);
  Claim(1);
  EXPECT_FLOAT_EQ(Record().gem, gems + 100);
  EXPECT_EQ(Stored("dayDoing"), "2");

  // A claim at 18:00:30 waits 24 hours.
  ClockAt(1, 18, 0, 0);
  Run(2);
  EXPECT_EQ(Stored("EventActive"), "1");
  ClockAt(1, 18, 0, 30);
  Run(2);
  EXPECT_EQ(Stored("EventActive"), "0");

  // With the bag full, the staff waits and the day stays unclaimed.
  Inventory& bag = *Inventory::instance;
  const int cells = bag.slotCnt;
  bag.slotCnt = static_cast<int>(bag.items.size());
  engine::Journal::Clear();
  Claim(2);
  EXPECT_TRUE(Toasted("The bag is full."));
  EXPECT_EQ(InBag(38), 0);
  EXPECT_EQ(Stored("dayDoing"), "2");
  EXPECT_EQ(Stored("EventActive"), "0");
  bag.slotCnt = cells;
  Claim(2);
  EXPECT_EQ(InBag(38), 1);
  EXPECT_EQ(Stored("dayDoing"), "3");

  // Without the network nothing is claimed.
  engine::Services::Get().device->SetNetworkReachable(false);
  engine::Journal::Clear();
  Claim(3);
  EXPECT_TRUE(Toasted("[Notice] Please check your Internet connection."));
  engine::Services::Get().device->SetNetworkReachable(true);

  Event().Close();
  EXPECT_FALSE(Event().gameObject().activeSelf());
  EXPECT_EQ(State().panels.back, PanelLevels::kNothing);
}

TEST_F(DailyTest, TheTenthDayPaysTwoEggsAndTheMarksShowUpToTheFirstOpenDay) {
  std::map<std::string, std::string> seed{{"dayDoing", "9"}};
  for (int i = 0; i < 9; ++i) seed["dayDone" + std::to_string(i)] = i == 4 ? "0" : "1";
  Seed(seed);
  StartWorld();
  ASSERT_TRUE(State().panels.Open(panels::kEvent));
  for (int i = 0; i < EventDay::kDays; ++i) EXPECT_EQ(Event().done[static_cast<size_t>(i)]->activeSelf(), i < 4) << i;
  const int eggs = InStorage(50);
  Claim(9);
  EXPECT_EQ(InStorage(50), eggs + 2);
  EXPECT_EQ(Toasts("<color=red>[특별] 정령의 알</color>가 지급되었습니다."), 2);
  EXPECT_EQ(Stored("dayDoing"), "10");
}

TEST_F(DailyTest, TheMailboxPaysEachSlotByItsPackageAndReopensAtSix) {
  StartWorld();
  Record().language = 1;
  Record().pack2 = 2;
  ASSERT_TRUE(State().panels.Open(panels::kMail));
  Run(1);
  EXPECT_EQ(Mailbox().recieveTxt[0]->text, "Available");
  const float fragments = Record().energySoon, gems = Record().gem;
  const int boxes = InBag(1), keys = InBag(160), eggs = InStorage(45), lost = InBag(0);

  ASSERT_TRUE(engine::ui::Click(*engine_, "MailPop/Slot0/Receive"));
  EXPECT_FLOAT_EQ(Record().energySoon, fragments + 20);
  EXPECT_EQ(InBag(0), lost + 1);
  EXPECT_EQ(InStorage(45), eggs + 1);
  EXPECT_EQ(Stored("mailActive0"), "1");
  EXPECT_EQ(Mailbox().recieveTxt[0]->text, "EMPTY");
  ASSERT_TRUE(engine::ui::Click(*engine_, "MailPop/Slot0/Receive"));  // waiting: nothing
  EXPECT_FLOAT_EQ(Record().energySoon, fragments + 20);

  // The second package twice over: 120 fragments, 400 gems, 6 boxes, 4 keys.
  ASSERT_TRUE(engine::ui::Click(*engine_, "MailPop/Slot2/Receive"));
  EXPECT_FLOAT_EQ(Record().energySoon, fragments + 140);
  EXPECT_FLOAT_EQ(Record().gem, gems + 400);
  EXPECT_EQ(InBag(1), boxes + 6);
  EXPECT_EQ(InBag(160), keys + 4);
  for (const char* notice : {"Memory Fragment X120 acquired.", "You have acquired X400 gems.",
                             "6 enchanted boxes will be provided as a bag.", "You will receive 4 magic keys in your bag."}) {
    EXPECT_TRUE(Toasted(notice)) << notice;
  }
  // The first package not owned: its tap only empties the receive line.
  ASSERT_TRUE(engine::ui::Click(*engine_, "MailPop/Slot1/Receive"));
  EXPECT_EQ(Mailbox().recieveTxt[1]->text, "");
  EXPECT_NE(Stored("mailActive1"), "1");

  // Claimed at 09:00: open again at 18:00 of the day.
  Mailbox().CheckMail0();
  ClockAt(0, 17, 59);
  Run(2);
  EXPECT_EQ(Stored("mailActive0"), "1");
  ClockAt(0, 18, 0);
  Run(2);
  EXPECT_EQ(Stored("mailActive0"), "0");
  EXPECT_EQ(Mailbox().recieveTxt[0]->text, "Available");
  // Claimed at 18:00:01: not before 18:00 of the next day.
  ClockAt(0, 18, 0, 1);
  ASSERT_TRUE(engine::ui::Click(*engine_, "MailPop/Slot0/Receive"));
  ClockAt(1, 17, 59);
  Mailbox().CheckMail0();
  Run(2);
  EXPECT_EQ(Stored("mailActive0"), "1");
  ClockAt(1, 18, 0);
  Run(2);
  EXPECT_EQ(Stored("mailActive0"), "0");

  // The pass popup opens over the mailbox and closes.
  ASSERT_TRUE(engine::ui::Click(*engine_, "MailPop/PassBtn"));
  Pass& pass = *engine_->FindObjectOfType<Pass>(true);
  EXPECT_TRUE(pass.passPop->activeSelf());
  ASSERT_TRUE(engine::ui::Click(*engine_, "PassPop/PassClose"));
  EXPECT_FALSE(pass.passPop->activeSelf());

  Mailbox().Close();
  EXPECT_EQ(State().panels.back, PanelLevels::kNothing);
}

}  // namespace
}  // namespace game::testing
