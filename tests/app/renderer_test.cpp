// The window's renderer keeps rendered texts until their content, size or
// colour changes, and draws the same pixels from its cache.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/renderer.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace {

class RendererCache : public ::testing::Test {
 protected:
  void SetUp() override {
    if (app::Renderer::DefaultFont().empty()) GTEST_SKIP() << "no font installed";
    host.SetScreen(270, 480);
    engine::GameObject& canvas = host.engine().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& o = host.engine().CreateObject("Label", &canvas);
      o.AddComponent<engine::UiRect>().Place({0.5f, 0.3f + 0.4f * static_cast<float>(i)}, {600, 200});
      texts.push_back(&o.AddComponent<engine::Text>());
      texts.back()->fontSize = 80;
    }
    texts[0]->SetText("<color=yellow>1,000</color> G");
    texts[1]->SetText("Lv. 7");
    surface = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGBA32);
    target = SDL_CreateSoftwareRenderer(surface);
  }
  void TearDown() override {
    renderer.ReleaseTextures();
    if (target) SDL_DestroyRenderer(target);
    if (surface) SDL_FreeSurface(surface);
  }
  std::vector<unsigned char> Draw() {
    renderer.Draw(target, host, 270, 480);
    const auto* p = static_cast<const unsigned char*>(surface->pixels);
    return std::vector<unsigned char>(p, p + surface->pitch * surface->h);
  }

  app::GameHost host{app::Options{}};
  app::Renderer renderer;
  std::vector<engine::Text*> texts;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* target = nullptr;
};

TEST_F(RendererCache, SameTextsDrawTheSamePixelsFromTheCache) {
  std::vector<unsigned char> first = Draw();
  EXPECT_EQ(renderer.cachedTextCount(), 3u);  // "1,000", " G", "Lv. 7"
  std::vector<unsigned char> again = Draw();
  EXPECT_EQ(renderer.cachedTextCount(), 3u);
  EXPECT_TRUE(first == again);

  // A change of content, size or colour renders anew; the old ones go once
  // they have been unused for a while.
  texts[1]->SetText("Lv. 8");
  texts[1]->fontSize = 60;
  texts[0]->color = engine::Color{1, 0, 0, 1};
  std::vector<unsigned char> changed = Draw();
  EXPECT_FALSE(first == changed);
  EXPECT_EQ(renderer.cachedTextCount(), 5u);  // the yellow "1,000" keeps its own colour
  for (int i = 0; i < 160; ++i) Draw();
  EXPECT_EQ(renderer.cachedTextCount(), 3u);

  // Back to the first texts: the same pixels as at the start.
  texts[1]->SetText("Lv. 7");
  texts[1]->fontSize = 80;
  texts[0]->color = engine::Color::White();
  EXPECT_TRUE(Draw() == first);
}

// A text's lines are measured once and kept: after its words, its size or
// its box's width change, the renderer that kept them draws the same pixels
// as one that never saw the text before.
TEST_F(RendererCache, KeptLayoutsFollowTheTextItsSizeAndItsWidth) {
  texts[1]->wrap = true;
  texts[1]->SetText("Lv. 7 of the <color=yellow>wandering</color> dead");
  engine::UiRect* rect = texts[1]->gameObject().GetComponent<engine::UiRect>();
  auto fresh = [&] {
    app::Renderer other;
    other.Draw(target, host, 270, 480);
    other.ReleaseTextures();
    const auto* p = static_cast<const unsigned char*>(surface->pixels);
    return std::vector<unsigned char>(p, p + surface->pitch * surface->h);
  };
  const std::vector<std::function<void()>> changes = {
      [] {},
      [&] { rect->Place({0.5f, 0.7f}, {300, 300}); },
      [&] { texts[1]->fontSize = 60; },
      [&] { texts[1]->SetText("Lv. 7 of the <color=yellow>wandering</color> and restless dead"); },
      [&] { rect->Place({0.5f, 0.7f}, {900, 300}); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE("change " + std::to_string(i));
    changes[i]();
    Draw();
    const std::vector<unsigned char> kept = Draw();
    EXPECT_TRUE(kept == fresh());
  }
}

TEST_F(RendererCache, TexturesBelongToTheRendererTheyWereDrawnWith) {
  Draw();
  ASSERT_GT(renderer.cachedTextCount(), 0u);
  // A screenshot draws with its own renderer and lets go of its textures.
  char path[] = "/tmp/vq-render-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  ASSERT_TRUE(renderer.Screenshot(host, 270, 480, path, nullptr));
  std::remove(path);
  EXPECT_EQ(renderer.cachedTextCount(), 0u);
  Draw();
  EXPECT_EQ(renderer.cachedTextCount(), 3u);
}

}  // namespace
