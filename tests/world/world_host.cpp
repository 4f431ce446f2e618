// The program's host for the app's world tests, and its pictures.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/options.h"
#include "app/renderer.h"
#include "app/screen_check.h"
#include "platform/device/services.h"
#include "state/SaveStore.h"
#include "platform/ui/ui_find.h"
#include "world/world_test.h"

namespace game::testing {

// Needs folder_, so SetUp must have run. The saves go in a subfolder, which StartInTown can delete
// without removing the test's own folder.
app::Options WorldTest::HostOptions() const {
  app::Options o;
  o.headless = true;
  o.saveDir = (folder_->path() / "save").string();
  o.seed = options_.seed;
  o.language = options_.language;
  return o;
}

bool WorldTest::StartHost() { return StartHost(HostOptions()); }

bool WorldTest::StartHost(const app::Options& options) {
  // The old host is destroyed first. Without this the new one would be constructed while the old
  // one still existed, as the assignment only releases it afterwards.
  host_.reset();
  host_ = std::unique_ptr<app::GameHost, void (*)(app::GameHost*)>(new app::GameHost(options),
                                                                 [](app::GameHost* host) { delete host; });
  return host_->Boot(false, nullptr);
}

app::GameHost& WorldTest::Host() { return *host_; }

void WorldTest::RunHostTo(double seconds) {
  // The target is a point on the host's clock, not a duration: after RunHostTo(0.5), RunHostTo(7)
  // runs 6.5 s more. The small tolerance keeps a rounding error in the summed time from costing an
  // extra frame.
  while (host_->engine().time().unscaledTime + 1e-9 < seconds) {
    host_->BeginFrame();
    host_->Step(options_.frame);
  }
}

void WorldTest::EnterTown(double until) {
  RunHostTo(0.5);
  // The opening already seen: these tests start in the town after it.
  SaveStore::SetString("tut0", "1");
  ASSERT_TRUE(engine::ui::Click(host_->engine(), "StartBtn"));
  RunHostTo(until);
}

bool WorldTest::StartInTown(int language) {
  // The store is closed before its folder is deleted, so the new host starts without earlier
  // saves.
  SaveStore::Close();
  engine::Services::Reset();
  std::filesystem::remove_all(folder_->path() / "save");
  app::Options options = HostOptions();
  options.language = language;
  if (!StartHost(options)) return false;
  EnterTown(7);
  // An ASSERT in EnterTown only returns from EnterTown, so its failure has to be asked for here.
  return !::testing::Test::HasFatalFailure();
}

std::vector<std::string> WorldTest::Unreadable(const std::string& name, bool art) {
  app::Renderer renderer;
  renderer.report = true;
  std::string error;
  const char* keep = std::getenv("SHOTS_DIR");
  const std::string path = keep ? std::string(keep) + "/" + name + ".png" : "";
  // EXPECT, because ASSERT can't be used in a function that returns a value.
  EXPECT_TRUE(renderer.Screenshot(*host_, 540, 960, path, &error)) << error;
  app::ScreenCheck check;
  check.art = art;
  return check.Problems(renderer.lastFrame());
}

Picture::Picture(app::GameHost& host, int w, int h) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  app::Renderer renderer;
  renderer.Draw(r, host, w, h);
  // Presenting carries out the queued drawing into the surface, so it must come before the
  // renderer is destroyed. The surface lives on until the destructor.
  SDL_RenderPresent(r);
  SDL_DestroyRenderer(r);
}

Picture::~Picture() { SDL_FreeSurface(surface); }

int Picture::Brightness(int x, int y) const {
  // RGBA32 stores the bytes as R, G, B, A on any platform. Rows are pitch bytes apart, which may
  // be more than w * 4. The sum runs from 0 to 765, and x and y must lie inside the surface.
  const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
  return p[0] + p[1] + p[2];
}

int Picture::BrightIn(const engine::UiBox& box, int threshold) const {
  int count = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
      // Box coordinates grow upwards while surface rows count from the top, so y = 0 reads row h -
      // 1.
      if (Brightness(x, surface->h - 1 - y) > threshold) ++count;
    }
  }
  return count;
}

}  // namespace game::testing
