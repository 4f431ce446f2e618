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

int EffectSet::TakeRow(engine::GameObject& toast, const engine::GameObject& area, float toastHeight) {
  // As many rows as fit inside the notice area, at least one.
  int rows = 1;
  if (const engine::UiRect* box = area.GetComponent<engine::UiRect>(); box && box->sizeDelta.y > toastHeight)
    rows = 1 + static_cast<int>((box->sizeDelta.y - toastHeight) / kToastSpacing);
  rows_.resize(static_cast<size_t>(rows));
  // A row is free once its toast has gone (switched off, destroyed or taken
  // for this new one).
  for (Row& r : rows_) {
    const engine::GameObject* holder = r.toast.get();
    if (holder == &toast || holder == nullptr || !holder->activeSelf()) r.toast = nullptr;
  }
  size_t pick = 0;
  bool found = false;
  for (size_t i = 0; i < rows_.size() && !found; ++i) {
    if (rows_[i].toast.get() == nullptr) {
      pick = i;
      found = true;
    }
  }
  // All rows held: the oldest toast gives its row up.
  if (!found) {
    for (size_t i = 1; i < rows_.size(); ++i) {
      if (rows_[i].shownAt < rows_[pick].shownAt) pick = i;
    }
  }
  rows_[pick].toast = &toast;
  rows_[pick].shownAt = ++shownSerial_;
  return static_cast<int>(pick);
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
      const int row = TakeRow(*toast, *area, rect->sizeDelta.y);
      rect->anchoredPosition.y = -(rect->sizeDelta.y * 0.5f + static_cast<float>(row) * kToastSpacing);
    }
  }
  engine::Transform* label = toast->transform.childCount() > 0 ? toast->transform.GetChild(0) : nullptr;
  engine::Text* line = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
  if (line != nullptr) line->SetText(lastText);
  engine::Journal::Write(kind, text);
}

}  // namespace game
