#pragma once
// Per-type tables of operations reachable by name: calls scheduled by name,
// named messages and routines started by name. A component type lists them in
// a static `Methods(engine::MethodTable&)` function:
//
//   static void Methods(engine::MethodTable& t) {
//     Base::Methods(t);                       // inherit the base's names
//     t.Method("AttackOff", &Enemy::AttackOff);
//     t.Method("DamageSet", &Enemy::DamageSet);   // void DamageSet(DamageSetArgs)
//     t.Routine("Idle", &Enemy::Idle);            // Routine Idle()
//   }
//
// A later entry with the same name replaces an earlier one, so a derived type
// can override what its base registered.
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/runtime/name.h"

namespace engine {

class Component;
class Routine;

// Identifies a message argument type without RTTI.
using ArgType = const void*;
template <class A>
ArgType ArgTypeOf() {
  static const char tag = 0;
  return &tag;
}

// The argument carried by a message or a routine started by name.
struct MethodArg {
  ArgType type = nullptr;  // nullptr: no value
  const void* value = nullptr;
};

struct MethodEntry {
  enum class Kind { Method, Routine };
  Name name;
  Kind kind = Kind::Method;
  ArgType argType = nullptr;  // nullptr: takes no value
  // Calls the member on `target`; returns false when the argument does not fit.
  bool (*invoke)(Component& target, const MethodEntry& entry, MethodArg arg, Routine* out) = nullptr;
  alignas(void*) unsigned char member[2 * sizeof(void*)] = {};
};

namespace detail {

template <class A>
bool ReadArg(MethodArg arg, A& out) {
  using T = std::decay_t<A>;
  if (arg.type == ArgTypeOf<T>()) {
    out = *static_cast<const T*>(arg.value);
    return true;
  }
  // Numbers cross between int and float the way a caller expects.
  if constexpr (std::is_arithmetic_v<T>) {
    if (arg.type == ArgTypeOf<int>()) {
      out = static_cast<T>(*static_cast<const int*>(arg.value));
      return true;
    }
    if (arg.type == ArgTypeOf<float>()) {
      out = static_cast<T>(*static_cast<const float*>(arg.value));
      return true;
    }
  }
  return false;
}

template <class M>
M LoadMember(const MethodEntry& entry) {
  M member;
  std::memcpy(&member, entry.member, sizeof(M));
  return member;
}

}  // namespace detail

class MethodTable {
 public:
  // An operation that takes no value: callable by name and by message.
  template <class T>
  void Method(Name name, void (T::*fn)()) {
    MethodEntry& e = Add<void (T::*)()>(name, MethodEntry::Kind::Method, nullptr, fn);
    e.invoke = [](Component& c, const MethodEntry& entry, MethodArg, engine::Routine*) {
      (static_cast<T&>(c).*detail::LoadMember<void (T::*)()>(entry))();
      return true;
    };
  }

  // An operation that takes one value: reachable by message with that value.
  template <class T, class A>
  void Method(Name name, void (T::*fn)(A)) {
    using Arg = std::decay_t<A>;
    MethodEntry& e = Add<void (T::*)(A)>(name, MethodEntry::Kind::Method, ArgTypeOf<Arg>(), fn);
    e.invoke = [](Component& c, const MethodEntry& entry, MethodArg arg, engine::Routine*) {
      Arg value{};
      if (!detail::ReadArg(arg, value)) return false;
      (static_cast<T&>(c).*detail::LoadMember<void (T::*)(A)>(entry))(value);
      return true;
    };
  }

  // A routine that can be started by name, with no argument.
  template <class T, class R>
  void Routine(Name name, R (T::*fn)()) {
    MethodEntry& e = Add<R (T::*)()>(name, MethodEntry::Kind::Routine, nullptr, fn);
    e.invoke = [](Component& c, const MethodEntry& entry, MethodArg, engine::Routine* out) {
      *out = (static_cast<T&>(c).*detail::LoadMember<R (T::*)()>(entry))();
      return true;
    };
  }

  // A routine started by name with an int or float argument.
  template <class T, class R, class A>
  void Routine(Name name, R (T::*fn)(A)) {
    using Arg = std::decay_t<A>;
    MethodEntry& e = Add<R (T::*)(A)>(name, MethodEntry::Kind::Routine, ArgTypeOf<Arg>(), fn);
    e.invoke = [](Component& c, const MethodEntry& entry, MethodArg arg, engine::Routine* out) {
      Arg value{};
      if (arg.type != nullptr && !detail::ReadArg(arg, value)) return false;
      *out = (static_cast<T&>(c).*detail::LoadMember<R (T::*)(A)>(entry))(value);
      return true;
    };
  }

  // The newest entry of that name and kind, or nullptr.
  const MethodEntry* Find(Name name, MethodEntry::Kind kind) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->name == name && it->kind == kind) return &*it;
    }
    return nullptr;
  }
  bool empty() const { return entries_.empty(); }

 private:
  template <class M, class F>
  MethodEntry& Add(Name name, MethodEntry::Kind kind, ArgType argType, F fn) {
    static_assert(sizeof(M) <= sizeof(MethodEntry::member), "member pointer too large");
    M member = fn;
    MethodEntry& e = entries_.emplace_back();
    e.name = name;
    e.kind = kind;
    e.argType = argType;
    std::memcpy(e.member, &member, sizeof(M));
    return e;
  }

  std::vector<MethodEntry> entries_;
};

// The table of a component type, built once from its static Methods().
template <class T>
const MethodTable& MethodTableOf() {
  static const MethodTable table = [] {
    MethodTable t;
    if constexpr (requires(MethodTable& m) { T::Methods(m); }) T::Methods(t);
    return t;
  }();
  return table;
}

}  // namespace engine
