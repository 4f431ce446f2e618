#include "core/hud/DmgText.h"

#include "core/pool/ObjectPooler.h"
#include "platform/runtime/format.h"
#include "platform/runtime/time.h"

namespace game {

void DmgText::Methods(engine::MethodTable& t) { t.Method("DeactiveDelay", &DmgText::DeactiveDelay); }

std::string DmgText::DamageText(float amount, float textStyle) {
  const std::string number = engine::Format::N0(amount);
  if (textStyle == static_cast<float>(DamageTextStyle::Ally)) return "<color=yellow>-" + number + "</color>";
  return "-" + number;
}

void DmgText::DisplayDamage(float amount, float textStyle) {
  if (engine::Text* text = DmgTxt.get()) text->SetText(DamageText(amount, textStyle));
}

void DmgText::OnEnable() {
  static const engine::Name deactiveDelay("DeactiveDelay");
  Invoke(deactiveDelay, 1.0f);
}

void DmgText::OnDisable() {
  ObjectPooler::ReturnToPool(gameObject());
  CancelInvoke();
}

void DmgText::PhysicsStep() {
  engine::Transform& t = transform();
  t.Translate(t.up() * (static_cast<float>(cri + 2) * engine::Time::deltaTime()));
}

void DmgText::OnCopied(const engine::CopyMap& map) { map.Remap(DmgTxt); }

void DmgText::DeactiveDelay() { gameObject().SetActive(false); }

}  // namespace game
