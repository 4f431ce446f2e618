#pragma once
// The game's one random source. Seedable; tests can also script the next
// draws, which are returned before any generated value.
#include <cstdint>
#include <initializer_list>

#include "platform/runtime/math.h"

namespace engine {

struct Random {
  static void Seed(uint32_t seed);
  // An int in [min, maxExclusive); returns min when the range is empty.
  static int Range(int min, int maxExclusive);
  // An int in [min, maxInclusive].
  static int RangeInclusive(int min, int maxInclusive);
  // A float in [min, max].
  static float Range(float min, float max);
  // A float in [0, 1].
  static float Value();
  // A point inside the unit sphere.
  static Vec3 InsideUnitSphere();
  // Scripted draws: each int draw takes the next scripted int (clamped into
  // its range), each float draw the next scripted float in [0, 1].
  static void ScriptInts(std::initializer_list<int> values);
  static void ScriptFloats(std::initializer_list<float> values);
  static void ClearScript();
};

}  // namespace engine
