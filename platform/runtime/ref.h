#pragma once
// Weak references to engine objects. An object or component owns a life token;
// a Ref shares it and reads as empty once the object is destroyed, so game code
// never follows a dangling pointer. The engine runs on one thread, so the
// count is a plain int.
//
// `ref->member` and `*ref` are checked: on an empty or dead reference they
// throw engine::DeadRef, which the guarded hooks catch and log, so a step that
// follows a dead reference fails alone instead of taking the program down.
// `get()` is the unchecked way: it answers nullptr and never throws.
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace engine {

// Thrown by a checked access (`->`, `*`) through an empty or dead Ref.
class DeadRef : public std::runtime_error {
 public:
  explicit DeadRef(bool destroyed)
      : std::runtime_error(destroyed ? "reference to a destroyed object" : "empty reference") {}
};

class LifeToken {
 public:
  static LifeToken* Make() { return new LifeToken(); }
  void Retain() { ++refs_; }
  void Release() {
    if (--refs_ == 0) delete this;
  }
  bool alive() const { return alive_; }
  void Kill() { alive_ = false; }

 private:
  LifeToken() = default;
  int refs_ = 1;
  bool alive_ = true;
};

// Owned by every object and component: kills its token when it goes away.
class LifeOwner {
 public:
  LifeOwner() : token_(LifeToken::Make()) {}
  LifeOwner(const LifeOwner&) : token_(LifeToken::Make()) {}
  LifeOwner& operator=(const LifeOwner&) { return *this; }
  ~LifeOwner() {
    token_->Kill();
    token_->Release();
  }
  LifeToken* token() const { return token_; }
  void Kill() { token_->Kill(); }
  bool alive() const { return token_->alive(); }

 private:
  LifeToken* token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Reset(object); }
  Ref(const Ref& other) : ptr_(other.ptr_), token_(other.token_) {
    if (token_) token_->Retain();
  }
  Ref(Ref&& other) noexcept : ptr_(other.ptr_), token_(other.token_) {
    other.ptr_ = nullptr;
    other.token_ = nullptr;
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
  ~Ref() {
    if (token_) token_->Release();
  }
  Ref& operator=(const Ref& other) {
    if (this != &other) {
      Ref copy(other);
      swap(copy);
    }
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    Ref moved(std::move(other));
    swap(moved);
    return *this;
  }
  Ref& operator=(T* object) {
    Reset(object);
    return *this;
  }

  // The object, or nullptr when none was set or it has been destroyed.
  T* get() const { return (token_ && token_->alive()) ? ptr_ : nullptr; }
  // The object; throws DeadRef when there is none.
  T* operator->() const { return &checked(); }
  T& operator*() const { return checked(); }
  T& checked() const {
    if (T* object = get()) return *object;
    throw DeadRef(destroyed());
  }
  explicit operator bool() const { return get() != nullptr; }
  // True when a reference was set and its object has since been destroyed.
  bool destroyed() const { return token_ && !token_->alive(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  void Reset(T* object = nullptr) {
    if (token_) token_->Release();
    ptr_ = object;
    token_ = object ? object->life_token() : nullptr;
    if (token_) token_->Retain();
  }
  void swap(Ref& other) noexcept {
    std::swap(ptr_, other.ptr_);
    std::swap(token_, other.token_);
  }

 private:
  T* ptr_ = nullptr;
  LifeToken* token_ = nullptr;
};

}  // namespace engine
