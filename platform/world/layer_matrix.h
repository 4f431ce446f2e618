#pragma once
// Which object layers touch each other in physics. All 32 layers touch all
// others until the scene says otherwise.
//
// Authored as text, one pair per line: "a b" means layers a and b (0..31) do
// not touch; "#" starts a comment. For example the dashing hero on layer 10
// passes through enemies (8) and their attacks (9):
//   10 8
//   10 9
#include <cstdint>
#include <string_view>

namespace engine {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { Reset(); }
  void Reset();
  void Set(int a, int b, bool touch);
  // Layer `a` touches exactly the layers whose bits `touched` holds (bit b
  // for layer b; 0: none at all), both ways.
  void TouchOnly(int a, uint32_t touched);
  bool Touches(int a, int b) const;
  // False when layer `a` touches no layer, itself included.
  bool TouchesAny(int a) const;
  // Applies the lines of `text` on top of the current matrix; a bad line is
  // skipped with a warning and makes the result false.
  bool Load(std::string_view text);
  // Changes since construction; the physics world re-checks its pairs when
  // this moves.
  uint32_t version() const { return version_; }

 private:
  uint32_t rows_[kLayers];
  uint32_t version_ = 0;
};

}  // namespace engine
