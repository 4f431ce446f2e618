#include "platform/world/nav_agent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/world/navigation_world.h"
#include "platform/world/rigid_body.h"

namespace engine {
namespace {
// A path is searched over this many polygons at most; a longer one is
// followed in parts, each planned as the agent nears the end of the last.
constexpr int kMaxPlan = 4096;
// What the crowd's path corridor holds (DetourCrowd's own limit is 256).
constexpr int kMaxCorridor = 255;
constexpr int kPlanAhead = 16;  // polygons left in the corridor when the next part is planned
constexpr int kMaxCorners = 8;
constexpr float kWarpReach = 1.0f;
constexpr float kFollowLimit = 1.0f;  // farther external moves re-place the agent
constexpr float kDestinationReach = 1.0f;
constexpr float kMaxAgentRadius = 2.0f;
constexpr float kCrowdMargin = 1.3f;
constexpr float kSmallestPush = 0.01f;

float Flat(Vec3 a, Vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

float YawOf(Quat q) {
  Vec3 f = q * Vec3::Forward();
  if (std::fabs(f.x) < 1e-9f && std::fabs(f.z) < 1e-9f) return 0;
  return std::atan2(f.x, f.z) * kRad2Deg;
}

Vec3 V(const float* p) { return {p[0], p[1], p[2]}; }

bool Nearest(const NavMesh& mesh, Vec3 at, const float* ext, const dtQueryFilter& filter, dtPolyRef& ref,
             float* point) {
  const float c[3] = {at.x, at.y, at.z};
  ref = 0;
  return dtStatusSucceed(mesh.query()->findNearestPoly(c, ext, &filter, &ref, point)) && ref != 0 &&
         Flat(V(point), at) <= ext[0];
}

// Scratch for path searches, shared by every agent (one frame thread).
std::vector<dtPolyRef>& PathScratch(int which) {
  static std::vector<dtPolyRef> scratch[2] = {std::vector<dtPolyRef>(kMaxPlan), std::vector<dtPolyRef>(kMaxPlan)};
  return scratch[which];
}
}  // namespace

NavAgent::NavAgent(const NavAgent& other)
    : Component(other),
      speed(other.speed),
      stoppingDistance(other.stoppingDistance),
      angularSpeed(other.angularSpeed),
      acceleration(other.acceleration),
      radius(other.radius),
      pushDrag(other.pushDrag),
      updateRotation(other.updateRotation),
      isStopped(other.isStopped),
      pushedWhenStopped(other.pushedWhenStopped),
      avoidsOthers(other.avoidsOthers) {}

NavAgent::~NavAgent() {
  if (world_) world_->RemoveAgent(*this);
}

void NavAgent::OnEnable() {
  if (NavigationWorld* world = NavigationWorld::Current(); world && world_ == nullptr) world->AddAgent(*this);
}

void NavAgent::OnDisable() {
  if (world_) world_->RemoveAgent(*this);
}

dtCrowdAgentParams NavAgent::CrowdParams() const {
  dtCrowdAgentParams p{};
  // The crowd keeps a margin beyond the radius: the agents behind press on
  // towards a point the front ones stand at, and the margin is what their
  // pressing eats into before colliders touch.
  p.radius = (std::isfinite(radius) ? std::clamp(radius, 0.05f, kMaxAgentRadius) : 0.5f) * kCrowdMargin;
  p.height = world_ ? world_->settings().agentHeight : 2.0f;
  p.maxAcceleration = std::isfinite(acceleration) && acceleration > 0 ? acceleration : 60.0f;
  p.maxSpeed = crowdSpeed_;
  p.collisionQueryRange = p.radius * 4;
  p.pathOptimizationRange = p.radius * 30;
  p.separationWeight = 2;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION;
  if (!avoidsOthers) {
    // The crowd looks for an agent's neighbours within its own query range:
    // with none, nobody pushes it and it steers round nobody, while the
    // others still find it in theirs and step aside.
    p.collisionQueryRange = 0;
    p.separationWeight = 0;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;
  }
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  return p;
}

void NavAgent::Leave() {
  if (crowdIndex_ >= 0 && world_ && world_->crowd_) world_->crowd_->removeAgent(crowdIndex_);
  crowdIndex_ = -1;
  leftStill_ = false;
  paramsKnown_ = false;
  onMesh_ = false;
  ForgetPath();
  velocityOverride_ = false;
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
  Leave();
  crowdSpeed_ = 0;
  const float pos[3] = {point.x, point.y, point.z};
  crowdIndex_ = world_->AddToCrowd(pos, *this);
  if (crowdIndex_ < 0) return false;
  const dtCrowdAgent* ag = world_->crowd_->getAgent(crowdIndex_);
  if (ag->state != DT_CROWDAGENT_STATE_WALKING) {
    Leave();
    return false;
  }
  position_ = V(ag->npos);
  onMesh_ = true;
  Transform& t = transform();
  const Vec3 now = t.position();
  t.SetPosition({position_.x, std::isfinite(now.y) ? now.y : 0.0f, position_.z});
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
  velocity_ = {};
  return true;
}

void NavAgent::ForgetPath() {
  hasPath_ = false;
  morePath_ = false;
  remaining_ = 0;
  remainingStale_ = false;
}

void NavAgent::ResetPath() {
  ForgetPath();
  if (onMesh_) world_->crowd_->resetMoveTarget(crowdIndex_);
}

bool NavAgent::SetDestination(Vec3 target) {
  // Game code asks again every frame: each of these is said once per object.
  if (!target.IsFinite()) {
    gameObject().WarnOnce("nav.destination.nonfinite",
                          [&] { return "navigation: '" + name() + "' was given a non-finite destination"; });
    return false;
  }
  if (world_ == nullptr || !onMesh_) {
    gameObject().WarnOnce("nav.destination.offmesh", [&] {
      return "navigation: '" + name() + "' can only take a destination while it is on and on the mesh";
    });
    return false;
  }
  dtPolyRef ref = 0;
  float point[3];
  if (!GoalOnMesh(target, ref, point)) {
    gameObject().WarnOnce("nav.destination.unreachable",
                          [&] { return "navigation: destination of '" + name() + "' is off the mesh"; });
    return false;
  }
  // The point just found is where the path ends: it is not sought again.
  return Plan(target, ref, point);
}

static_assert(std::is_same_v<dtPolyRef, uint32_t>);

bool NavAgent::GoalOnMesh(Vec3 goal, uint32_t& ref, float* point) const {
  const NavMesh& mesh = world_->mesh();
  const NavMeshSettings& s = world_->settings();
  const float h = s.agentRadius + kDestinationReach;
  const float ext[3] = {h, s.agentHeight, h};
  // The same point on the same mesh has the same answer: asked again, it is
  // not sought again.
  const uint32_t bits[3] = {std::bit_cast<uint32_t>(goal.x), std::bit_cast<uint32_t>(goal.y),
                            std::bit_cast<uint32_t>(goal.z)};
  const uint32_t reach[2] = {std::bit_cast<uint32_t>(h), std::bit_cast<uint32_t>(s.agentHeight)};
  const uint32_t mix = bits[0] * 0x9E3779B1u ^ bits[1] * 0x85EBCA77u ^ bits[2] * 0xC2B2AE3Du;
  NavigationWorld::GoalAnswer& kept = world_->goalAnswers_[(mix >> 16) % NavigationWorld::kGoalAnswers];
  if (kept.version == mesh.version() && std::equal(bits, bits + 3, kept.goal) &&
      std::equal(reach, reach + 2, kept.reach)) {
    ref = kept.ref;
    std::copy(kept.point, kept.point + 3, point);
    return kept.found;
  }
  const bool found =
      Nearest(mesh, goal, ext, mesh.filter(), ref, point) || Nearest(mesh, goal, ext, mesh.anyWayFilter(), ref, point);
  kept.version = mesh.version();
  std::copy(bits, bits + 3, kept.goal);
  std::copy(reach, reach + 2, kept.reach);
  kept.found = found;
  kept.ref = found ? ref : 0;
  if (found) std::copy(point, point + 3, kept.point);
  return found;
}

bool NavAgent::Plan(Vec3 goal) {
  dtPolyRef endRef = 0;
  float end[3];
  if (!GoalOnMesh(goal, endRef, end)) {
    ResetPath();
    goal_ = goal;
    return false;
  }
  return Plan(goal, endRef, end);
}

bool NavAgent::Plan(Vec3 goal, uint32_t endRef, float* end) {
  ResetPath();
  goal_ = goal;
  const NavMesh& mesh = world_->mesh();
  dtNavMeshQuery* q = mesh.query();
  dtCrowdAgent* ag = world_->crowd_->getEditableAgent(crowdIndex_);
  const dtPolyRef startRef = ag->corridor.getFirstPoly();
  std::vector<dtPolyRef>& path = PathScratch(0);
  int count = 0;
  const dtStatus status = mesh.FindPath(startRef, endRef, ag->npos, end, mesh.filter(), path.data(), &count, kMaxPlan);
  if (count == 0) return false;
  const bool reached = path[static_cast<size_t>(count - 1)] == endRef;
  const bool longer = !reached && (dtStatusDetail(status, DT_OUT_OF_NODES) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL));
  if (!reached && !longer) {
    // No open way. Joined through a blocked barrier: walk as near as the
    // open ways go. Not joined at all (another place, an island): no path.
    std::vector<dtPolyRef>& any = PathScratch(1);
    int anyCount = 0;
    const dtStatus st =
        mesh.FindPath(startRef, endRef, ag->npos, end, mesh.anyWayFilter(), any.data(), &anyCount, kMaxPlan);
    const bool joined = anyCount > 0 && (any[static_cast<size_t>(anyCount - 1)] == endRef ||
                                         dtStatusDetail(st, DT_OUT_OF_NODES) || dtStatusDetail(st, DT_BUFFER_TOO_SMALL));
    if (!joined) return false;
    float closest[3];
    if (dtStatusSucceed(q->closestPointOnPoly(path[static_cast<size_t>(count - 1)], end, closest, nullptr))) {
      dtVcopy(end, closest);
    }
  }
  destination_ = V(end);
  const int n = std::min(count, kMaxCorridor);
  morePath_ = longer || n < count;
  float windowEnd[3];
  dtVcopy(windowEnd, end);
  if (morePath_) q->closestPointOnPoly(path[static_cast<size_t>(n - 1)], end, windowEnd, nullptr);
  ag->corridor.setCorridor(windowEnd, path.data(), n);
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  ag->targetRef = path[static_cast<size_t>(n - 1)];
  dtVcopy(ag->targetPos, windowEnd);
  ag->targetReplan = false;
  ag->targetReplanTime = 0;
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->partial = !reached;
  hasPath_ = true;
  PathChanged();
  return true;
}

void NavAgent::SetVelocity(Vec3 velocity) {
  if (!velocity.IsFinite()) {
    log::Warning("navigation: non-finite velocity for '" + name() + "' refused");
    return;
  }
  override_ = {velocity.x, 0, velocity.z};
  velocity_ = override_;
  velocityOverride_ = true;
}

float NavAgent::remainingDistance() const {
  if (remainingStale_) MeasureRemaining();
  return remaining_;
}

void NavAgent::MeasureRemaining() const {
  remainingStale_ = false;
  if (!hasPath_ || !onMesh_) {
    remaining_ = 0;
    return;
  }
  const NavMesh& mesh = world_->mesh();
  dtCrowdAgent* ag = world_->crowd_->getEditableAgent(crowdIndex_);
  float corners[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef polys[kMaxCorners];
  const int n = ag->corridor.findCorners(corners, flags, polys, kMaxCorners, mesh.query(), &mesh.filter());
  float sum = 0;
  Vec3 from = position_;
  for (int i = 0; i < n; ++i) {
    const Vec3 c = V(&corners[i * 3]);
    sum += Flat(from, c);
    from = c;
  }
  // Past the corners seen: straight on to where the path ends.
  if (n == 0 || (flags[n - 1] & DT_STRAIGHTPATH_END) == 0 || morePath_) sum += Flat(from, destination_);
  remaining_ = sum;
}

bool NavAgent::SurelyFartherThan(float limit) const {
  if (!hasPath_ || !onMesh_) return false;
  // The path runs from here to the destination, or to the end of the
  // crowd's corridor when that is where the corners end: it is no shorter
  // than the straight line to the nearer of the two. The margin covers the
  // rounding of a sum of up to nine pieces.
  const dtCrowdAgent* ag = world_->crowd_->getAgent(crowdIndex_);
  const float line = std::min(Flat(position_, destination_), Flat(position_, V(ag->corridor.getTarget())));
  return line * 0.9999f - 1e-3f > limit;
}

void NavAgent::MoveOnMesh(Vec3 goal) {
  dtCrowdAgent* ag = world_->crowd_->getEditableAgent(crowdIndex_);
  const NavMesh& mesh = world_->mesh();
  const float to[3] = {goal.x, position_.y, goal.z};
  ag->corridor.movePosition(to, mesh.query(), &mesh.filter());
  dtVcopy(ag->npos, ag->corridor.getPos());
  position_ = V(ag->npos);
}

// Components are only ever added after the others, so the first rigid body
// of the object stays the first while it lives.
RigidBody* NavAgent::Body() {
  RigidBody* rb = body_.get();
  if (rb == nullptr || rb->destroyPending()) {
    rb = gameObject().GetComponent<RigidBody>();
    body_ = rb;
  }
  return rb;
}

void NavAgent::BeforeCrowd(float delta) {
  finalStep_ = false;
  if (!onMesh_ || world_ == nullptr || !world_->mesh().built()) return;
  Transform& t = transform();
  Vec3 now = t.position();
  if (!now.IsFinite()) {
    log::Warning("navigation: '" + name() + "' was moved to a non-finite position; it stays on the mesh");
    now = written_;
  }
  // Moved by physics or code since the last frame: follow on the mesh.
  const bool moved = now.x != written_.x || now.z != written_.z;
  if (moved) {
    if (Flat(now, position_) <= kFollowLimit) {
      MoveOnMesh(now);
    } else {
      const bool hadPath = hasPath_;
      if (!Snap(now, kWarpReach)) {
        Leave();
        return;
      }
      if (hadPath) Plan(goal_);
    }
  }
  // Read only now: placing the agent anew may have grown the crowd.
  dtCrowd* crowd = world_->crowd_;
  if (hasPath_ && morePath_ && crowd->getAgent(crowdIndex_)->corridor.getPathCount() < kPlanAhead) Plan(goal_);
  if (moved) PathChanged();
  bool walking = hasPath_ && !isStopped && speed > 0 && delta > 0 && !velocityOverride_;
  // The last bit is walked here, to stop exactly at the stopping distance.
  // Far from the end the straight line tells as much: the path is not
  // measured for an agent in mid-walk.
  const float step = speed * delta;
  if (walking && !SurelyFartherThan(stoppingDistance + step)) {
    const float left = remainingDistance();
    walking = left > stoppingDistance;
    finalStep_ = walking && left - stoppingDistance <= step;
  }
  crowdSpeed_ = walking && !finalStep_ ? speed : 0;
  dtCrowdAgent* ag = crowd->getEditableAgent(crowdIndex_);
  // The crowd's parameters are made again only when what they are made of
  // changed since the crowd last had them.
  const ParamsMadeOf of{radius, acceleration, crowdSpeed_, world_->settings().agentHeight, avoidsOthers};
  if (!paramsKnown_ || !(of == paramsOf_)) {
    const dtCrowdAgentParams want = CrowdParams();
    if (want.maxSpeed != ag->params.maxSpeed || want.maxAcceleration != ag->params.maxAcceleration ||
        want.radius != ag->params.radius || want.height != ag->params.height ||
        want.collisionQueryRange != ag->params.collisionQueryRange) {
      crowd->updateAgentParameters(crowdIndex_, &want);
    }
    paramsOf_ = of;
    paramsKnown_ = true;
  }
  if (crowdSpeed_ == 0) dtVset(ag->vel, 0, 0, 0);  // standing agents stop at once
  // The crowd still puts an agent it leaves out in its neighbour grid, where
  // the others find it, but neither steers, pushes nor moves it.
  const bool still = isStopped && !pushedWhenStopped && crowdSpeed_ == 0;
  if (still && !leftStill_ && ag->state == DT_CROWDAGENT_STATE_WALKING) {
    ag->state = DT_CROWDAGENT_STATE_INVALID;
    leftStill_ = true;
  } else if (!still && leftStill_) {
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    leftStill_ = false;
  }
  before_ = position_;
}

void NavAgent::AfterCrowd(float delta) {
  if (!onMesh_ || world_ == nullptr || !world_->mesh().built()) {
    velocity_ = {};
    velocityOverride_ = false;
    return;
  }
  dtCrowdAgent* ag = world_->crowd_->getEditableAgent(crowdIndex_);
  position_ = V(ag->npos);
  Vec3 facing{ag->vel[0], 0, ag->vel[2]};
  if (velocityOverride_) {
    MoveOnMesh(position_ + override_ * delta);
    facing = override_;
  } else if (finalStep_) {
    const NavMesh& mesh = world_->mesh();
    float left = remaining_ - stoppingDistance + 1e-3f;  // a hair past, so rounding never leaves it outside
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int n = ag->corridor.findCorners(corners, flags, polys, kMaxCorners, mesh.query(), &mesh.filter());
    Vec3 at = position_;
    for (int i = 0; i < n && left > 0; ++i) {
      const Vec3 c = V(&corners[i * 3]);
      const float d = Flat(at, c);
      if (d > left) {
        at = at + (c - at) * (left / d);
        left = 0;
      } else {
        at = c;
        left -= d;
      }
    }
    facing = at - position_;
    MoveOnMesh(at);
  }
  velocityOverride_ = false;
  finalStep_ = false;
  velocity_ = delta > 0 ? Vec3{position_.x - before_.x, 0, position_.z - before_.z} / delta : Vec3{};

  // The turn is worked out first and both are written before the object's
  // pose is read back, which is then worked out once.
  Transform& t = transform();
  const Vec3 now = t.position();
  const Quat turned = t.rotation();
  facing.y = 0;
  bool turns = false;
  Quat next;
  if (updateRotation && facing.SqrLength() > 1e-6f && delta > 0) {
    if (std::memcmp(&turned, &yawOf_, sizeof turned) != 0) {  // the same bits, the same yaw
      yawOf_ = turned;
      yaw_ = YawOf(turned);
    }
    const float want = std::atan2(facing.x, facing.z) * kRad2Deg;
    const float turn = std::remainder(want - yaw_, 360.0f);
    const float maxTurn = angularSpeed * delta;
    const float step = std::fabs(turn) <= maxTurn ? turn : (turn > 0 ? maxTurn : -maxTurn);
    if (std::fabs(step) > 1e-4f) {
      next = Quat::AngleAxis(step, Vec3::Up()) * turned;
      turns = true;
    }
  }
  t.SetPosition({position_.x, std::isfinite(now.y) ? now.y : 0.0f, position_.z});
  if (turns) t.SetRotation(next);
  written_ = t.position();
  PathChanged();

  // A push given to the body dies away.
  if (pushDrag > 0 && delta > 0) {
    RigidBody* rb = Body();
    if (rb && rb->isActiveAndEnabled() && !rb->isKinematic()) {
      Vec3 v = rb->velocity();
      if (v.SqrLength() > 0) {
        v = v * std::exp(-pushDrag * delta);
        rb->SetVelocity(v.SqrLength() < kSmallestPush * kSmallestPush ? Vec3{} : v);
      }
    }
  }
}

}  // namespace engine
