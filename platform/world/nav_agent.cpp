#include "platform/world/nav_agent.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/world/navigation_world.h"

namespace engine {
namespace {
constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 8;
constexpr float kWarpReach = 1.0f;
constexpr float kFollowLimit = 1.0f;  // farther external moves re-place the agent
constexpr float kDestinationReach = 1.0f;

float Flat(Vec3 a, Vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

float YawOf(Quat q) {
  Vec3 f = q * Vec3::Forward();
  if (std::fabs(f.x) < 1e-9f && std::fabs(f.z) < 1e-9f) return 0;
  return std::atan2(f.x, f.z) * kRad2Deg;
}
}  // namespace

NavAgent::NavAgent() : corridor_(std::make_unique<dtPathCorridor>()) { corridor_->init(kMaxPath); }

NavAgent::NavAgent(const NavAgent& other)
    : Component(other),
      speed(other.speed),
      stoppingDistance(other.stoppingDistance),
      angularSpeed(other.angularSpeed),
      updateRotation(other.updateRotation),
      isStopped(other.isStopped),
      corridor_(std::make_unique<dtPathCorridor>()) {
  corridor_->init(kMaxPath);
}

NavAgent::~NavAgent() {
  if (world_) world_->RemoveAgent(*this);
}

void NavAgent::OnEnable() {
  if (NavigationWorld* world = NavigationWorld::Current(); world && world_ == nullptr) world->AddAgent(*this);
}

void NavAgent::OnDisable() {
  if (world_) world_->RemoveAgent(*this);
}

bool NavAgent::Snap(Vec3 position, float reach) {
  if (world_ == nullptr || !world_->mesh().built()) return false;
  const NavMeshSettings& s = world_->settings();
  uint32_t ref = 0;
  Vec3 point;
  const float h = s.agentRadius + reach;
  if (!world_->mesh().FindNearest(position, {h, s.agentHeight, h}, ref, point) || Flat(point, position) > h) {
    return false;
  }
  const float pos[3] = {point.x, point.y, point.z};
  corridor_->reset(ref, pos);
  position_ = point;
  onMesh_ = true;
  Transform& t = transform();
  const Vec3 now = t.position();
  t.SetPosition({point.x, std::isfinite(now.y) ? now.y : 0.0f, point.z});
  written_ = t.position();
  return true;
}

bool NavAgent::Warp(Vec3 position) {
  if (!position.IsFinite()) {
    log::Warning("navigation: '" + name() + "' cannot warp to a non-finite position");
    return false;
  }
  if (world_ == nullptr) return false;
  if (!Snap(position, kWarpReach)) return false;
  hasPath_ = false;
  remaining_ = 0;
  velocity_ = {};
  return true;
}

void NavAgent::ResetPath() {
  hasPath_ = false;
  remaining_ = 0;
  if (onMesh_) {
    const float pos[3] = {position_.x, position_.y, position_.z};
    corridor_->reset(corridor_->getFirstPoly(), pos);
  }
}

bool NavAgent::SetDestination(Vec3 target) {
  if (!target.IsFinite()) {
    log::Warning("navigation: '" + name() + "' was given a non-finite destination");
    return false;
  }
  if (world_ == nullptr || !onMesh_) {
    log::Warning("navigation: '" + name() + "' can only take a destination while it is on and on the mesh");
    return false;
  }
  const NavMeshSettings& s = world_->settings();
  uint32_t ref = 0;
  Vec3 point;
  const float h = s.agentRadius + kDestinationReach;
  if (!world_->mesh().FindNearest(target, {h, s.agentHeight, h}, ref, point) || Flat(point, target) > h) {
    log::Warning("navigation: destination of '" + name() + "' is off the mesh");
    return false;
  }
  destination_ = point;
  Plan();
  return hasPath_;
}

void NavAgent::Plan() {
  hasPath_ = false;
  remaining_ = 0;
  const NavMesh& mesh = world_->mesh();
  dtNavMeshQuery* q = mesh.query();
  const dtQueryFilter* filter = &mesh.filter();
  const NavMeshSettings& s = world_->settings();
  const float start[3] = {position_.x, position_.y, position_.z};
  float end[3] = {destination_.x, destination_.y, destination_.z};
  const float ext[3] = {s.agentRadius + kDestinationReach, s.agentHeight, s.agentRadius + kDestinationReach};
  dtPolyRef endRef = 0;
  float nearest[3];
  if (dtStatusFailed(q->findNearestPoly(end, ext, filter, &endRef, nearest)) || endRef == 0) return;
  dtPolyRef path[kMaxPath];
  int count = 0;
  q->findPath(corridor_->getFirstPoly(), endRef, start, end, filter, path, &count, kMaxPath);
  if (count == 0) return;
  if (path[count - 1] != endRef) {
    // Unreachable: walk to the nearest point that can be reached.
    float closest[3];
    if (dtStatusSucceed(q->closestPointOnPoly(path[count - 1], end, closest, nullptr))) dtVcopy(end, closest);
    destination_ = {end[0], end[1], end[2]};
  }
  corridor_->setCorridor(end, path, count);
  hasPath_ = true;
  UpdateRemaining();
}

void NavAgent::SetVelocity(Vec3 velocity) {
  if (!velocity.IsFinite()) {
    log::Warning("navigation: non-finite velocity for '" + name() + "' refused");
    return;
  }
  velocity_ = {velocity.x, 0, velocity.z};
  velocityOverride_ = true;
}

void NavAgent::UpdateRemaining() {
  if (!hasPath_) {
    remaining_ = 0;
    return;
  }
  const NavMesh& mesh = world_->mesh();
  float corners[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef polys[kMaxCorners];
  const int n = corridor_->findCorners(corners, flags, polys, kMaxCorners, mesh.query(), &mesh.filter());
  float sum = 0;
  Vec3 from = position_;
  for (int i = 0; i < n; ++i) {
    const Vec3 c{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
    sum += Flat(from, c);
    from = c;
  }
  if (n > 0 && (flags[n - 1] & DT_STRAIGHTPATH_END) == 0) sum += Flat(from, destination_);
  remaining_ = sum;
}

void NavAgent::Move(float delta) {
  if (!onMesh_ || world_ == nullptr || !world_->mesh().built()) {
    velocity_ = {};
    velocityOverride_ = false;
    return;
  }
  const NavMesh& mesh = world_->mesh();
  dtNavMeshQuery* q = mesh.query();
  const dtQueryFilter* filter = &mesh.filter();
  Transform& t = transform();
  Vec3 now = t.position();
  if (!now.IsFinite()) {
    log::Warning("navigation: '" + name() + "' was moved to a non-finite position; it stays on the mesh");
    now = written_;
  }
  // Moved by physics or code since the last frame: follow on the mesh.
  if (now.x != written_.x || now.z != written_.z) {
    if (Flat(now, position_) <= kFollowLimit) {
      const float to[3] = {now.x, position_.y, now.z};
      corridor_->movePosition(to, q, filter);
      const float* p = corridor_->getPos();
      position_ = {p[0], p[1], p[2]};
    } else if (!Snap(now, kWarpReach)) {
      onMesh_ = false;
      hasPath_ = false;
      remaining_ = 0;
      velocity_ = {};
      return;
    } else if (hasPath_) {
      Plan();
    }
  }

  const Vec3 before = position_;
  Vec3 goal = position_;
  if (velocityOverride_) {
    goal = position_ + velocity_ * delta;
  } else if (hasPath_ && !isStopped && speed > 0 && delta > 0) {
    UpdateRemaining();
    // A hair past the stopping distance, so that rounding never leaves the
    // agent just outside it.
    float left = remaining_ > stoppingDistance ? std::fmin(speed * delta, remaining_ - stoppingDistance + 1e-3f) : 0;
    if (left > 0) {
      float corners[kMaxCorners * 3];
      unsigned char flags[kMaxCorners];
      dtPolyRef polys[kMaxCorners];
      const int n = corridor_->findCorners(corners, flags, polys, kMaxCorners, q, filter);
      Vec3 at = position_;
      for (int i = 0; i < n && left > 0; ++i) {
        const Vec3 c{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
        const float d = Flat(at, c);
        if (d > left) {
          at = at + (c - at) * (left / d);
          left = 0;
        } else {
          at = c;
          left -= d;
        }
      }
      goal = at;
    }
  }
  velocityOverride_ = false;
  if (goal.x != position_.x || goal.z != position_.z) {
    const float to[3] = {goal.x, goal.y, goal.z};
    corridor_->movePosition(to, q, filter);
    const float* p = corridor_->getPos();
    position_ = {p[0], p[1], p[2]};
  }
  velocity_ = delta > 0 ? Vec3{position_.x - before.x, 0, position_.z - before.z} / delta : Vec3{};

  t.SetPosition({position_.x, now.y, position_.z});
  written_ = t.position();
  if (updateRotation && velocity_.SqrLength() > 1e-6f && delta > 0) {
    const float want = std::atan2(velocity_.x, velocity_.z) * kRad2Deg;
    const float turn = std::remainder(want - YawOf(t.rotation()), 360.0f);
    const float maxTurn = angularSpeed * delta;
    const float step = std::fabs(turn) <= maxTurn ? turn : (turn > 0 ? maxTurn : -maxTurn);
    if (std::fabs(step) > 1e-4f) t.SetRotation(Quat::AngleAxis(step, Vec3::Up()) * t.rotation());
  }
  UpdateRemaining();
}

}  // namespace engine
