#pragma once
// The physics world of the ground plane, over Box2D: world x and z are Box2D
// x and y, a turn about world +y by `yaw` degrees is a Box2D angle of -yaw.
// There is no gravity; heights stay on the transforms.
//
// Process-wide access: the newest PhysicsWorld alive is PhysicsWorld::Current()
// (nullptr when there is none); colliders and rigid bodies register with it
// when they are enabled. Create it after the Engine and destroy it before;
// it registers itself as an engine system and picks up colliders and bodies
// that are already enabled.
//
// Each physics step (EngineSystem::OnPhysicsStep, after the components'
// PhysicsStep hooks):
//   1. bodies that code moved or turned are placed anew, static colliders
//      that code moved or turned are built anew in their new place; layer
//      changes are applied
//   2. Box2D steps (in its metres, four world units to one: see
//      box2d_units.h), in up to 16 parts when a body moves more than 1.5
//      units in one (Box2D lets a body move 2 of its metres, 8 units, in one
//      of its steps): velocities are kept as set up to 16 x 1.5 units per
//      physics step (1200 units/s at 0.02 s); a pair that touched after any
//      of the parts touched in this step.
//      Box2D's continuous collision (a body stopped at its time of impact
//      with a static or kinematic shape) runs only in the steps where a
//      solid body could pass through a shape (it moves nearly as far as its
//      own and the thinnest shape's half thicknesses together); slower, the
//      contacts push it back out the side it came from
//   3. objects with a rigid body follow their body
//   4. contact hooks are delivered on the frame thread to every active,
//      enabled component of both objects, each given the other collider:
//        solid pairs    OnCollisionEnter, OnCollisionStay, OnCollisionExit
//        trigger pairs  OnTriggerEnter, OnTriggerStay, OnTriggerExit
//      (a pair is a trigger pair when either side is a trigger). Enter comes
//      on the first step a pair touches; Stay on every step it touches,
//      the first included, and only to objects with a component that
//      overrides the stay hook; Exit on the first step it no longer does.
//      Each hook goes only to the components whose type overrides it (the
//      others' do nothing); the point, normal and velocities of a solid
//      touch are read from Box2D only for the Enters and Stays built.
//      An event is skipped when either collider is no longer active and
//      enabled or waits to be destroyed (its object or an ancestor); an event
//      begun goes to both sides, and delivery to an object stops as soon as
//      it switches off or is marked for destruction.
//   A collider that is switched off or destroyed during play ends its pairs
//   at once with an Exit to the other side (so that occupants can be counted
//   by Enter and Exit); its own components, off by then, get none.
// A collider whose layer touches no layer in the matrix (its row is empty)
// has no shape in Box2D while that lasts: it makes no pairs, costs the pair
// finding nothing, and ray casts and overlap queries do not find it either;
// its rigid body moves on as before. A layer change or a matrix change that
// lets it touch again puts its shapes back (at the next step).
// A trigger riding a rigid body that is not kinematic, on a query layer, is
// kept out of Box2D's broad phase: each part of the step its box is compared
// with the boxes of the shapes on layers it touches (one query of the broad
// phase instead when those are many), with the same exact overlap test, and
// its pairs are those Box2D's contacts gave.
// A moving trigger (a melee hitbox carried by its walker) otherwise left its
// fattened box every few steps and was paired again with every body near
// it, for the layer matrix to turn nearly all of them away. Query layers are
// taken from layer 0 up: a layer that touches some layer but not itself nor
// an earlier query layer (so two triggers found by query never need to find
// each other). A layer or matrix change, a change of the trigger flag or of
// the body's kind moves a collider in or out. Ray casts and overlap queries
// that take triggers find them too (after the others).
// Solid contacts need a dynamic body on one side (as in Box2D); trigger
// pairs need a rigid body of either kind on one side. Two colliders without a
// rigid body never touch.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"
#include "platform/world/layer_matrix.h"
#include "platform/world/ray.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2World;
struct b2AABB;
struct b2Transform;

namespace engine {

class Camera;
class Collider;
class RigidBody;

constexpr uint32_t kAllLayers = ~0u;
// Every layer but 2, the layer that ray casts ignore unless asked.
constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

class PhysicsWorld : public EngineSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* Current();

  LayerMatrix& layers() { return layers_; }
  const LayerMatrix& layers() const { return layers_; }

  // Height of the floor plane that ray casts hit when no collider is nearer.
  float floorHeight() const { return floorHeight_; }
  void SetFloorHeight(float y) { floorHeight_ = y; }

  // The first collider (as a vertical prism, see collider.h) or the floor
  // along the ray within `maxDistance`. Triggers are skipped unless asked.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, uint32_t layerMask = kDefaultRaycastLayers,
               bool hitTriggers = false) const;
  // The ray from `camera` through a screen point (pixels, origin bottom-left,
  // on the current Screen size), 5000 units by default.
  bool RaycastFromScreen(const Camera& camera, Vec2 screenPoint, RaycastHit& hit, float maxDistance = 5000.0f,
                         uint32_t layerMask = kDefaultRaycastLayers) const;
  // Colliders whose footprint overlaps the circle of `radius` around
  // `center` (x, z), each once.
  std::vector<Collider*> OverlapCircle(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                       bool includeTriggers = true) const;

  int bodyCount() const { return static_cast<int>(bodies_.size()); }
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  // Touching pairs after the last step.
  int pairCount() const { return static_cast<int>(pairs_.size()); }
  // Triggers kept out of Box2D's broad phase and found by query.
  int queriedTriggerCount() const { return static_cast<int>(queried_.size()); }

  void OnPhysicsStep(float fixedDelta) override;

 private:
  friend class Collider;
  friend class RigidBody;
  class Filter;

  struct Pair {
    uint64_t key;
    Collider* a;
    Collider* b;
    bool trigger;
    bool dead;  // one side left the world; dropped at the next step
  };
  struct Touch {
    uint64_t key;
    Collider* a;
    Collider* b;
    bool trigger;
    // Solid pairs: as in Collision, for a.
    Vec3 point;
    Vec3 normal;
    Vec3 relVelocity;
    // Solid pairs: the contact still to be measured (see Measure); then null.
    b2Contact* contact;
  };
  // A touch's key and its place in touches_ (the step's parts in order).
  struct TouchOrder {
    uint64_t key;
    uint32_t at;
    bool operator<(const TouchOrder& o) const { return key < o.key || (key == o.key && at < o.at); }
  };
  enum class Hook : uint8_t { Enter, Stay, Exit };
  struct Event;

  // Colliders.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ForgetCollider(Collider& c);  // its component goes
  void RebuildCollider(Collider& c);
  // Its shapes built anew when its layer came to touch no layer or to touch
  // again; true when they were.
  bool Refit(Collider& c);
  RigidBody* RideTarget(const Collider& c) const;
  void Hang(Collider& c);    // on the body it should ride, or a static body of its own
  void Unhang(Collider& c);  // fixtures (and its own body) gone; pairs kept
  void Ride(Collider& c, RigidBody& rb);
  void MakeStatic(Collider& c);
  void BuildFixtures(Collider& c);
  void DestroyFixtures(Collider& c);
  void Activate(Collider& c);
  void Deactivate(Collider& c);
  void LeavePairs(Collider& c, bool sendExits);
  // Bodies.
  void AddBody(RigidBody& rb);
  void RemoveBody(RigidBody& rb);
  void ForgetBody(RigidBody& rb);  // its component goes
  void ApplyMass(RigidBody& rb);
  void UpdateBodyType(RigidBody& rb);
  // The step.
  void SyncIn();
  void SyncOut();
  bool NeedsTimeOfImpact(float dt);
  void CollectTouches(bool lastPart);
  static void Measure(Touch& t);
  void Contacts();
  void KinematicTriggers();
  void StaticTriggers();
  void QueriedTriggers();
  // Layers whose triggers on moving bodies are found by query (bit per layer).
  uint32_t QueryLayers();
  void AddTriggerTouch(Collider* a, Collider* b);
  bool WantsQuery(const Collider& c);
  // The transform of the body a fixture's shape is placed on (a shelved
  // fixture's is its collider's body).
  static const b2Transform& PlaceOf(const b2Fixture* f);
  // The fixtures of triggers found by query whose boxes overlap `box`.
  void AddShelved(const b2AABB& box, std::vector<b2Fixture*>& found) const;
  void Deliver(const Event& e, Collider& self, Collider& other);
  static uint16_t ContactHooks(Collider& c);
  static bool ListensForStay(Collider& c, bool trigger);

  Engine* engine_;
  PhysicsWorld* previous_ = nullptr;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Filter> filter_;
  LayerMatrix layers_;
  uint32_t appliedLayers_ = 0;
  // The thinnest solid static shape, found again after statics_ changed.
  bool staticsChanged_ = true;
  float thinnestStatic_ = 0;
  uint64_t appliedLayerChanges_ = 0;  // GameObject::layerChanges() when last applied
  float floorHeight_ = 0;
  uint32_t nextId_ = 1;
  std::vector<Collider*> colliders_;  // taking part
  std::vector<Collider*> statics_;    // taking part on a static body of their own
  std::vector<Collider*> queried_;    // triggers found by query, shelved fixtures built
  uint32_t queryLayers_ = 0;
  uint32_t queryPartnerLayers_ = 0;  // the layers the query layers touch
  uint32_t queryLayersVersion_ = ~0u;
  std::vector<RigidBody*> bodies_;    // taking part
  std::vector<Pair> pairs_;           // sorted by key
  std::vector<Touch> touches_;        // scratch
  std::vector<TouchOrder> order_;     // scratch
  std::vector<Pair> nextPairs_;       // scratch
  std::vector<Event> events_;         // scratch
  std::vector<Event> leaving_;        // exits of colliders leaving the world
  std::vector<b2Fixture*> scratch_;
  struct Partner;
  std::vector<Partner> partners_;  // scratch: what triggers found by query may meet
  std::vector<Partner> movers_;    // scratch: the shapes of dynamic bodies, for crowded static triggers
};

}  // namespace engine
