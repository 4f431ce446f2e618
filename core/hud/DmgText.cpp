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
  // Up its own up axis, written in its parent's frame: the parent's turn
  // cancels out of the move, only its scale divides it. The same move as a
  // translation in the world, without working out the world's pose twice
  // (a fight keeps a thousand numbers rising).
  engine::Transform& t = transform();
  engine::Vec3 rise = t.localRotation() * engine::Vec3::Up() * (static_cast<float>(cri + 2) * engine::Time::deltaTime());
  if (const engine::Transform* parent = t.parent()) {
    const engine::Vec3 s = parent->lossyScale();
    const auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    rise = {div(rise.x, s.x), div(rise.y, s.y), div(rise.z, s.z)};
  }
  t.SetLocalPosition(t.localPosition() + rise);
}

void DmgText::OnCopied(const engine::CopyMap& map) {
  map.Remap(DmgTxt);
  // Room for the longest number in its colour tags, made with the copy: a
  // copy's first ally hit grew the text (a copy of a string keeps no room).
  if (engine::Text* text = DmgTxt.get()) text->text.reserve(kTextRoom);
}

void DmgText::DeactiveDelay() { gameObject().SetActive(false); }

}  // namespace game
