/*
 * Runs the achievement board: it shows which rows are reached, pays each reward once and adds the
 * row's points to a completion percentage. On opens the panel and lets Go load the marks from the
 * save store, then the delayed GoSet and Set fill in the texts and the percentage. Reward draws
 * its items first, checks the bag, and only then records the claim and pays. Finish does the same
 * for the final prize, under a stored key of its own. The marks belong to the shared game state,
 * so they can change while the board is closed.
 */
#include "rewards/Achievement.h"

#include <algorithm>
#include <string>

#include "core/hud/EffectSet.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerMovement.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/world/nav_agent.h"
#include "rewards/AchievementTable.h"
#include "rewards/Miner.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game {

namespace {

constexpr float kGoSetDelay = 0.3f;
constexpr float kSetDelay = 1;
constexpr int kMythicDraws = 3;

PlayerData& Record() { return PlayerData::Instance(); }
const std::string& Pick(const TextPair& text) { return text.In(Record().language); }
void Notice(const TextPair& text) { EffectSet::Instance().TextSet(Pick(text)); }

// A key never stored and a value that is no number both read as 0, which the board takes as not
// reached or not claimed.
int StoredInt(const std::string& key) { return ParseStoredInt(SaveStore::GetString(key, "0")).value_or(0); }

// The text may sit deeper than the child itself, as the status does on its plate, so the search
// goes down from the child. A missing child or text is skipped, because a bare scene has no rows.
void SetText(engine::GameObject* row, int child, const std::string& text) {
  engine::GameObject* o = widgets::ChildOf(row, child);
  if (o == nullptr) return;
  if (engine::Text* t = o->GetComponentInChildren<engine::Text>(true)) t->text = text;
}

// ---- what a reward draws ----

int DrawGrade(int step) { return 5 * engine::Random::Range(2, 31) + step; }
// The upper bound is excluded, so an index is five times a drawn block plus a fixed step.
// DrawRare(2, 8) draws a block from 2 to 7 and gives one of 12, 17, 22, 27, 32 and 37.
int DrawRare(int firstKind, int endKind) { return 5 * engine::Random::Range(firstKind, endKind) + 2; }
int DrawMythic() {
  // An index from 3 to 9, replaced by 161 when the second roll, 1 to 9, comes out as 5: one draw
  // in nine.
  int i = engine::Random::Range(3, 10);
  if (engine::Random::Range(1, 10) == 5) i = 161;
  return i;
}

// The items a reward pays, drawn now.
std::vector<int> ItemsOf(int n) {
  switch (n) {
    case 5: case 32: case 33: case 34: return {DrawGrade(3)};
    case 7: case 35: case 36: return {DrawGrade(4)};
    case 25: return {DrawGrade(4), DrawGrade(4), DrawGrade(4)};
    case 8: case 37: return {DrawMythic()};
    case 9: return {DrawRare(2, 8)};
    case 10: return {DrawRare(8, 12)};
    case 11: return {DrawRare(12, 16)};
    case 12: return {DrawRare(16, 20)};
    case 28: case 29: return {DrawGrade(1)};
    case 30: case 31: return {DrawGrade(2)};
    default: return {};
  }
}

// Whether the bag takes all of them at once: each item it holds stacks, each
// other needs a free cell of its own.
bool BagTakes(const std::vector<int>& indices) {
  Inventory* bag = Inventory::instance;
  ItemDatabase* db = ItemDatabase::instance;
  // Give uses both instances without a check, so it relies on this refusal whenever there are
  // items to pay.
  if (bag == nullptr || db == nullptr) return false;
  std::vector<const Item*> fresh;
  for (int i : indices) {
    const Item* item = db->At(i);
    if (item == nullptr) return false;
    // A new item drawn twice takes one cell. With 18 of 20 cells used, a draw of new items A, A
    // and B adds two and just fits.
    if (bag->Contains(item) || std::find(fresh.begin(), fresh.end(), item) != fresh.end()) continue;
    fresh.push_back(item);
  }
  return static_cast<int>(bag->items.size() + fresh.size()) <= bag->SlotCnt();
}

// Call it only with a list BagTakes has accepted. An empty list touches neither the bag nor the
// database, so currency rewards work without them.
void Give(const std::vector<int>& indices) {
  for (int i : indices) Inventory::instance->AddItem(ItemDatabase::instance->At(i), 1);
}

// The notice is chosen by number apart from the payment, so a changed reward must be changed here
// as well as in ItemsOf or PayCurrency.
const TextPair& NoticeOf(int n) {
  switch (n) {
    case 0: return "board.reward.auto"_text;
    case 1: case 20: return "board.reward.summon1000"_text;
    case 2: return "board.reward.awaken100"_text;
    case 22: return "board.reward.awaken300"_text;
    case 3: return "board.reward.gems300"_text;
    case 4: case 23: return "board.reward.tokens300"_text;
    case 18: return "board.reward.tokens100"_text;
    case 5: return "board.reward.special"_text;
    case 32: case 33: case 34: return "board.reward.special2"_text;
    case 6: return "board.reward.gold70000"_text;
    case 17: return "board.reward.gold30000"_text;
    case 26: case 27: return "board.reward.gold100000"_text;
    case 7: return "board.reward.legend"_text;
    case 35: case 36: return "board.reward.legend2"_text;
    case 25: return "board.reward.legend3"_text;
    case 8: case 37: return "board.reward.myth"_text;
    case 9: return "board.reward.staff"_text;
    case 10: return "board.reward.shield"_text;
    case 11: return "board.reward.helmet"_text;
    case 12: return "board.reward.gloves"_text;
    case 13: case 14: case 15: case 16: return "board.reward.enhance300"_text;
    case 19: case 24: return "board.reward.spirit100"_text;
    case 21: return "board.reward.miners"_text;
    case 28: case 29: return "board.reward.advanced"_text;
    default: return "board.reward.rare"_text;  // 30, 31
  }
}

// Pays what achievement n gives beside its items.
void PayCurrency(int n) {
  // Rows that pay items fall through to the default, and so does row 21, whose miners Reward adds
  // itself.
  PlayerData& p = Record();
  switch (n) {
    case 0:
      p.auto2 = 1;
      p.Store(&PlayerRecord::auto2);
      p.isAuto = true;
      break;
    case 1: case 20: p.monPt += 1000; p.Store(&PlayerRecord::monPt); break;
    case 2: p.statPt += 100; p.Store(&PlayerRecord::statPt); break;
    case 22: p.statPt += 300; p.Store(&PlayerRecord::statPt); break;
    case 3: p.GemGet(300); break;
    case 4: case 23: State().artifacts.AddTokens(300); break;
    case 18: State().artifacts.AddTokens(100); break;
    case 6: p.GoldGet(70000); break;
    case 17: p.GoldGet(30000); break;
    case 26: case 27: p.GoldGet(100000); break;
    case 13: case 14: case 15: case 16: p.itemPt += 300; p.Store(&PlayerRecord::itemPt); break;
    case 19: case 24: p.elementCnt += 100; p.Store(&PlayerRecord::elementCnt); break;
    default: break;
  }
}

// On and Off must stay paired, since nothing else here releases the hero. The agent may be unset;
// the flag is written either way.
void FreezeHero(bool frozen) {
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.dontMove = frozen;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(!frozen);
}

}  // namespace

Achievement& Achievement::Instance() { return engine::FindOrCreate<Achievement>(); }

void Achievement::Methods(engine::MethodTable& t) {
  // On schedules these two by name, so the strings must match the ones given to Invoke.
  t.Method("GoSet", &Achievement::GoSet);
  t.Method("Set", &Achievement::Set);
}

void Achievement::OnCreate() {
  // The marks live in the game state and may outlast the board, so the callbacks hold a Ref and do
  // nothing once it is gone.
  engine::Ref<Achievement> self = this;
  marks.showBadge = [self] {
    if (Achievement* board = self.get()) engine::ShowIfAlive(board->alarm, true);
  };
  marks.hideBadge = [self] {
    if (Achievement* board = self.get()) engine::ShowIfAlive(board->alarm, false);
  };
  const AchievementTable& table = AchievementTable::Shipped();
  for (int n = 0; n < kCount; ++n) {
    if (const AchievementRow* row = table.At(n)) gradeNum[static_cast<size_t>(n)] = row->points;
  }
}

// An unset panel counts as hidden.
bool Achievement::Shown() const {
  const engine::GameObject* panel = pop.get();
  return panel != nullptr && panel->activeSelf();
}

void Achievement::On() {
  State().panels.back = PanelLevels::kPanel;
  engine::ShowIfAlive(pop, true);
  FreezeHero(true);
  // The marks are read at once, so the statuses are right before the delayed calls fill in the
  // rest.
  Go();
  // The rows are painted and the percentage read as the panel comes up.
  Invoke(engine::Name("GoSet"), kGoSetDelay);
  Invoke(engine::Name("Set"), kSetDelay);
}

void Achievement::Off() {
  State().panels.back = PanelLevels::kNothing;
  marks.ClearAlarm();
  FreezeHero(false);
  engine::ShowIfAlive(pop, false);
}

void Achievement::Status(int n) {
  engine::GameObject* row = slots[static_cast<size_t>(n)].get();
  const size_t i = static_cast<size_t>(n);
  engine::GameObject* marker = widgets::ChildOf(row, 4);
  // Claimed is tested first, because a claimed row is also a reached one and would otherwise offer
  // its reward again.
  if (done[i] == 1) {
    SetText(row, 3, Pick("board.status.done"_text));
    engine::ShowIfAlive(marker, false);
  } else if (doing[i] == 0) {
    SetText(row, 3, Pick("board.status.required"_text));
    engine::ShowIfAlive(marker, false);
  } else {
    SetText(row, 3, Pick("board.status.claim"_text));
    engine::ShowIfAlive(marker, true);
  }
}

void Achievement::Go() {
  for (int n = 0; n < kCount; ++n) {
    const size_t i = static_cast<size_t>(n);
    // The stored values replace those in memory, so a mark has to be stored to survive the opening
    // of the board.
    done[i] = StoredInt("achDone" + std::to_string(n));
    doing[i] = StoredInt("achDoing" + std::to_string(n));
    Status(n);
  }
}

void Achievement::GoSet() {
  // The panel may have been closed during the delay. Without this test a late run would set the
  // back level to a panel that is no longer shown.
  if (Shown()) State().panels.back = PanelLevels::kPanel;
  const AchievementTable& table = AchievementTable::Shipped();
  for (int n = 0; n < kCount; ++n) {
    engine::GameObject* row = slots[static_cast<size_t>(n)].get();
    if (engine::GameObject* badge = widgets::ChildOf(row, 0)) {
      if (engine::Image* image = badge->GetComponent<engine::Image>()) {
        const int points = gradeNum[static_cast<size_t>(n)];
        // The badge colour tells the points: yellow for 6, white for 3, red for 1.
        if (points == 6) image->color = {1, 235.0f / 255, 4.0f / 255, 1};
        if (points == 3) image->color = {1, 1, 1, 1};
        if (points == 1) image->color = {1, 0, 0, 1};
      }
    }
    if (const AchievementRow* r = table.At(n)) {
      SetText(row, 1, Pick(r->name));
      SetText(row, 2, Pick(r->effect));
      SetText(row, 5, Pick(r->reward));
    }
  }
  // Row 37 is reached through others: all nine rows from 28 to 36 must be stored as reached, and
  // the loop stops at the first that is not.
  bool allPages = true;
  for (int n = 28; n <= 36 && allPages; ++n) allPages = AchievementMarks::StoredReached(n);
  if (allPages) marks.Mark(37, MarkRule::S);
  if (!AchievementMarks::StoredReached(10)) {
    // Row 10 needs all four of the keys do25, do230, do255 and do280 to be other than 0.
    bool all = true;
    for (int e : {5, 30, 55, 80}) {
      if (StoredInt("do2" + std::to_string(e)) == 0) {
        all = false;
        break;
      }
    }
    if (all) marks.Mark(10, MarkRule::S);
  }
  SaveStore::Flush();
}

void Achievement::ShowProgress() {
  // The percentage runs to 100 and the bar to 1, so 45 points fill 0.45 of it.
  if (engine::Slider* bar = prog.get()) bar->SetValueWithoutNotify(totalProg * 0.01f);
  if (engine::Text* t = percent.get()) t->text = Pick("board.percent"_text) + FormatStoredFloat(totalProg) + "%";
}

void Achievement::Set() {
  // A missing or unreadable value leaves the percentage in memory as it is.
  totalProg = ParseStoredFloat(SaveStore::GetString("totalProg", FormatStoredFloat(totalProg))).value_or(totalProg);
  ShowProgress();
}

void Achievement::Reward(int n) {
  if (n < 0 || n >= kCount) return;
  const size_t i = static_cast<size_t>(n);
  if (doing[i] == 0) {
    Notice("board.not_met"_text);
    return;
  }
  if (done[i] != 0) return;
  // An item reward waits until the bag has room: nothing is recorded before.
  const std::vector<int> items = ItemsOf(n);
  // The list checked here is the very one Give pays. A refused claim keeps nothing, so the next
  // try draws again.
  if (!items.empty() && !BagTakes(items)) {
    Notice("bag.full"_text);
    return;
  }
  totalProg += static_cast<float>(gradeNum[i]);
  ShowProgress();
  SaveStore::SetString("totalProg", FormatStoredFloat(totalProg));
  SaveStore::SetString("achDone" + std::to_string(n), "1");
  // Set along with the stored mark, so a second tap stops at the test above without reading the
  // store.
  done[i] = 1;
  Status(n);
  Give(items);
  PayCurrency(n);
  Notice(NoticeOf(n));
  if (n == 21) {
    Miner& mine = Miner::Instance();
    mine.miners += 2;
    SaveStore::SetString("miners", FormatStoredInt(mine.miners));
    mine.Go2(1);
  }
  Record().Save();
  Eff();
}

void Achievement::Finish() {
  // The key lies just past the board's rows, 0 to 37. Points are whole numbers, so 100 is the
  // first total to pass.
  if (StoredInt("achDone38") == 0 && totalProg > 99) {
    std::vector<int> items;
    for (int k = 0; k < kMythicDraws; ++k) items.push_back(DrawMythic());
    // All three draws must fit together, or none is paid and the prize stays open.
    if (!BagTakes(items)) {
      Notice("bag.full"_text);
      return;
    }
    Notice("board.final.paid"_text);
    SaveStore::SetString("achDone38", "1");
    Give(items);
    Notice("board.final.saved"_text);
    Record().Save();
    Eff();
    return;
  }
  if (totalProg < 100) Notice("board.final.someday"_text);
  Eff();
}

void Achievement::Eff() {
  // Switched off first, so that the effect starts again even if it is still showing from the last
  // claim.
  engine::ShowIfAlive(finishEff, false);
  engine::ShowIfAlive(finishEff, true);
}

}  // namespace game
