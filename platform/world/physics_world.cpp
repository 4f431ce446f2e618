#include "platform/world/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/runtime/game_object.h"
#include "platform/runtime/guard.h"
#include "platform/runtime/log.h"
#include "platform/world/box2d_units.h"
#include "platform/world/camera.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "platform/world/rigid_body.h"

namespace engine {
namespace {

PhysicsWorld* g_current = nullptr;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Travel per Box2D step (in its lengths): 1.5 units, below Box2D's cap with
// room for contact pushes; a fast trigger shot moves no farther between the
// looks at what it overlaps.
constexpr float kStepReach = 1.5f * box2d_units::kBoxPerUnit;
static_assert(kStepReach <= 0.75f * b2_maxTranslation);
constexpr int kMaxSubsteps = 16;

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
RigidBody* RigidBodyOf(b2Body* b) { return reinterpret_cast<RigidBody*>(b->GetUserData().pointer); }

uint64_t PairKey(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

// Turn about +y in degrees, from the forward axis.
float YawOf(Quat q) {
  Vec3 f = q * Vec3::Forward();
  if (std::fabs(f.x) < 1e-9f && std::fabs(f.z) < 1e-9f) return 0;
  return std::atan2(f.x, f.z) * kRad2Deg;
}

using box2d_units::kBoxPerUnit;
using box2d_units::ToBox;
Vec3 ToVec3(b2Vec2 v, float y = 0) { return box2d_units::ToWorld(v, y); }

// Whether `box` lies wholly inside the convex polygon `shape` placed at
// `xf`: then whatever shape the box bounds overlaps the polygon. A room's
// volume holds most of its occupants so, and four point tests cost a tenth
// of the exact overlap test.
bool InsidePolygon(const b2Shape& shape, const b2Transform& xf, const b2AABB& box) {
  if (shape.GetType() != b2Shape::e_polygon) return false;
  if (xf.q.c == 1 && xf.q.s == 0) {
    // An unturned body (a static volume's own, at the origin): a corner's
    // place in the shape is the corner less the body's place, and a side
    // along an axis is decided by one comparison, the one the point test
    // makes for the corner farthest out along the side's normal.
    const b2PolygonShape& polygon = static_cast<const b2PolygonShape&>(shape);
    const float left = box.lowerBound.x - xf.p.x, right = box.upperBound.x - xf.p.x;
    const float bottom = box.lowerBound.y - xf.p.y, top = box.upperBound.y - xf.p.y;
    bool sidesAlongAxes = true;
    for (int i = 0; i < polygon.m_count; ++i) {
      const b2Vec2 n = polygon.m_normals[i], v = polygon.m_vertices[i];
      if (n.y == 0 && n.x == 1) {
        if (right > v.x) return false;
      } else if (n.y == 0 && n.x == -1) {
        if (left < v.x) return false;
      } else if (n.x == 0 && n.y == 1) {
        if (top > v.y) return false;
      } else if (n.x == 0 && n.y == -1) {
        if (bottom < v.y) return false;
      } else {
        sidesAlongAxes = false;
      }
    }
    if (sidesAlongAxes) return true;
  }
  const b2Vec2 corners[4] = {box.lowerBound, {box.upperBound.x, box.lowerBound.y}, box.upperBound,
                             {box.lowerBound.x, box.upperBound.y}};
  for (const b2Vec2& corner : corners) {
    if (!shape.TestPoint(xf, corner)) return false;
  }
  return true;
}

// The sides of a polygon on an unturned body when they all lie along the
// axes (a room's volume): InsidePolygon's comparisons, with the sides looked
// up once for a volume and a part of the step instead of once per occupant
// (the room's volume holds every body in the room).
struct AxisSides {
  const b2Fixture* of = nullptr;  // the fixture they were found for
  bool valid = false;
  float left = 0, right = 0, bottom = 0, top = 0;
  b2Vec2 at{0, 0};  // the body's place

  void Find(const b2Fixture* fixture, const b2Transform& xf) {
    of = fixture;
    valid = false;
    const b2Shape& shape = *fixture->GetShape();
    if (shape.GetType() != b2Shape::e_polygon || xf.q.c != 1 || xf.q.s != 0) return;
    const b2PolygonShape& polygon = static_cast<const b2PolygonShape&>(shape);
    int found = 0;
    for (int i = 0; i < polygon.m_count; ++i) {
      const b2Vec2 n = polygon.m_normals[i], v = polygon.m_vertices[i];
      if (n.y == 0 && n.x == 1) {
        right = v.x;
      } else if (n.y == 0 && n.x == -1) {
        left = v.x;
      } else if (n.x == 0 && n.y == 1) {
        top = v.y;
      } else if (n.x == 0 && n.y == -1) {
        bottom = v.y;
      } else {
        return;
      }
      ++found;
    }
    // A convex polygon has at most one side each way: four found are all.
    valid = found == 4;
    at = xf.p;
  }
  // InsidePolygon(*of->GetShape(), xf, box), xf being what they were found with.
  bool Inside(const b2Transform& xf, const b2AABB& box) const {
    if (!valid) return InsidePolygon(*of->GetShape(), xf, box);
    return !(box.upperBound.x - at.x > right) && !(box.lowerBound.x - at.x < left) &&
           !(box.upperBound.y - at.y > top) && !(box.lowerBound.y - at.y < bottom);
  }
};

// Half the thickness of a solid shape: the least distance from its centre
// to its outline (a circle's radius, a box's smaller half side).
float InnerRadius(const b2Shape& shape) {
  if (shape.GetType() == b2Shape::e_circle) return shape.m_radius;
  if (shape.GetType() != b2Shape::e_polygon) return 0;
  const b2PolygonShape& polygon = static_cast<const b2PolygonShape&>(shape);
  float inner = b2_maxFloat;
  for (int i = 0; i < polygon.m_count; ++i) {
    inner = std::min(inner, b2Dot(polygon.m_normals[i], polygon.m_vertices[i] - polygon.m_centroid));
  }
  return inner + polygon.m_radius;
}

// How far from the body's origin the shape reaches.
float OuterReach(const b2Shape& shape) {
  if (shape.GetType() == b2Shape::e_circle) {
    return static_cast<const b2CircleShape&>(shape).m_p.Length() + shape.m_radius;
  }
  if (shape.GetType() != b2Shape::e_polygon) return 0;
  const b2PolygonShape& polygon = static_cast<const b2PolygonShape&>(shape);
  float outer = 0;
  for (int i = 0; i < polygon.m_count; ++i) outer = std::max(outer, polygon.m_vertices[i].Length());
  return outer + polygon.m_radius;
}

bool SameRotation(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Places `body` where its object is, when code moved or turned the object.
// The body's angle is worked out again only when the object's turn is not the
// one it was last placed with (`placed`, `placedAngle`).
void PlaceBody(Transform& t, b2Body* body, Vec3& synced, Quat& syncedRotation, Quat& placed, float& placedAngle,
               bool force = false) {
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  if (!force && p.x == synced.x && p.z == synced.z && SameRotation(q, syncedRotation)) return;
  if (!p.IsFinite()) {
    log::Warning("physics: '" + t.gameObject().name() + "' was moved to a non-finite position; it stays where it was");
    const Vec3 bp = ToVec3(body->GetPosition());
    t.SetPosition({bp.x, std::isfinite(p.y) ? p.y : synced.y, bp.z});
    synced = t.position();
    syncedRotation = t.rotation();
    return;
  }
  if (std::memcmp(&q, &placed, sizeof q) != 0) {  // the same bits, the same angle
    placed = q;
    placedAngle = -YawOf(q) * kDeg2Rad;
  }
  body->SetTransform(ToBox(p.x, p.z), placedAngle);
  synced = p;
  syncedRotation = q;
}

// Switched off, or marked for destruction with its object or an ancestor.
bool Leaving(const Collider& c) {
  if (!c.isActiveAndEnabled() || c.destroyPending()) return true;
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    if (t->gameObject().destroyPending()) return true;
  }
  return false;
}

}  // namespace

// The contact hooks some component of the collider's object overrides;
// looked up again only when the object's components change.
uint16_t PhysicsWorld::ContactHooks(Collider& c) {
  const GameObject& o = c.gameObject();
  if (c.hooksVersion_ != o.componentsVersion()) {
    constexpr uint16_t kContactHooks = kHookCollisionEnter | kHookCollisionStay | kHookCollisionExit |
                                       kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit;
    c.hooksVersion_ = o.componentsVersion();
    c.contactHooks_ = 0;
    for (const auto& component : o.components()) c.contactHooks_ |= component->hookMask() & kContactHooks;
  }
  return c.contactHooks_;
}

bool PhysicsWorld::ListensForStay(Collider& c, bool trigger) {
  return (ContactHooks(c) & (trigger ? kHookTriggerStay : kHookCollisionStay)) != 0;
}

namespace {

// Lists with constant-time removal: each member knows its place in the list.
template <class T>
void PutIn(std::vector<T*>& list, T& item, int T::*slot) {
  item.*slot = static_cast<int>(list.size());
  list.push_back(&item);
}
template <class T>
void TakeOut(std::vector<T*>& list, T& item, int T::*slot) {
  int& at = item.*slot;
  if (at < 0) return;
  const size_t i = static_cast<size_t>(at);
  list[i] = list.back();
  list[i]->*slot = at;
  list.pop_back();
  at = -1;
}

// A broad-phase query's answer: every fixture whose fattened box overlaps.
struct CollectFixtures : b2QueryCallback {
  std::vector<b2Fixture*>* found = nullptr;
  bool ReportFixture(b2Fixture* f) override {
    found->push_back(f);
    return true;
  }
};

}  // namespace

// A static trigger (a room's volume, a station) makes no Box2D contacts:
// StaticTriggers finds what overlaps it. Its fixture stays in the broad
// phase for the queries, and every other pair is found in the same order.
bool OwnTrigger(const b2Fixture* f) { return f->IsSensor() && f->GetBody()->GetType() == b2_staticBody; }

// Pairs touch when their layers do in the matrix.
class PhysicsWorld::Filter : public b2ContactFilter {
 public:
  explicit Filter(const LayerMatrix& layers) : layers_(layers) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (OwnTrigger(a) || OwnTrigger(b)) return false;
    return layers_.Touches(ColliderOf(a)->layer_, ColliderOf(b)->layer_);
  }

 private:
  const LayerMatrix& layers_;
};

struct PhysicsWorld::Partner {
  b2AABB box;  // its proxy's box: the shape where it stands, swept over the last step
  b2Fixture* fixture;
};

struct PhysicsWorld::Event {
  Ref<Collider> a;
  Ref<Collider> b;
  Hook hook;
  bool trigger;
  Vec3 point;
  Vec3 normal;       // from b towards a
  Vec3 relVelocity;  // b's velocity minus a's
  size_t pair;       // Enter: its pair in pairs_
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(&engine), world_(std::make_unique<b2World>(b2Vec2(0, 0))), filter_(std::make_unique<Filter>(layers_)) {
  world_->SetContactFilter(filter_.get());
  appliedLayers_ = layers_.version();
  previous_ = g_current;
  g_current = this;
  engine.AddSystem(this);
  // Pick up what is already enabled: bodies first, so colliders hang on them.
  for (RigidBody* rb : engine.FindObjectsOfType<RigidBody>()) {
    if (rb->isActiveAndEnabled() && rb->world_ == nullptr) AddBody(*rb);
  }
  for (Collider* c : engine.FindObjectsOfType<Collider>()) {
    if (c->isActiveAndEnabled() && c->world_ == nullptr) AddCollider(*c);
  }
}

PhysicsWorld::~PhysicsWorld() {
  auto forget = [](Collider& c) {
    c.world_ = nullptr;
    c.static_ = false;
    c.body_ = nullptr;
    c.rigidBody_ = nullptr;
    c.fixtures_.clear();
    c.index_ = c.staticIndex_ = c.riderIndex_ = -1;
    c.pairCount_ = 0;
    c.parked_ = false;
    c.queried_ = false;
    c.shelf_ = nullptr;
    c.queryIndex_ = -1;
  };
  // Parked ones too: every fixture and body of the Box2D world.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) forget(*ColliderOf(f));
    if (RigidBody* rb = RigidBodyOf(b)) {
      // Riders with no shape (on a layer that touches nothing) too, parked
      // ones among them.
      for (Collider* c : rb->riders_) forget(*c);
      rb->velocity_ = ToVec3(b->GetLinearVelocity());
      rb->world_ = nullptr;
      rb->body_ = nullptr;
      rb->index_ = -1;
      rb->parked_ = false;
      rb->riders_.clear();
    }
  }
  for (Collider* c : colliders_) forget(*c);  // those without a valid shape
  if (Engine::HasCurrent() && &Engine::Current() == engine_) engine_->RemoveSystem(this);
  if (g_current == this) g_current = previous_;
}

PhysicsWorld* PhysicsWorld::Current() { return g_current; }

// ---------------------------------------------------------------- colliders

void PhysicsWorld::Activate(Collider& c) {
  PutIn(colliders_, c, &Collider::index_);
  if (c.static_) {
    PutIn(statics_, c, &Collider::staticIndex_);
    staticsChanged_ = true;
  }
}

void PhysicsWorld::Deactivate(Collider& c) {
  TakeOut(colliders_, c, &Collider::index_);
  if (c.staticIndex_ >= 0) {
    TakeOut(statics_, c, &Collider::staticIndex_);
    staticsChanged_ = true;
  }
}

RigidBody* PhysicsWorld::RideTarget(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    RigidBody* rb = t->gameObject().GetComponent<RigidBody>();
    if (rb == nullptr || rb->world_ != this || rb->body_ == nullptr) continue;
    // A parked body whose object is back on is about to be back on itself.
    if (!rb->parked_ || (rb->enabled() && rb->gameObject().activeInHierarchy())) return rb;
  }
  return nullptr;
}

void PhysicsWorld::AddCollider(Collider& c) {
  c.layer_ = c.gameObject().layer();
  if (c.world_ == this && c.parked_) {
    // Back on (a pooled object): the fixtures are still there.
    c.parked_ = false;
    RigidBody* target = RideTarget(c);
    const bool same = target == c.rigidBody_;
    for (b2Fixture* f : c.fixtures_) f->Refilter();
    if (same) Refit(c);
    Activate(c);
    if (!same) {
      Unhang(c);
      Deactivate(c);
      Hang(c);
      Activate(c);
    }
    return;
  }
  c.world_ = this;
  c.id_ = nextId_++;
  c.pairCount_ = 0;
  Hang(c);
  Activate(c);
}

void PhysicsWorld::Hang(Collider& c) {
  if (RigidBody* rb = RideTarget(c)) {
    Ride(c, *rb);
  } else {
    MakeStatic(c);
  }
}

void PhysicsWorld::Ride(Collider& c, RigidBody& rb) {
  c.rigidBody_ = &rb;
  c.body_ = rb.body_;
  PutIn(rb.riders_, c, &Collider::riderIndex_);
  BuildFixtures(c);
  UpdateBodyType(rb);
}

void PhysicsWorld::MakeStatic(Collider& c) {
  Transform& t = c.transform();
  Vec3 p = t.position();
  if (!p.IsFinite()) {
    log::Warning("physics: collider on '" + c.name() + "' has a non-finite position; placed at the origin");
    p = {};
  }
  c.syncedRotation_ = t.rotation();
  c.syncedPosition_ = p;
  c.syncedChange_ = t.lastChange();
  c.static_ = true;
  // A static body of its own, at the origin with its shapes in world places
  // (as on one shared ground body, so every contact computes the same): a
  // body's contacts are one list that Box2D walks for each new pair, and one
  // body under every wall and room volume made that list as long as the room
  // is full.
  b2BodyDef def;
  def.type = b2_staticBody;
  c.body_ = world_->CreateBody(&def);
  c.rigidBody_ = nullptr;
  BuildFixtures(c);
}

void PhysicsWorld::Unhang(Collider& c) {
  if (c.static_) {
    DestroyFixtures(c);
    world_->DestroyBody(c.body_);
    c.static_ = false;
  } else if (RigidBody* rb = c.rigidBody_) {
    DestroyFixtures(c);
    TakeOut(rb->riders_, c, &Collider::riderIndex_);
    if (rb->body_) UpdateBodyType(*rb);
  }
  c.riderIndex_ = -1;
  c.rigidBody_ = nullptr;
  c.body_ = nullptr;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  Deactivate(c);
  LeavePairs(c, true);
  if (c.world_ != this) return;  // a hook it sent took it away already
  RigidBody* rb = c.rigidBody_;
  // Switched off with its object (or the object carrying its rigid body):
  // the fixtures stay on the body, which is kept disabled.
  const bool withBody = rb ? !rb->gameObject().activeInHierarchy() : !c.gameObject().activeInHierarchy();
  if (withBody && rb) {
    c.parked_ = true;
    return;
  }
  Unhang(c);
  c.world_ = nullptr;
}

void PhysicsWorld::ForgetCollider(Collider& c) {
  if (c.index_ >= 0) {
    Deactivate(c);
    LeavePairs(c, false);
  }
  Unhang(c);
  c.parked_ = false;
  c.world_ = nullptr;
}

void PhysicsWorld::RebuildCollider(Collider& c) {
  if (c.parked_) {
    // Built anew when it is back on.
    Unhang(c);
    c.parked_ = false;
    c.world_ = nullptr;
    return;
  }
  BuildFixtures(c);
  if (c.rigidBody_) UpdateBodyType(*c.rigidBody_);
}

bool PhysicsWorld::Refit(Collider& c) {
  if (c.body_ == nullptr) return false;
  const bool idleChanged = c.idle_ != !layers_.TouchesAny(c.layer_);
  if (!idleChanged && (c.fixtures_.empty() || c.queried_ == WantsQuery(c))) return false;
  BuildFixtures(c);
  if (c.rigidBody_) UpdateBodyType(*c.rigidBody_);
  return true;
}

void PhysicsWorld::LeavePairs(Collider& c, bool sendExits) {
  if (c.pairCount_ == 0) return;
  // The exits wait on a stack of their own: a hook they reach may switch
  // off another collider, whose exits go above these.
  const size_t base = leaving_.size();
  int found = 0;
  for (Pair& p : pairs_) {
    if (found == c.pairCount_) break;
    if (p.dead || (p.a != &c && p.b != &c)) continue;
    ++found;
    p.dead = true;
    Collider* other = p.a == &c ? p.b : p.a;
    --other->pairCount_;
    if (sendExits) leaving_.push_back({Ref<Collider>(other), Ref<Collider>(&c), Hook::Exit, p.trigger, {}, {}, {}, 0});
  }
  c.pairCount_ = 0;
  for (size_t i = base; i < leaving_.size(); ++i) {
    const Event e = leaving_[i];
    if (e.a && e.b) Deliver(e, *e.a.get(), *e.b.get());
  }
  leaving_.resize(base);
}

void PhysicsWorld::DestroyFixtures(Collider& c) {
  if (c.shelf_) {
    world_->DestroyBody(c.shelf_);  // its fixtures with it
    c.shelf_ = nullptr;
    TakeOut(queried_, c, &Collider::queryIndex_);
  } else {
    for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  }
  c.fixtures_.clear();
  c.queried_ = false;
}

uint32_t PhysicsWorld::QueryLayers() {
  if (queryLayersVersion_ == layers_.version()) return queryLayers_;
  queryLayersVersion_ = layers_.version();
  queryLayers_ = 0;
  queryPartnerLayers_ = 0;
  for (int layer = 0; layer < LayerMatrix::kLayers; ++layer) {
    if (!layers_.TouchesAny(layer) || layers_.Touches(layer, layer)) continue;
    bool alone = true;
    for (int earlier = 0; earlier < layer && alone; ++earlier) {
      alone = ((queryLayers_ >> earlier) & 1u) == 0 || !layers_.Touches(layer, earlier);
    }
    if (!alone) continue;
    queryLayers_ |= 1u << layer;
    for (int other = 0; other < LayerMatrix::kLayers; ++other) {
      if (layers_.Touches(layer, other)) queryPartnerLayers_ |= 1u << other;
    }
  }
  return queryLayers_;
}

bool PhysicsWorld::WantsQuery(const Collider& c) {
  return c.trigger_ && !c.static_ && c.rigidBody_ != nullptr && !c.rigidBody_->kinematic_ &&
         ((QueryLayers() >> c.layer_) & 1u) != 0;
}

const b2Transform& PhysicsWorld::PlaceOf(const b2Fixture* f) {
  const Collider* c = ColliderOf(const_cast<b2Fixture*>(f));
  return c->shelf_ ? c->body_->GetTransform() : f->GetBody()->GetTransform();
}

void PhysicsWorld::BuildFixtures(Collider& c) {
  DestroyFixtures(c);
  c.riderLocalKnown_ = false;
  if (c.static_) staticsChanged_ = true;
  c.idle_ = !layers_.TouchesAny(c.layer_);
  const Transform& t = c.transform();
  const Vec3 scale = t.lossyScale();
  const float sx = std::fabs(scale.x), sz = std::fabs(scale.z);
  const float flat = std::max(sx, sz);

  auto finite = [](float v) { return std::isfinite(v); };
  bool valid = c.center_.IsFinite() && scale.IsFinite();
  switch (c.shape_) {
    case ColliderShape::Sphere: valid = valid && finite(c.radius_) && c.radius_ * flat > 0; break;
    case ColliderShape::Box: {
      auto sized = [&](Vec3 size, Vec3 center) {
        return size.IsFinite() && center.IsFinite() && size.x * sx > 0 && size.z * sz > 0;
      };
      valid = valid && sized(c.size_, c.center_);
      for (const ColliderBox& b : c.moreBoxes_) valid = valid && sized(b.size, b.center);
      break;
    }
    case ColliderShape::Capsule:
      valid = valid && finite(c.radius_) && finite(c.height_) && c.radius_ * flat > 0 && c.direction_ >= 0 &&
              c.direction_ <= 2;
      break;
  }
  if (!valid) {
    log::Warning("physics: collider on '" + c.name() + "' has no size in the ground plane; it takes no part in physics");
    return;
  }
  // On a layer that touches nothing it would only be found by every moving
  // shape near it, for the filter to turn each pair away.
  if (c.idle_) return;

  // Where the shape sits in its body: at the object's own origin for its own
  // body or its object's rigid body; for a body of an ancestor, at the
  // object's pose in that body.
  b2Vec2 origin(0, 0);
  float angle = 0;  // Box2D radians, relative to the body
  c.riderPosition_ = {};
  c.riderYaw_ = 0;
  if (c.static_) {
    const float yaw = YawOf(c.syncedRotation_);
    origin = ToBox(c.syncedPosition_.x, c.syncedPosition_.z);
    angle = -yaw * kDeg2Rad;
    c.riderPosition_ = c.syncedPosition_;
    c.riderYaw_ = yaw;
  } else if (c.rigidBody_ && &c.rigidBody_->gameObject() != &c.gameObject()) {
    const Transform& bt = c.rigidBody_->transform();
    const Vec3 d = t.position() - bt.position();
    const float bodyYaw = YawOf(bt.rotation());
    const float yaw = std::remainder(YawOf(t.rotation()) - bodyYaw, 360.0f);
    const b2Vec2 local = b2MulT(b2Rot(-bodyYaw * kDeg2Rad), b2Vec2(d.x, d.z));
    origin = ToBox(local.x, local.y);
    angle = -yaw * kDeg2Rad;
    c.riderPosition_ = {local.x, 0, local.y};
    c.riderYaw_ = yaw;
  }
  const b2Rot turn(angle);
  auto at = [&](b2Vec2 local) { return origin + b2Mul(turn, local); };
  const b2Vec2 offset = ToBox(c.center_.x * scale.x, c.center_.z * scale.z);

  b2FixtureDef def;
  def.density = 1.0f;
  def.friction = 0.0f;
  def.restitution = 0.0f;
  def.isSensor = c.trigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  b2Body* holder = c.body_;
  if (WantsQuery(c)) {
    b2BodyDef shelf;
    shelf.type = b2_staticBody;
    shelf.enabled = false;  // no proxies: out of the broad phase
    c.shelf_ = holder = world_->CreateBody(&shelf);
    c.queried_ = true;
    PutIn(queried_, c, &Collider::queryIndex_);
  }
  auto addCircle = [&](b2Vec2 local, float r) {
    b2CircleShape s;
    s.m_p = at(local);
    s.m_radius = ToBox(r);
    def.shape = &s;
    c.fixtures_.push_back(holder->CreateFixture(&def));
  };
  auto addBox = [&](b2Vec2 local, float hx, float hz) {
    b2PolygonShape s;
    s.SetAsBox(ToBox(hx), ToBox(hz), at(local), angle);
    // The skin Box2D keeps round a box, as thick in world units as at one
    // unit to its metre: where a body touches a wall stays where it was.
    s.m_radius = ToBox(b2_polygonRadius);
    def.shape = &s;
    c.fixtures_.push_back(holder->CreateFixture(&def));
  };

  switch (c.shape_) {
    case ColliderShape::Sphere: addCircle(offset, c.radius_ * flat); break;
    case ColliderShape::Box:
      addBox(offset, 0.5f * c.size_.x * sx, 0.5f * c.size_.z * sz);
      for (const ColliderBox& b : c.moreBoxes_) {
        addBox(ToBox(b.center.x * scale.x, b.center.z * scale.z), 0.5f * b.size.x * sx, 0.5f * b.size.z * sz);
      }
      break;
    case ColliderShape::Capsule: {
      if (c.direction_ == 1) {
        addCircle(offset, c.radius_ * flat);
        break;
      }
      // Lying down: two caps and the box between them.
      const bool alongX = c.direction_ == 0;
      const float r = c.radius_ * (alongX ? sz : sx);
      const float half = 0.5f * c.height_ * (alongX ? sx : sz) - r;
      if (r <= 0) {
        log::Warning("physics: collider on '" + c.name() + "' has no size in the ground plane; it takes no part in physics");
        return;
      }
      if (half <= 0) {
        addCircle(offset, r);
        break;
      }
      const b2Vec2 axis = alongX ? ToBox(half, 0) : ToBox(0, half);
      addCircle(offset + axis, r);
      addCircle(offset - axis, r);
      addBox(offset, alongX ? half : r, alongX ? r : half);
      break;
    }
  }
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::AddBody(RigidBody& rb) {
  Transform& t = rb.transform();
  if (rb.world_ == this && rb.parked_ && rb.body_) {
    // Back on (a pooled object): the same body, placed where its object is.
    rb.parked_ = false;
    PlaceBody(t, rb.body_, rb.syncedPosition_, rb.syncedRotation_, rb.placedRotation_, rb.placedAngle_, true);
    rb.body_->SetEnabled(true);
    PutIn(bodies_, rb, &RigidBody::index_);
    return;
  }
  rb.world_ = this;
  PutIn(bodies_, rb, &RigidBody::index_);
  Vec3 p = t.position();
  if (!p.IsFinite()) {
    log::Warning("physics: rigid body on '" + rb.name() + "' has a non-finite position; placed at the origin");
    p = {0, 0, 0};
    t.SetPosition(p);
  }
  b2BodyDef def;
  def.type = rb.kinematic_ ? b2_kinematicBody : b2_dynamicBody;
  def.position = ToBox(p.x, p.z);
  rb.syncedRotation_ = t.rotation();
  def.angle = -YawOf(rb.syncedRotation_) * kDeg2Rad;
  def.fixedRotation = rb.freezeRotation_;
  def.linearDamping = rb.kinematic_ ? 0.0f : rb.drag_;
  def.allowSleep = false;  // a moved static volume must still find a resting body
  def.linearVelocity = ToBox(rb.velocity_.x, rb.velocity_.z);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.syncedPosition_ = p;
  rb.sensorOnly_ = false;
  // Colliders below that took part until now move onto the body (their
  // pairs kept), when it is the nearest rigid body above them.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(true)) {
    if (c->world_ != this || c->parked_ || c->rigidBody_ == &rb || RideTarget(*c) != &rb) continue;
    Unhang(*c);
    Ride(*c, rb);
    TakeOut(statics_, *c, &Collider::staticIndex_);
    staticsChanged_ = true;
  }
  UpdateBodyType(rb);
}

void PhysicsWorld::RemoveBody(RigidBody& rb) {
  if (rb.body_ == nullptr) return;
  TakeOut(bodies_, rb, &RigidBody::index_);
  if (!rb.gameObject().activeInHierarchy()) {
    // Switched off with its object: kept, disabled, with its riders.
    rb.body_->SetEnabled(false);
    rb.parked_ = true;
    return;
  }
  ForgetBody(rb);
}

void PhysicsWorld::ForgetBody(RigidBody& rb) {
  if (rb.body_ == nullptr) return;
  TakeOut(bodies_, rb, &RigidBody::index_);
  rb.velocity_ = ToVec3(rb.body_->GetLinearVelocity());
  // The riders still on fall back to a body above or to static bodies of
  // their own, keeping their pairs; parked ones are built anew when back.
  std::vector<Collider*> riders;
  riders.swap(rb.riders_);
  for (Collider* c : riders) {
    if (c->shelf_) {
      DestroyFixtures(*c);
    } else {
      c->fixtures_.clear();  // go with the body
    }
    c->body_ = nullptr;
    c->rigidBody_ = nullptr;
    c->riderIndex_ = -1;
  }
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  rb.parked_ = false;
  rb.world_ = nullptr;
  for (Collider* c : riders) {
    if (c->parked_ || c->index_ < 0) {
      c->parked_ = false;
      c->world_ = nullptr;
      continue;
    }
    Hang(*c);
    if (c->static_) {
      PutIn(statics_, *c, &Collider::staticIndex_);
      staticsChanged_ = true;
    }
  }
}

void PhysicsWorld::UpdateBodyType(RigidBody& rb) {
  b2Body* body = rb.body_;
  bool sensorsOnly = !rb.riders_.empty();
  for (const Collider* c : rb.riders_) sensorsOnly = sensorsOnly && c->trigger_;
  const bool dynamic = !rb.kinematic_ || sensorsOnly;
  rb.sensorOnly_ = rb.kinematic_ && sensorsOnly;
  if (dynamic != (body->GetType() == b2_dynamicBody)) {
    const b2Vec2 v = body->GetLinearVelocity();
    body->SetType(dynamic ? b2_dynamicBody : b2_kinematicBody);
    body->SetLinearVelocity(v);
  }
  body->SetLinearDamping(rb.kinematic_ ? 0.0f : rb.drag_);
  // A body made kinematic or not again takes its triggers out of the
  // query or into it.
  for (Collider* c : rb.riders_) {
    if (!c->fixtures_.empty() && c->queried_ != WantsQuery(*c)) BuildFixtures(*c);
  }
  ApplyMass(rb);
}

void PhysicsWorld::ApplyMass(RigidBody& rb) {
  b2Body* body = rb.body_;
  if (body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData md;
  body->GetMassData(&md);
  // Shapes of triggers found by query weigh on the body as if they hung on
  // it, summed as Box2D sums a body's fixtures (the newest first: a trigger
  // is switched on after its body's own shapes were made), so the body
  // moves exactly as it did with them.
  bool shelved = false;
  for (const Collider* c : rb.riders_) shelved = shelved || c->shelf_ != nullptr;
  if (shelved) {
    float total = 0, turning = 0;
    b2Vec2 center(0, 0);
    auto add = [&](const b2Fixture* f) {
      if (f->GetDensity() == 0) return;
      b2MassData part;
      f->GetMassData(&part);
      total += part.mass;
      center += part.mass * part.center;
      turning += part.I;
    };
    for (auto c = rb.riders_.rbegin(); c != rb.riders_.rend(); ++c) {
      if ((*c)->shelf_ == nullptr) continue;
      for (auto f = (*c)->fixtures_.rbegin(); f != (*c)->fixtures_.rend(); ++f) add(*f);
    }
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) add(f);
    if (total > 0) center *= 1.0f / total;
    const float own = turning > 0 && !body->IsFixedRotation() ? turning - total * b2Dot(center, center) : 0.0f;
    md.mass = total;
    md.center = center;
    md.I = own + total * b2Dot(center, center);
  }
  const float mass = rb.mass_ > 0 && std::isfinite(rb.mass_) ? rb.mass_ : 1.0f;
  if (md.mass > 0) {
    md.I *= mass / md.mass;
  } else {
    md.I = mass * 0.5f * kBoxPerUnit * kBoxPerUnit;
  }
  md.mass = mass;
  body->SetMassData(&md);
}

// ---------------------------------------------------------------- step

void PhysicsWorld::OnPhysicsStep(float fixedDelta) {
  SyncIn();
  // Box2D caps how far a body may move in one of its steps (b2_maxTranslation)
  // and cuts the velocity of anything faster for good; a step is split so
  // that the fastest body stays under the cap.
  float fastest = 0;
  for (const RigidBody* rb : bodies_) fastest = std::max(fastest, rb->body_->GetLinearVelocity().LengthSquared());
  const float need = std::ceil(std::sqrt(fastest) * fixedDelta / kStepReach);  // may be infinite
  const int parts = need > 1 ? (need < kMaxSubsteps ? static_cast<int>(need) : kMaxSubsteps) : 1;
  // What touched after any of the parts counts for the whole step.
  touches_.clear();
  world_->SetContinuousPhysics(NeedsTimeOfImpact(fixedDelta / parts));
  for (int i = 0; i < parts; ++i) {
    StaticTriggers();
    QueriedTriggers();
    world_->Step(fixedDelta / parts, kVelocityIterations, kPositionIterations);
    CollectTouches(i + 1 == parts);
  }
  SyncOut();
  Contacts();
}

// Whether a body could pass through a shape in one Box2D step of `dt`. Box2D
// stops a body at its time of impact only with static and kinematic shapes
// (two moving bodies only push each other apart), and that costs a search of
// the whole contact list for every impact: in a crowd pressed against walls
// it grew with the square of the bodies. A circle or a box cannot pass
// through another shape while the two move less between them in one step
// than their two half thicknesses together (the contact then pushes it back
// out the side it came from), so below that (with a tenth to spare) the
// step runs without it.
bool PhysicsWorld::NeedsTimeOfImpact(float dt) {
  constexpr float kSpare = 0.9f;
  if (staticsChanged_) {
    staticsChanged_ = false;
    thinnestStatic_ = b2_maxFloat;
    for (const Collider* c : statics_) {
      if (c->trigger_) continue;
      for (const b2Fixture* f : c->fixtures_) thinnestStatic_ = std::min(thinnestStatic_, InnerRadius(*f->GetShape()));
    }
  }
  // What each moving solid travels in the step, and the thinnest solid of
  // each kind of body.
  float thinnestKinematic = b2_maxFloat, thinnestDynamic = b2_maxFloat;
  float kinematicTravel = 0, dynamicTravel = 0;
  for (const RigidBody* rb : bodies_) {
    const b2Body* body = rb->body_;
    const bool kinematic = body->GetType() == b2_kinematicBody;
    const float speed = body->GetLinearVelocity().Length();
    const float turn = std::fabs(body->GetAngularVelocity());
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      if (f->IsSensor()) continue;
      const b2Shape& shape = *f->GetShape();
      if (body->IsBullet() && (speed > 0 || turn > 0)) return true;  // against every body: not worked out here
      const float travel = (speed + turn * OuterReach(shape)) * dt;
      float& thinnest = kinematic ? thinnestKinematic : thinnestDynamic;
      float& fastest = kinematic ? kinematicTravel : dynamicTravel;
      thinnest = std::min(thinnest, InnerRadius(shape));
      fastest = std::max(fastest, travel);
    }
  }
  if (dynamicTravel == 0 && kinematicTravel == 0) return false;
  // A dynamic body against a static or kinematic shape, a kinematic one
  // against a dynamic body (the thinnest with the fastest, the worst pair).
  const float fixed = std::min(thinnestStatic_, thinnestKinematic);
  return dynamicTravel + kinematicTravel > kSpare * (thinnestDynamic + fixed);
}

void PhysicsWorld::SyncIn() {
  const bool matrixChanged = layers_.version() != appliedLayers_;
  appliedLayers_ = layers_.version();
  if (matrixChanged || GameObject::layerChanges() != appliedLayerChanges_) {
    appliedLayerChanges_ = GameObject::layerChanges();
    for (Collider* c : colliders_) {
      const int layer = c->gameObject().layer();
      if (layer != c->layer_ || matrixChanged) {
        c->layer_ = layer;
        if (!Refit(*c))
          for (b2Fixture* f : c->fixtures_) f->Refilter();
      }
    }
  }
  // Static colliders follow code moves of their objects.
  for (Collider* c : statics_) {
    const Transform& t = c->transform();
    const uint64_t change = t.lastChange();
    if (change == c->syncedChange_) continue;  // neither it nor an ancestor changed
    c->syncedChange_ = change;
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    if (p.x == c->syncedPosition_.x && p.z == c->syncedPosition_.z && SameRotation(q, c->syncedRotation_)) continue;
    if (!p.IsFinite()) {
      log::Warning("physics: '" + c->name() + "' was moved to a non-finite position; it stays where it was");
      c->transform().SetPosition(c->syncedPosition_);
      continue;
    }
    c->syncedPosition_ = p;
    c->syncedRotation_ = q;
    BuildFixtures(*c);
  }
  for (RigidBody* rb : bodies_) {
    PlaceBody(rb->transform(), rb->body_, rb->syncedPosition_, rb->syncedRotation_, rb->placedRotation_,
              rb->placedAngle_);
    // Riders on descendants: rebuilt when code moved them within the body.
    for (Collider* c : rb->riders_) {
      if (&c->gameObject() == &rb->gameObject() || c->fixtures_.empty()) continue;
      const Transform& bt = rb->transform();
      // A child of an upright body's object whose own pose and the body's
      // scale are as when last compared sits where it sat in the body, however
      // the body moved or turned about the up axis.
      const Transform& ct = c->transform();
      const Quat bodyTurn = bt.rotation();
      const bool child = ct.parent() == &bt && bodyTurn.x == 0 && bodyTurn.z == 0;
      const Vec3 scale = bt.lossyScale();
      const Vec3 inParent = ct.localPosition();
      const Quat turnInParent = ct.localRotation();
      if (child && c->riderLocalKnown_ && inParent == c->riderLocal_ &&
          SameRotation(turnInParent, c->riderLocalRotation_) && scale == c->riderBodyScale_) {
        continue;
      }
      const Vec3 d = ct.position() - bt.position();
      const float bodyYaw = YawOf(bodyTurn);
      const b2Vec2 local = b2MulT(b2Rot(-bodyYaw * kDeg2Rad), b2Vec2(d.x, d.z));
      const float yaw = std::remainder(YawOf(ct.rotation()) - bodyYaw, 360.0f);
      if (std::fabs(local.x - c->riderPosition_.x) > 1e-4f || std::fabs(local.y - c->riderPosition_.z) > 1e-4f ||
          std::fabs(std::remainder(yaw - c->riderYaw_, 360.0f)) > 1e-3f) {
        BuildFixtures(*c);
        ApplyMass(*rb);
      }
      if (child) {
        c->riderLocalKnown_ = true;
        c->riderLocal_ = inParent;
        c->riderLocalRotation_ = turnInParent;
        c->riderBodyScale_ = scale;
      }
    }
  }
}

void PhysicsWorld::SyncOut() {
  for (RigidBody* rb : bodies_) {
    Transform& t = rb->transform();
    const Vec3 at = ToVec3(rb->body_->GetPosition());
    const b2Vec2 bp(at.x, at.z);
    Vec3 p = t.position();
    if (bp.x != p.x || bp.y != p.z) {
      t.SetPosition({bp.x, p.y, bp.y});
      p = t.position();
    }
    rb->syncedPosition_ = p;
    if (!rb->freezeRotation_) {
      const float yaw = -rb->body_->GetAngle() * kRad2Deg;
      const float current = YawOf(t.rotation());
      float turn = std::remainder(yaw - current, 360.0f);
      if (std::fabs(turn) > 1e-4f) t.SetRotation(Quat::AngleAxis(turn, Vec3::Up()) * t.rotation());
    }
    rb->syncedRotation_ = t.rotation();
  }
}

// A solid touch's point, normal and velocities are read from Box2D only for
// the touches that turn into an Enter or a Stay: most touches of a crowd go
// on from the step before and nobody listens to their stays. Those of the
// step's last part are read when the events are built (Box2D keeps the
// contact and both bodies as they were until the next step); those of
// earlier parts at once.
void PhysicsWorld::CollectTouches(bool lastPart) {
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (a == b) continue;
    if (a->id_ > b->id_) std::swap(a, b);
    Touch t{PairKey(a->id_, b->id_), a, b, a->trigger_ || b->trigger_, {}, {}, {}, nullptr};
    if (!t.trigger) {
      t.point = a->transform().position();
      t.contact = contact;
      if (!lastPart) Measure(t);
    }
    touches_.push_back(t);
  }
  KinematicTriggers();
}

void PhysicsWorld::Measure(Touch& t) {
  b2Contact* contact = t.contact;
  t.contact = nullptr;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  const b2Vec2 n = ColliderOf(contact->GetFixtureA()) == t.a ? -wm.normal : wm.normal;
  t.normal = {n.x, 0, n.y};
  if (contact->GetManifold()->pointCount > 0) t.point = ToVec3(wm.points[0], t.point.y);
  t.relVelocity = ToVec3(t.b->body_->GetLinearVelocity() - t.a->body_->GetLinearVelocity());
}

// A trigger pair found by our own overlap tests, keyed as CollectTouches keys
// Box2D's: the lower id first.
void PhysicsWorld::AddTriggerTouch(Collider* a, Collider* b) {
  if (a->id_ > b->id_) std::swap(a, b);
  touches_.push_back({PairKey(a->id_, b->id_), a, b, true, {}, {}, {}, nullptr});
}

void PhysicsWorld::Contacts() {
  // The earliest touch of a pair in the step is the one reported: the
  // touches lie in the order of the step's parts, so the first by place.
  // Their keys and places are sorted, not the touches themselves (a crowd
  // makes thousands a step, each many times the size of its key).
  order_.clear();
  for (size_t k = 0; k < touches_.size(); ++k) order_.push_back({touches_[k].key, static_cast<uint32_t>(k)});
  std::sort(order_.begin(), order_.end());
  order_.erase(std::unique(order_.begin(), order_.end(),
                           [](const TouchOrder& x, const TouchOrder& y) { return x.key == y.key; }),
               order_.end());

  events_.clear();
  nextPairs_.clear();
  auto touching = [&](Touch& t, bool entered) {
    const bool stays = ListensForStay(*t.a, t.trigger) || ListensForStay(*t.b, t.trigger);
    if (t.contact && (entered || stays)) Measure(t);
    if (entered) {
      events_.push_back({Ref<Collider>(t.a), Ref<Collider>(t.b), Hook::Enter, t.trigger, t.point, t.normal,
                         t.relVelocity, nextPairs_.size()});
      ++t.a->pairCount_;
      ++t.b->pairCount_;
    }
    // Stays are built only for objects that listen for them.
    if (stays) {
      events_.push_back({Ref<Collider>(t.a), Ref<Collider>(t.b), Hook::Stay, t.trigger, t.point, t.normal,
                         t.relVelocity, 0});
    }
    nextPairs_.push_back({t.key, t.a, t.b, t.trigger, false});
  };
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < order_.size()) {
    if (i < pairs_.size() && pairs_[i].dead) {
      ++i;
      continue;
    }
    if (j == order_.size() || (i < pairs_.size() && pairs_[i].key < order_[j].key)) {
      const Pair& p = pairs_[i++];
      --p.a->pairCount_;
      --p.b->pairCount_;
      events_.push_back({Ref<Collider>(p.a), Ref<Collider>(p.b), Hook::Exit, p.trigger, {}, {}, {}, 0});
    } else if (i == pairs_.size() || order_[j].key < pairs_[i].key) {
      touching(touches_[order_[j++].at], true);
    } else {
      touching(touches_[order_[j++].at], false);
      ++i;
    }
  }
  pairs_.swap(nextPairs_);

  // Hooks may switch colliders off or on, which changes the pair list.
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& e : events) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (a == nullptr || b == nullptr) continue;
    if (e.hook == Hook::Exit) {
      // Every pair announced is closed, to whichever side is still there.
      Deliver(e, *a, *b);
      if (e.a && e.b) Deliver(e, *b, *a);
      continue;
    }
    // Judged once, before either side hears of it. An Enter not delivered
    // announces no pair: no Exit follows, and a later touch enters anew.
    if (Leaving(*a) || Leaving(*b)) {
      if (e.hook == Hook::Enter && e.pair < pairs_.size() && !pairs_[e.pair].dead && pairs_[e.pair].a == a &&
          pairs_[e.pair].b == b) {
        pairs_[e.pair].dead = true;
        --a->pairCount_;
        --b->pairCount_;
      }
      continue;
    }
    Deliver(e, *a, *b);
    if (e.a && e.b) Deliver(e, *b, *a);
  }
  events.clear();
  if (events_.empty()) events_.swap(events);  // keep the buffer
}

// What overlaps each static trigger as a part of the step begins, which is
// when Box2D would judge their contacts (Collide, at the start of its step):
// fixtures of dynamic bodies (a kinematic body with triggers only is one) in
// the broad phase whose layers touch, by the same overlap test. Box2D kept
// such a contact while the two fattened boxes overlapped, which they always
// do when the shapes do, so the pairs are the ones its contacts gave; one
// query per trigger and step, instead of a contact per occupant that every
// new pair near the room walked.
//
// A room's volume overlaps nearly every moving shape in the room, and a query
// of the broad phase walks the whole tree for it, some 75 instructions an
// occupant at 200 enemies. A trigger whose last look found more than an
// eighth of the rigid bodies' count near it compares its box with each
// moving shape's box instead (listed once a part). Those boxes are the
// shapes' own (the broad phase holds them fattened), so they are compared
// with the trigger's box grown by a little more than the distance at which
// Box2D's overlap test calls two shapes touching: every pair the tests below
// would take is still met, and the tests decide as before. The touches come
// in another order, which only orders a pair's repeats (all alike, being
// triggers').
void PhysicsWorld::StaticTriggers() {
  CollectFixtures query;
  query.found = &scratch_;
  bool moversListed = false;
  for (Collider* a : statics_) {
    if (!a->trigger_) continue;
    const bool crowded = 8 * static_cast<size_t>(a->nearby_) > bodies_.size();
    if (crowded && !moversListed) {
      moversListed = true;
      movers_.clear();
      for (const RigidBody* rb : bodies_) {
        b2Body* body = rb->body_;
        if (body->GetType() != b2_dynamicBody || !body->IsEnabled()) continue;
        for (b2Fixture* g = body->GetFixtureList(); g; g = g->GetNext()) movers_.push_back({g->GetAABB(0), g});
      }
    }
    a->nearby_ = 0;
    for (b2Fixture* f : a->fixtures_) {
      scratch_.clear();
      if (crowded) {
        constexpr float kReach = b2_linearSlop;  // Box2D's overlap test takes 10 * b2_epsilon
        b2AABB box = f->GetAABB(0);
        box.lowerBound -= b2Vec2(kReach, kReach);
        box.upperBound += b2Vec2(kReach, kReach);
        for (const Partner& m : movers_) {
          if (b2TestOverlap(box, m.box)) scratch_.push_back(m.fixture);
        }
      } else {
        world_->QueryAABB(&query, f->GetAABB(0));
      }
      a->nearby_ += static_cast<uint32_t>(scratch_.size());
      const b2Body* body = f->GetBody();
      AxisSides sides;
      sides.Find(f, body->GetTransform());
      for (b2Fixture* g : scratch_) {
        const b2Body* other = g->GetBody();
        if (other->GetType() != b2_dynamicBody) continue;
        Collider* b = ColliderOf(g);
        if (!layers_.Touches(a->layer_, b->layer_)) continue;
        if (!sides.Inside(body->GetTransform(), g->GetAABB(0)) &&
            !b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform()))
          continue;
        AddTriggerTouch(a, b);
      }
    }
  }
}

// What each trigger found by query overlaps as a part of the step begins
// (see StaticTriggers): the shapes in the broad phase of other bodies whose
// layers touch, by Box2D's overlap test (a static volume's by the test
// StaticTriggers makes). Its body is dynamic, so Box2D would have made a
// contact with each of them; two triggers found by query never touch.
void PhysicsWorld::QueriedTriggers() {
  if (queried_.empty()) return;
  // What they can meet: the shapes in the broad phase on a layer that touches
  // a query layer (at 200 enemies the hero, the walls, the room's volume and
  // the shots, against the crowd's 400 shapes round every hitbox). While
  // they are few, their boxes are compared with each trigger's box (a
  // query of the crowded broad phase costs some 200 such comparisons);
  // when many, each trigger queries the broad phase.
  constexpr size_t kMostPartners = 256;
  QueryLayers();  // brings queryPartnerLayers_ up to date with the matrix
  const uint32_t partnerLayers = queryPartnerLayers_;
  partners_.clear();
  for (Collider* c : colliders_) {
    if (c->queried_ || ((partnerLayers >> c->layer_) & 1u) == 0) continue;
    for (b2Fixture* f : c->fixtures_) {
      if (f->GetBody()->IsEnabled()) partners_.push_back({f->GetAABB(0), f});
    }
  }
  const bool compare = partners_.size() <= kMostPartners;
  CollectFixtures query;
  query.found = &scratch_;
  AxisSides sides;  // of the last static volume met: nearly always the room's
  for (Collider* a : queried_) {
    const b2Body* body = a->body_;
    if (a->index_ < 0 || body == nullptr || !body->IsEnabled()) continue;
    const b2Transform& xf = body->GetTransform();
    for (b2Fixture* f : a->fixtures_) {
      const b2Shape* shape = f->GetShape();
      b2AABB box;
      shape->ComputeAABB(&box, xf, 0);
      scratch_.clear();
      if (compare) {
        for (const Partner& p : partners_) {
          if (b2TestOverlap(box, p.box)) scratch_.push_back(p.fixture);
        }
      } else {
        world_->QueryAABB(&query, box);
      }
      for (b2Fixture* g : scratch_) {
        const b2Body* other = g->GetBody();
        if (other == body) continue;
        Collider* b = ColliderOf(g);
        if (!layers_.Touches(a->layer_, b->layer_)) continue;
        const b2Transform& at = other->GetTransform();
        const bool volume = OwnTrigger(g);
        if (volume && sides.of != g) sides.Find(g, at);
        if (!(volume && sides.Inside(at, box)) &&
            !b2TestOverlap(shape, 0, g->GetShape(), 0, xf, at))
          continue;
        AddTriggerTouch(a, b);
      }
    }
  }
}

// Box2D only makes contacts where a dynamic body takes part; kinematic bodies
// with triggers only are dynamic in Box2D for that reason. A kinematic body
// with a solid collider still meets static and kinematic triggers here.
void PhysicsWorld::KinematicTriggers() {
  CollectFixtures query;
  query.found = &scratch_;
  for (RigidBody* rb : bodies_) {
    if (!rb->kinematic_ || rb->sensorOnly_) continue;
    b2Body* body = rb->body_;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      scratch_.clear();
      world_->QueryAABB(&query, f->GetAABB(0));
      Collider* a = ColliderOf(f);
      for (b2Fixture* g : scratch_) {
        b2Body* other = g->GetBody();
        if (other == body || other->GetType() == b2_dynamicBody) continue;
        if (!f->IsSensor() && !g->IsSensor()) continue;
        Collider* b = ColliderOf(g);
        if (a == b || !layers_.Touches(a->layer_, b->layer_)) continue;
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform())) continue;
        AddTriggerTouch(a, b);
      }
    }
  }
}

void PhysicsWorld::Deliver(const Event& e, Collider& self, Collider& other) {
  // Only components whose type overrides the hook hear it (the others' hooks
  // do nothing), so an object with none of them is passed by.
  uint16_t hook = 0;
  switch (e.hook) {
    case Hook::Enter: hook = e.trigger ? kHookTriggerEnter : kHookCollisionEnter; break;
    case Hook::Stay: hook = e.trigger ? kHookTriggerStay : kHookCollisionStay; break;
    case Hook::Exit: hook = e.trigger ? kHookTriggerExit : kHookCollisionExit; break;
  }
  if ((ContactHooks(self) & hook) == 0 || Leaving(self)) return;
  GameObject& object = self.gameObject();
  const Ref<GameObject> alive(&object);
  const Ref<Collider>& otherRef = (e.a.get() == &other) ? e.a : e.b;
  Collision collision;
  if (!e.trigger) {
    const bool isA = e.a.get() == &self;
    collision.collider = &other;
    collision.gameObject = &other.gameObject();
    collision.rigidbody = other.attachedRigidbody();
    collision.point = e.point;
    collision.normal = isA ? e.normal : -e.normal;
    collision.relativeVelocity = isA ? e.relVelocity : -e.relVelocity;
  }
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (!c->Overrides(hook) || !c->isActiveAndEnabled() || c->destroyPending()) continue;
    Guarded(e.trigger ? "trigger contact" : "collision contact", c, [&] {
      if (e.trigger) {
        switch (e.hook) {
          case Hook::Enter: c->OnTriggerEnter(other); break;
          case Hook::Stay: c->OnTriggerStay(other); break;
          case Hook::Exit: c->OnTriggerExit(other); break;
        }
      } else {
        switch (e.hook) {
          case Hook::Enter: c->OnCollisionEnter(collision); break;
          case Hook::Stay: c->OnCollisionStay(collision); break;
          case Hook::Exit: c->OnCollisionExit(collision); break;
        }
      }
    });
    // The receiver switched off or was marked for destruction: its other
    // components hear no more of this contact.
    if (!alive || !otherRef || Leaving(self)) return;
  }
}

// ---------------------------------------------------------------- queries

namespace {
// Vertical extent of a collider's prism.
void HeightRange(const Collider& c, float& bottom, float& top) {
  const Vec3 scale = c.transform().lossyScale();
  const float sy = std::fabs(scale.y);
  const float mid = c.transform().position().y + c.center().y * scale.y;
  float half = 0;
  switch (c.shape()) {
    case ColliderShape::Sphere: half = c.radius() * sy; break;
    case ColliderShape::Box: half = 0.5f * c.size().y * sy; break;
    case ColliderShape::Capsule: half = c.direction() == 1 ? 0.5f * c.height() * sy : c.radius() * sy; break;
  }
  bottom = mid - half;
  top = mid + half;
}
}  // namespace

// The fixtures of triggers found by query (out of the broad phase) whose
// boxes overlap `box`, after the broad phase's own.
void PhysicsWorld::AddShelved(const b2AABB& box, std::vector<b2Fixture*>& found) const {
  for (const Collider* c : queried_) {
    if (c->index_ < 0 || c->body_ == nullptr || !c->body_->IsEnabled()) continue;
    for (b2Fixture* f : c->fixtures_) {
      b2AABB own;
      f->GetShape()->ComputeAABB(&own, c->body_->GetTransform(), 0);
      if (b2TestOverlap(own, box)) found.push_back(f);
    }
  }
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, uint32_t layerMask,
                           bool hitTriggers) const {
  if (!ray.origin.IsFinite() || !ray.direction.IsFinite() || !std::isfinite(maxDistance) || maxDistance < 0) {
    log::Warning("physics: ray cast with a non-finite ray or distance refused");
    return false;
  }
  const Vec3 dir = ray.direction.Normalized();
  if (dir.SqrLength() == 0) return false;
  const Vec3 o = ray.origin;
  float best = maxDistance;
  bool found = false;
  RaycastHit result;
  if (dir.y < -1e-6f || dir.y > 1e-6f) {
    const float t = (floorHeight_ - o.y) / dir.y;
    if (t >= 0 && t <= best) {
      best = t;
      found = true;
      result.point = ray.GetPoint(t);
      result.point.y = floorHeight_;
      result.normal = Vec3::Up();
      result.distance = t;
      result.collider = nullptr;
    }
  }
  // Every collider whose footprint lies under the ray's ground track.
  const Vec3 end = o + dir * best;
  const b2Vec2 p1 = ToBox(o.x, o.z), p2 = ToBox(end.x, end.z);
  b2AABB box;
  const float pad = ToBox(0.01f);
  box.lowerBound.Set(std::min(p1.x, p2.x) - pad, std::min(p1.y, p2.y) - pad);
  box.upperBound.Set(std::max(p1.x, p2.x) + pad, std::max(p1.y, p2.y) + pad);
  std::vector<b2Fixture*> near;
  CollectFixtures list;
  list.found = &near;
  world_->QueryAABB(&list, box);
  if (hitTriggers) AddShelved(box, near);
  const float track = b2Distance(p1, p2);
  const float reach = best;  // the ray's length from p1 to p2; best shrinks as hits are found
  for (b2Fixture* f : near) {
    const Collider* c = ColliderOf(f);
    if (f->IsSensor() && !hitTriggers) continue;
    if (((layerMask >> c->layer_) & 1u) == 0) continue;
    const b2Transform& xf = PlaceOf(f);
    float bottom, top;
    HeightRange(*c, bottom, top);
    float t = -1;
    Vec3 normal;
    // Through a side.
    if (track > 1e-6f) {
      b2RayCastInput in{p1, p2, 1.0f};
      b2RayCastOutput out;
      if (f->GetShape()->RayCast(&out, in, xf, 0)) {
        const float at = out.fraction * reach;
        const float y = o.y + dir.y * at;
        if (y >= bottom && y <= top) {
          t = at;
          normal = {out.normal.x, 0, out.normal.y};
        }
      }
    }
    // Through the top (a ray from above) or the origin inside.
    auto tryFace = [&](float at, Vec3 n) {
      if (at < 0 || at > best || (t >= 0 && at >= t)) return;
      const Vec3 p = ray.GetPoint(at);
      if (f->GetShape()->TestPoint(xf, ToBox(p.x, p.z))) {
        t = at;
        normal = n;
      }
    };
    if (o.y >= bottom && o.y <= top) tryFace(0, -dir);
    if (dir.y < 0 && o.y > top) tryFace((top - o.y) / dir.y, Vec3::Up());
    if (dir.y > 0 && o.y < bottom) tryFace((bottom - o.y) / dir.y, -Vec3::Up());
    if (t >= 0 && (t < best || (t == best && result.collider == nullptr))) {
      best = t;
      found = true;
      result.point = ray.GetPoint(t);
      result.normal = normal;
      result.distance = t;
      result.collider = const_cast<Collider*>(c);
    }
  }
  if (found) hit = result;
  return found;
}

bool PhysicsWorld::RaycastFromScreen(const Camera& camera, Vec2 screenPoint, RaycastHit& hit, float maxDistance,
                                     uint32_t layerMask) const {
  return Raycast(camera.ScreenPointToRay(screenPoint), maxDistance, hit, layerMask);
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec3 center, float radius, uint32_t layerMask,
                                                   bool includeTriggers) const {
  std::vector<Collider*> out;
  if (!center.IsFinite() || !std::isfinite(radius) || radius <= 0) {
    log::Warning("physics: overlap query needs a finite centre and a positive radius");
    return out;
  }
  b2CircleShape circle;
  circle.m_radius = ToBox(radius);
  b2Transform at;
  at.Set(ToBox(center.x, center.z), 0);
  b2AABB box;
  box.lowerBound = ToBox(center.x - radius, center.z - radius);
  box.upperBound = ToBox(center.x + radius, center.z + radius);
  std::vector<b2Fixture*> found;
  CollectFixtures list;
  list.found = &found;
  world_->QueryAABB(&list, box);
  if (includeTriggers) AddShelved(box, found);
  for (b2Fixture* f : found) {
    Collider* c = ColliderOf(f);
    if (f->IsSensor() && !includeTriggers) continue;
    if (((layerMask >> c->layer_) & 1u) == 0) continue;
    if (std::find(out.begin(), out.end(), c) != out.end()) continue;
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, PlaceOf(f))) out.push_back(c);
  }
  return out;
}

}  // namespace engine
