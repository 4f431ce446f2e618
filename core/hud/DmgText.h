#pragma once
// A floating damage number over an enemy: taken from the pool by the health
// bar, given its number, rises for 1 s of game time and goes back.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace game {

// How a hit's number is shown; carried as a float with the damage.
enum class DamageTextStyle { Hero = 0, Ally = 1, Critical = 2 };

class DmgText : public engine::Component {
 public:
  explicit DmgText(int cri = 0) : cri(cri) {}
  static void Methods(engine::MethodTable& t);

  // The world-space text that shows the number.
  engine::Ref<engine::Text> DmgTxt;

  // Writes "-1,234" (the ally's in yellow). The critical look comes from the
  // critical template, so a critical hit's text is the plain one.
  void DisplayDamage(float amount, float textStyle);
  // The text DisplayDamage writes.
  static std::string DamageText(float amount, float textStyle);
  // The same written into `out`, whose room is reused (a hit allocates nothing).
  static void WriteDamageText(std::string& out, float amount, float textStyle);

  void OnEnable() override;
  void OnDisable() override;
  void PhysicsStep() override;
  void OnCopied(const engine::CopyMap& map) override;
  void DeactiveDelay();

  int riseBoost() const { return cri; }
  // Characters a copy's text holds without growing: "<color=yellow>-" and
  // "</color>" round the longest number written.
  static constexpr size_t kTextRoom = 48;

 private:
  int cri;  // authored per template: speeds up the rise
};

}  // namespace game
