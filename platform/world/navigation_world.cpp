#include "platform/world/navigation_world.h"

#include <DetourPathCorridor.h>

#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/world/nav_agent.h"

namespace engine {
namespace {
NavigationWorld* g_current = nullptr;
constexpr float kEnableReach = 0.5f;
}  // namespace

NavigationWorld::NavigationWorld(Engine& engine) : engine_(&engine) {
  previous_ = g_current;
  g_current = this;
  engine.AddSystem(this);
  for (NavAgent* agent : engine.FindObjectsOfType<NavAgent>()) {
    if (agent->isActiveAndEnabled() && agent->world_ == nullptr) AddAgent(*agent);
  }
}

NavigationWorld::~NavigationWorld() {
  for (NavAgent* agent : agents_) {
    agent->world_ = nullptr;
    agent->index_ = -1;
    agent->onMesh_ = false;
    agent->hasPath_ = false;
  }
  if (Engine::HasCurrent() && &Engine::Current() == engine_) engine_->RemoveSystem(this);
  if (g_current == this) g_current = previous_;
}

NavigationWorld* NavigationWorld::Current() { return g_current; }

void NavigationWorld::AddFloor(std::vector<Vec3> outline) {
  floors_.push_back(std::move(outline));
  floorChanged_ = true;
}

void NavigationWorld::AddFloorRect(float minX, float minZ, float maxX, float maxZ, float y) {
  AddFloor({{minX, y, minZ}, {maxX, y, minZ}, {maxX, y, maxZ}, {minX, y, maxZ}});
}

void NavigationWorld::ClearFloors() {
  floors_.clear();
  floorChanged_ = true;
}

bool NavigationWorld::Build() {
  floorChanged_ = false;
  const bool ok = mesh_.Build(floors_, settings_);
  for (NavAgent* agent : agents_) {
    agent->hasPath_ = false;
    agent->remaining_ = 0;
    agent->onMesh_ = false;
    if (ok) agent->Snap(agent->transform().position(), kEnableReach);
  }
  return ok;
}

bool NavigationWorld::SamplePosition(Vec3 position, float maxDistance, NavMeshHit& hit) const {
  return mesh_.SamplePosition(position, maxDistance, hit);
}

void NavigationWorld::AddAgent(NavAgent& agent) {
  agent.world_ = this;
  agent.index_ = static_cast<int>(agents_.size());
  agents_.push_back(&agent);
  agent.onMesh_ = false;
  agent.hasPath_ = false;
  agent.remaining_ = 0;
  if (mesh_.built()) agent.Snap(agent.transform().position(), kEnableReach);
}

void NavigationWorld::RemoveAgent(NavAgent& agent) {
  if (agent.index_ >= 0) {
    size_t i = static_cast<size_t>(agent.index_);
    agents_[i] = agents_.back();
    agents_[i]->index_ = agent.index_;
    agents_.pop_back();
  }
  agent.index_ = -1;
  agent.world_ = nullptr;
  agent.onMesh_ = false;
  agent.hasPath_ = false;
  agent.remaining_ = 0;
  agent.velocity_ = {};
}

void NavigationWorld::OnUpdate(float delta) {
  // Agents never call out to game code while moving, so the list is stable.
  for (NavAgent* agent : agents_) agent->Move(delta);
}

void NavigationWorld::OnSceneUnloading(int) {
  ClearFloors();
  floorChanged_ = false;
  mesh_.Clear();
  for (NavAgent* agent : agents_) {
    agent->onMesh_ = false;
    agent->hasPath_ = false;
  }
}

void NavigationWorld::OnSceneLoaded(int) {
  if (floorChanged_ && !floors_.empty()) Build();
}

}  // namespace engine
