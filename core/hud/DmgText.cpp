#include "core/hud/DmgText.h"

#include "core/pool/ObjectPooler.h"
#include "platform/runtime/format.h"
#include "platform/runtime/time.h"

namespace game {

void DmgText::Methods(engine::MethodTable& t) { t.Method("DeactiveDelay", &DmgText::DeactiveDelay); }

std::string DmgText::DamageText(float amount, float textStyle) {
  std::string text;
  WriteDamageText(text, amount, textStyle);
  return text;
}

void DmgText::WriteDamageText(std::string& out, float amount, float textStyle) {
  const std::string number = engine::Format::N0(amount);  // a few digits: kept inline
  const bool ally = textStyle == static_cast<float>(DamageTextStyle::Ally);
  out.clear();
  if (ally) out += "<color=yellow>";
  out += '-';
  out += number;
  if (ally) out += "</color>";
}

void DmgText::DisplayDamage(float amount, float textStyle) {
  if (engine::Text* text = DmgTxt.get()) WriteDamageText(text->text, amount, textStyle);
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

void DmgText::OnCopied(const engine::CopyMap& map) {
  map.Remap(DmgTxt);
  // Room for the longest number in its colour tags, made with the copy: a
  // copy's first ally hit grew the text (a copy of a string keeps no room).
  if (engine::Text* text = DmgTxt.get()) text->text.reserve(kTextRoom);
}

void DmgText::DeactiveDelay() { gameObject().SetActive(false); }

}  // namespace game
