#pragma once
// Small pieces that every enemy-like template shares: the overhead canvas's
// slider and target button, the body of a target that stands still (the
// summoner, the training dummy), and what a tap on a target button does.
#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

// Where the buttons sit on an overhead canvas: over the body, which the
// canvas hovers above.
inline constexpr engine::Vec2 kOverBody{0, -90};

// A value slider (full) on an overhead canvas, filled with `color`.
engine::Slider& OverheadSlider(engine::Engine& e, const char* name, engine::GameObject& canvas, engine::Vec2 size,
                               engine::Vec2 position, engine::Color color);
// The invisible target button over the body, calling `handler`'s "Select".
engine::GameObject& TargetButton(engine::Engine& e, engine::GameObject& canvas, engine::Component& handler);
// Fills `root` with the enemy layout for a target that never moves: child 0
// an empty twin and child 2 an empty raise effect (both off), and child 1,
// returned, the body "Monster" on the enemies' layer with its look and a
// heavy body that contacts reach but nothing pushes far.
engine::GameObject& StandingBody(engine::Engine& e, engine::GameObject& root, const char* name, engine::Color color,
                                 float width);
// A tap on a target's button: the "beam" marker 20 above `body`, the hero's
// target set to `root`'s place in the room registry, and "startFSM" sent to
// each ally of the room (after the hero); with `stopAtRefusal` the sending
// ends at the first ally that cannot take it.
void SelectAsTarget(engine::Transform& body, const engine::GameObject* root, bool stopAtRefusal);
// A fallen body: its own colliders become volumes, so shots and walkers pass
// through it while it waits to be raised (its hitbox, a volume already, is
// left as it is).
void LeaveNothingSolid(engine::GameObject& body);

}  // namespace game
