// The menu hub's bag in the shipped world: a full 150-cell bag redrawn (every
// cell emptied and filled again: icon, count, level, grade label and tint),
// and the bag sorted in place by the three orders in turn.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "bench/world_run.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"

namespace {

constexpr size_t kFull = 150;

// The world with a full bag: 150 distinct items of the shipped database.
struct FullBag {
  bench::WorldRun run;
  game::Inventory* bag = nullptr;
  game::InventoryUI* hub = nullptr;

  FullBag() {
    bag = game::Inventory::instance;
    game::ItemDatabase* db = game::ItemDatabase::instance;
    if (bag == nullptr || db == nullptr) return;
    for (int i = 0; bag->items.size() < kFull && i < static_cast<int>(db->itemDB.size()); ++i) {
      if (!bag->Contains(db->At(i))) bag->AddItem(db->At(i), 1);
    }
    hub = &game::InventoryUI::Instance();
    hub->InventoryActive();
    run.host().Step(bench::WorldRun::kFrame);
  }
  // The world runs and every cell of the full bag shows its item.
  bool Ready() const {
    if (!const_cast<bench::WorldRun&>(run).inWorld() || bag == nullptr || hub == nullptr) return false;
    if (bag->items.size() != kFull || hub->slots.size() < kFull) return false;
    for (size_t i = 0; i < kFull; ++i)
      if (hub->slots[i]->item != bag->items[i]) return false;
    return true;
  }
};

void BM_MenuHubRedrawFullBag(benchmark::State& state) {
  FullBag world;
  world.hub->RedrawSlotUI();  // the first fill sizes every text
  if (!world.Ready()) {
    state.SkipWithError("no full bag on screen");
    return;
  }
  const long long before = bench::AllocationCount();
  for (auto _ : state) world.hub->RedrawSlotUI();
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  if (!world.Ready()) state.SkipWithError("the redraw lost a cell");
}
BENCHMARK(BM_MenuHubRedrawFullBag)->Unit(benchmark::kMicrosecond);

void BM_MenuHubSortFullBag(benchmark::State& state) {
  FullBag world;
  if (!world.Ready()) {
    state.SkipWithError("no full bag on screen");
    return;
  }
  const int orders[] = {game::InventoryUI::kByGrade, game::InventoryUI::kByNumber,
                        game::InventoryUI::kConsumablesFirst};
  game::InventoryUI::Arrange(world.bag->items, orders[0]);
  const long long before = bench::AllocationCount();
  int next = 0;
  for (auto _ : state) {
    game::InventoryUI::Arrange(world.bag->items, orders[next]);
    next = (next + 1) % 3;
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  if (world.bag->items.size() != kFull) state.SkipWithError("the sort lost an item");
}
BENCHMARK(BM_MenuHubSortFullBag)->Unit(benchmark::kMicrosecond);

}  // namespace
