#include <DetourProximityGrid.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr const char* kQueryItems = "_ZNK15dtProximityGrid10queryItemsEffffPti";
using QueryFn = int (*)(const dtProximityGrid*, float, float, float, float, unsigned short*, int);

// The crowd calls the grid's query through the symbol table: the program's
// own answer is the one it gets.
TEST(ProximityGrid, TheCrowdIsBoundToTheProgramsQuery) {
  void* bound = dlsym(RTLD_DEFAULT, kQueryItems);
  ASSERT_NE(bound, nullptr);
  Dl_info info{};
  ASSERT_NE(dladdr(bound, &info), 0);
  ASSERT_NE(info.dli_fname, nullptr);
  EXPECT_EQ(std::strstr(info.dli_fname, "Detour"), nullptr) << info.dli_fname;
}

// Against Detour's own query, on grids where agents straddle cells, cells
// share buckets and the answer is cut at its limit: the same ids in the same
// order.
TEST(ProximityGrid, AnswersAsDetoursOwnQuery) {
  const auto detours = reinterpret_cast<QueryFn>(dlsym(RTLD_NEXT, kQueryItems));
  ASSERT_NE(detours, nullptr);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-20, 20);
  const struct {
    int agents;
    float cell;
    float radius;
  } grids[] = {{0, 7.8f, 0.65f}, {40, 7.8f, 0.65f}, {270, 7.8f, 0.65f}, {270, 1.0f, 0.65f}, {120, 2.0f, 2.6f}};
  int queries = 0, cut = 0;
  for (const auto& g : grids) {
    SCOPED_TRACE(g.agents);
    dtProximityGrid* grid = dtAllocProximityGrid();
    ASSERT_TRUE(grid->init(g.agents * 4 + 4, g.cell));
    for (int i = 0; i < g.agents; ++i) {
      const float x = place(random), z = place(random);
      grid->addItem(static_cast<unsigned short>(i), x - g.radius, z - g.radius, x + g.radius, z + g.radius);
    }
    for (int q = 0; q < 300; ++q) {
      const float x = place(random), z = place(random), range = 0.1f + static_cast<float>(q % 12);
      for (const int limit : {6, 32, 1000}) {
        std::vector<unsigned short> ours(1000, 0), theirs(1000, 0);
        const int n = grid->queryItems(x - range, z - range, x + range, z + range, ours.data(), limit);
        const int m = detours(grid, x - range, z - range, x + range, z + range, theirs.data(), limit);
        ASSERT_EQ(n, m);
        ASSERT_EQ(ours, theirs);
        ++queries;
        cut += n == limit;
      }
    }
    dtFreeProximityGrid(grid);
  }
  EXPECT_GT(cut, queries / 10);  // many answers reached their limit
}

}  // namespace
