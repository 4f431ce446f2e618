/*
 * Draws numbers from one shared generator, with queues of scripted ints and floats that take
 * precedence over it. Integer draws use the int queue; float draws, including those behind sphere
 * points, go through NextUnit and the float queue.
 */
#include "platform/runtime/random.h"

#include <deque>
#include <random>

namespace engine {
namespace {

struct State {
  // The fixed seed makes unseeded runs repeat the same sequence.
  std::mt19937 engine{12345u};
  std::deque<int> ints;
  std::deque<float> floats;
};

State& S() {
  static State state;
  return state;
}

float NextUnit() {
  State& s = S();
  if (!s.floats.empty()) {
    float v = s.floats.front();
    s.floats.pop_front();
    return Clamp01(v);
  }
  // 24 random bits give every float in [0, 1] on a regular grid, 1 included.
  return static_cast<float>(s.engine() >> 8) / static_cast<float>((1u << 24) - 1);
}

}  // namespace

void Random::Seed(uint32_t seed) { S().engine.seed(seed); }

int Random::Range(int min, int maxExclusive) {
  // An empty range returns before the queue is touched, so it uses up no scripted value.
  if (maxExclusive <= min) return min;
  State& s = S();
  if (!s.ints.empty()) {
    int v = s.ints.front();
    s.ints.pop_front();
    // A scripted 7 in Range(0, 3) yields 2.
    return Clamp(v, min, maxExclusive - 1);
  }
  std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
  return dist(s.engine);
}

int Random::RangeInclusive(int min, int maxInclusive) {
  if (maxInclusive < min) return min;
  // Adding 1 to the largest int would overflow, so this case draws here instead of going through
  // Range.
  if (maxInclusive == 2147483647) {
    State& s = S();
    if (!s.ints.empty()) {
      int v = s.ints.front();
      s.ints.pop_front();
      return v < min ? min : v;
    }
    std::uniform_int_distribution<int> dist(min, maxInclusive);
    return dist(s.engine);
  }
  return Range(min, maxInclusive + 1);
}

float Random::Range(float min, float max) { return min + (max - min) * NextUnit(); }
float Random::Value() { return NextUnit(); }

Vec3 Random::InsideUnitSphere() {
  for (int i = 0; i < 64; ++i) {
    // Points in the cube are redrawn until one falls inside the sphere, about half of them; after
    // 64 misses the centre is returned. Each try takes three float draws in x, y, z order, and a
    // scripted 0.5 gives 0.
    Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrLength() <= 1.0f) return p;
  }
  return {};
}

void Random::ScriptInts(std::initializer_list<int> values) { S().ints.insert(S().ints.end(), values); }
void Random::ScriptFloats(std::initializer_list<float> values) { S().floats.insert(S().floats.end(), values); }
void Random::ClearScript() {
  S().ints.clear();
  S().floats.clear();
}

}  // namespace engine
