#pragma once
// Lengths between the world and Box2D (internal to the physics world and
// its rigid bodies). Box2D keeps its tolerances in its own metres: the
// margin by which its pair finding fattens each shape's box (0.1), the
// overlap it lets resting shapes keep (0.005), the skin round a box (0.01).
// Our bodies are about a unit across and walk a few units a second, so at
// one metre a unit a body jostled in a crowd left its fattened box nearly
// every step and was sought again among its neighbours twice a step (after
// code placed it and after the solver moved it). Four units a metre give
// that box four times the room in world units (0.4); shapes, positions and
// speeds scale together, and the skin round boxes is kept at its width in
// world units, so shapes touch where they did; resting shapes may overlap by
// 0.02 units instead of 0.005. The other tolerances in metres do not matter
// to us or stay far off: bodies never sleep, no fixture bounces (the
// restitution threshold), a solver step corrects at most 0.8 units of
// overlap (our bodies are 1.2 units across) and a body may move 8 units in
// one Box2D step (the step is split at 1.5, physics_world.cpp).
#include <box2d/b2_math.h>

#include "platform/runtime/math.h"

namespace engine::box2d_units {

inline constexpr float kBoxPerUnit = 0.25f;

inline float ToBox(float length) { return length * kBoxPerUnit; }
inline b2Vec2 ToBox(float x, float z) { return b2Vec2(x * kBoxPerUnit, z * kBoxPerUnit); }
// A Box2D point or velocity in the ground plane, at height `y`.
inline Vec3 ToWorld(b2Vec2 v, float y = 0) { return {v.x / kBoxPerUnit, y, v.y / kBoxPerUnit}; }

}  // namespace engine::box2d_units
