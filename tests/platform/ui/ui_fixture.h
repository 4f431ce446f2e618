#pragma once
// A headless engine with a UI system on its own input, and short ways to
// build widget trees.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/input.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_find.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace engine::uitest {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() { ui.SetInput(&input); }

  GameObject& MakeCanvas(std::string name = "Canvas", int sortOrder = 0) {
    GameObject& o = engine.CreateObject(std::move(name));
    o.AddComponent<Canvas>().sortOrder = sortOrder;
    return o;
  }
  // A child with a rectangle of `size` whose pivot (centre) sits `pos` away
  // from the parent's centre.
  GameObject& MakeRect(GameObject& parent, std::string name, Vec2 size, Vec2 pos = {}) {
    GameObject& o = engine.CreateObject(std::move(name), &parent);
    o.AddComponent<UiRect>().Place({0.5f, 0.5f}, size, pos);
    return o;
  }
  Image& MakeImage(GameObject& parent, std::string name, Vec2 size, Vec2 pos = {}) {
    return MakeRect(parent, std::move(name), size, pos).AddComponent<Image>();
  }
  // An image with a button counting its clicks in `clicks`.
  Button& MakeButton(GameObject& parent, std::string name, Vec2 size, Vec2 pos, int* clicks) {
    Image& image = MakeImage(parent, std::move(name), size, pos);
    Button& b = image.gameObject().AddComponent<Button>();
    if (clicks) b.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // The default view is a 1080 x 1920 screen, so reference and screen
  // pixels coincide unless a test sets another screen.
  Vec2 Center(const GameObject& o) { return ui::ScreenPointOf(o); }

  Engine engine;
  Input input;
  UiSystem ui{engine};
};

}  // namespace engine::uitest
