#pragma once
// How an object of the world looks where no sprite of the art package stands
// for it (see app/world_painter.h), and what the painter sorts by: a
// plain shape in a readable colour, sized in world units on the ground plane
// (x across, z up the screen). Templates carry one so that every copy is
// drawn; objects without one are not drawn.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/math.h"

namespace engine {

class Look : public Component {
 public:
  enum class Shape { Disc, Box, Ring };

  Shape shape = Shape::Disc;
  Color color = Color::White();
  float width = 1.0f;   // world units along x (a disc's diameter)
  float depth = 1.0f;   // world units along z (boxes)
  int order = 0;        // higher draws later (floors 0, walls 1, units 5, effects 8)
  std::string label;    // small text drawn over the shape, if any
  // A sign reads on a dark strip at the object's foot (a station, a gate); a
  // name floats over a head, `labelHeight` world units up (a keeper).
  enum class LabelStyle { Sign, Name };
  LabelStyle labelStyle = LabelStyle::Sign;
  float labelHeight = 0;
  // A piece worn by the nearest object above it with a look of its own (a
  // layer of clothing or gear): drawn right over its wearer, in the wearer's
  // animation and facing, its sprite tinted by `color`; without a sprite it is
  // not drawn at all.
  bool worn = false;
  // The wearer's facings (bit n: the n-th of the painter's eight) in which a
  // worn piece is drawn under him instead of over him (a weapon held on the
  // far side).
  unsigned behind = 0;
};

}  // namespace engine
