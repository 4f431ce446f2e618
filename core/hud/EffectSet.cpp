#include "core/hud/EffectSet.h"

#include "core/pool/ObjectPooler.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_rect.h"

namespace game {

EffectSet& EffectSet::Instance() { return engine::FindOrCreate<EffectSet>(); }

void EffectSet::TextSet(std::string_view text) { Show("ItemText", "toast", text); }

void EffectSet::RewardSet(std::string_view text) { Show("ItemText2", "reward", text); }

void EffectSet::TutorialSet(std::string_view text) {
  lastText = std::string(text);
  ++shownCount;
  engine::GameObject* panel = tutorial.get();
  if (panel != nullptr) panel->SetActive(true);
  if (engine::Text* line = tutMsg.get()) line->SetText(lastText);
  if (panel != nullptr) engine::Journal::Write("tutorial", text);
}

void EffectSet::Show(std::string_view tag, std::string_view kind, std::string_view text) {
  lastText = std::string(text);
  ++shownCount;
  engine::GameObject* toast = ObjectPooler::SpawnFromPool(tag, transform().position(), engine::Quat::Identity());
  if (toast == nullptr) return;
  // Keeps the toast's local placement inside the notice area; a toast shown
  // while others still show goes below them.
  if (engine::GameObject* area = textParent.get()) {
    toast->transform.SetParent(&area->transform, false);
    if (engine::UiRect* rect = toast->GetComponent<engine::UiRect>()) {
      int showing = 0;
      for (const engine::GameObject* other : area->children()) showing += other != toast && other->activeSelf();
      rect->anchoredPosition.y = -(rect->sizeDelta.y * 0.5f + static_cast<float>(showing) * kToastSpacing);
    }
  }
  engine::Transform* label = toast->transform.childCount() > 0 ? toast->transform.GetChild(0) : nullptr;
  engine::Text* line = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
  if (line != nullptr) line->SetText(lastText);
  engine::Journal::Write(kind, text);
}

}  // namespace game
