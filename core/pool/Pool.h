#pragma once
// One authored entry of the pool list: the tag that names the queue and every
// copy, the template that is copied, and how many copies are made at start.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

struct Pool {
  std::string tag;
  // The template object (a template root made with Engine::CreateTemplate).
  engine::GameObject* prefab = nullptr;
  int size = 0;
};

}  // namespace game
