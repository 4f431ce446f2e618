/*
 * Keeps the poses of the scene tree, the order of siblings and the delivery of named messages.
 * Poses are lazy: a setter stamps the change and marks the subtree stale, and the next read
 * derives the world values through the parents. Reparenting and switching active hand over to the
 * engine, which shares the parent, children and root lists with this code. Messages reach one
 * object at a time through Send, which answers from a cached list of component and method pairs.
 */
#include "platform/runtime/game_object.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/runtime/guard.h"
#include "platform/runtime/log.h"

namespace engine {

// ---- Transform ----

void Transform::Derive() const {
  const GameObject* p = owner_.parent_;
  if (p == nullptr) {
    world_ = {localPosition_, localRotation_, localScale_, changed_};
  } else {
    // The parent's own values first (up to the nearest fresh ancestor); then
    // the same sums a walk through the parents does: its TransformPoint of
    // our place, its turn then ours, its scale times ours.
    const World& up = p->transform.world();
    world_.position = up.position + up.rotation * Vec3::Scale(up.scale, localPosition_);
    world_.rotation = up.rotation * localRotation_;
    world_.scale = Vec3::Scale(up.scale, localScale_);
    // A parent stamped 9 above a child stamped 5 gives the child 9, so a moved ancestor shows in
    // every descendant's reading.
    world_.lastChange = std::max(changed_, up.lastChange);
  }
  // Reading the parent above has freshened it, so a fresh transform never sits below a stale one.
  // MarkStale relies on this when it stops at a stale child.
  stale_ = false;
}

void Transform::MarkStale() {
  stale_ = true;
  for (GameObject* child : owner_.children_) {
    if (!child->transform.stale_) child->transform.MarkStale();
  }
}

// Undoes TransformPoint in reverse order: subtract the position, turn back, divide by the scale.
// With position x 10, no turn and scale 2, world x 14 gives 4 / 2 = 2. An axis scaled to zero
// yields 0 instead of an infinity or NaN.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 s = lossyScale();
  Vec3 v = rotation().Inverse() * (world - position());
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Transform::SetPosition(Vec3 world) {
  const GameObject* p = owner_.parent_;
  Assign(localPosition_, p ? p->transform.InverseTransformPoint(world) : world);
}

// World rotation is the parent's times the local one, so the parent's inverse goes on the left.
void Transform::SetRotation(Quat world) {
  const GameObject* p = owner_.parent_;
  Assign(localRotation_, (p ? p->transform.rotation().Inverse() * world : world).Normalized());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  Vec3 dir = target - position();
  // Nearer than about a millionth of a unit there is no usable direction, so the rotation stays as
  // it is.
  if (dir.SqrLength() < 1e-12f) return;
  SetRotation(Quat::LookRotation(dir, up));
}

void Transform::Rotate(Vec3 axis, float degrees, bool worldSpace) {
  Quat turn = Quat::AngleAxis(degrees, axis);
  if (worldSpace) {
    // A turn multiplied on the left acts about the world axes; on the right, as below, about the
    // object's own.
    SetRotation(turn * rotation());
  } else {
    SetLocalRotation(localRotation_ * turn);
  }
}

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform : nullptr; }

void Transform::SetParent(Transform* parent, bool keepWorld) {
  GameObject* newParent = parent ? &parent->owner_ : nullptr;
  if (newParent == owner_.parent_) return;
  // Walking up from the new parent also catches an object given itself as parent. A loop here
  // would leave every walk through the parents without an end.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == &owner_) {
      log::Warning("SetParent: '" + owner_.name() + "' cannot become a child of its own descendant");
      return;
    }
  }
  // Read before Detach, while the old parent chain still defines the pose. Scale is not kept: the
  // local scale stays, so the world size follows the new parent.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Engine& engine = owner_.engine_;
  engine.Detach(owner_);
  engine.Attach(owner_, newParent);
  // The local values have not changed, so Assign would notice nothing. The stamp also keeps
  // lastChange from falling when the new ancestors changed less recently than the old ones.
  Changed();
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  engine.RefreshActive(owner_);
}

int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    log::Warning("GetChild: index " + std::to_string(index) + " out of range on '" + owner_.name() + "'");
    return nullptr;
  }
  return &owner_.children_[static_cast<size_t>(index)]->transform;
}

// For "a/b" the first pass finds child "a", the second looks for "b" below it. The first match in
// sibling order wins, without trying a later namesake. An empty path gives this transform, and
// "a/" gives "a".
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (GameObject* child : at->owner_.children_) {
      if (child->name() == part && !child->destroyPending_) {
        next = &child->transform;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  const auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.engine_.roots_;
  const size_t at = static_cast<size_t>(owner_.siblingIndex_);
  // The stored index counts only if that slot really holds this object; otherwise the answer is -1
  // and SetSiblingIndex does nothing.
  return at < list.size() && list[at] == &owner_ ? owner_.siblingIndex_ : -1;
}

void Transform::SetSiblingIndex(int index) {
  const int from = GetSiblingIndex();
  if (from < 0) return;
  auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.engine_.roots_;
  list.erase(list.begin() + from);
  // The index counts places in the list without this object. Moving A to 2 in A B C D gives B C A
  // D, and only slots 0 to 2 are renumbered. SetAsLastSibling's huge index is cut to the end here.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, &owner_);
  for (int i = std::min(from, index); i <= std::max(from, index); ++i) list[static_cast<size_t>(i)]->siblingIndex_ = i;
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() const {
  const GameObject* o = &owner_;
  while (o->parent_) o = o->parent_;
  return const_cast<Transform*>(&o->transform);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const GameObject* o = &owner_; o; o = o->parent_) {
    if (o == &other.owner_) return true;
  }
  return false;
}

// ---- GameObject ----

GameObject::GameObject(Engine& engine, std::string name) : transform(*this), engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    log::Warning("layer " + std::to_string(layer) + " out of range 0..31 on '" + name_ + "'");
    return;
  }
  if (layer_ != layer) ++layerChanges_;
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!destroyPending_) engine_.RefreshActive(*this);
}

void GameObject::BindComponent(Component& c, const MethodTable& table, Component* (*copy)(const Component&),
                               uint16_t hooks) {
  c.object_ = this;
  c.methods_ = &table;
  c.copy_ = copy;
  c.hookMask_ = hooks;
  engine_.ActivateNew(c);
}

bool GameObject::Send(Name name, MethodArg arg) {
  if (!activeInHierarchy_) return false;
  MessageCache& cache = messageCache_;
  // The cached version starts at ~0u and the object's at 0, so the first message builds the list.
  // A name nobody answers is cached too, as a count of 0.
  if (cache.name != name.id() || cache.version != componentsVersion_) {
    cache.count = 0;
    cache.more.clear();
    for (const auto& c : components_) {
      if (const MethodEntry* entry = c->methods_->Find(name, MethodEntry::Kind::Method)) {
        if (cache.count++ == 0) {
          cache.first = {c.get(), entry};
        } else {
          cache.more.emplace_back(c.get(), entry);
        }
      }
    }
    cache.name = name.id();
    cache.version = componentsVersion_;
  }
  if (cache.count == 0) return false;
  if (cache.count == 1) {
    // The common case, without a copy: one component answers.
    auto [component, entry] = cache.first;
    return Deliver(name, *component, *entry, arg);
  }
  // A handler may add or remove components (or send another message here),
  // so walk a copy and stop if the object dies.
  std::vector<std::pair<Component*, const MethodEntry*>> handlers;
  handlers.reserve(static_cast<size_t>(cache.count));
  handlers.push_back(cache.first);
  handlers.insert(handlers.end(), cache.more.begin(), cache.more.end());
  bool answered = false;
  const uint32_t version = componentsVersion_;
  for (auto [component, entry] : handlers) {
    // The search runs only after the list has changed, and compares addresses without touching the
    // component, which may be gone. Components added meanwhile are not in the copy and miss this
    // message.
    if (componentsVersion_ != version && !StillHas(component)) continue;
    if (Deliver(name, *component, *entry, arg)) answered = true;
    if (!life_.alive()) break;
  }
  return answered;
}

bool GameObject::Deliver(Name name, Component& component, const MethodEntry& entry, MethodArg arg) {
  try {
    // False from invoke means that the argument did not fit the method; it is warned about below
    // and counts as no answer.
    if (entry.invoke(component, entry, arg, nullptr)) return true;
  } catch (...) {
    // A handler that threw did not answer.
    detail::ReportFailure("message '" + name.str() + "'", &component);
    return false;
  }
  log::Warning("message '" + name.str() + "' to '" + name_ + "': value of the wrong type");
  return false;
}

bool GameObject::FirstWarning(const char* kind, uint64_t detail) {
  for (const auto& [k, d] : warned_) {
    if (k == kind && d == detail) return false;
  }
  warned_.emplace_back(kind, detail);
  return true;
}

bool GameObject::StillHas(const Component* component) const {
  for (const auto& c : components_) {
    if (c.get() == component) return true;
  }
  return false;
}

bool GameObject::Broadcast(Name name, MethodArg arg) {
  if (!activeInHierarchy_) return false;
  bool answered = Send(name, arg);
  std::vector<GameObject*> kids = children_;
  // The call stands before the "||" so that an earlier answer cannot short-circuit it away. The
  // list is copied because a handler may reparent children.
  for (GameObject* child : kids) answered = child->Broadcast(name, arg) || answered;
  return answered;
}

bool GameObject::Upwards(Name name, MethodArg arg) {
  bool answered = false;
  // An inactive object answers false but does not end the climb, whereas Broadcast stops at one.
  for (GameObject* o = this; o; o = o->parent_) answered = o->Send(name, arg) || answered;
  return answered;
}

}  // namespace engine
