/*
 * Turns a draw's card and closes the draw again, with `clicked` deciding which of the two a call
 * to Go does. ItemDraw copies a card from its template, sets its deck and fills the face through
 * CardUISet.
 */
#include "items/draws/CardUI.h"

#include "core/camera/CameraMovement.h"
#include "core/language/DisplayLanguage.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "items/draws/ItemDraw.h"
#include "platform/runtime/engine.h"

namespace game {

void CardUI::Methods(engine::MethodTable& t) {
  t.Method("Go", &CardUI::Go);
  t.Method("Off", &CardUI::Off);
}

void CardUI::Start() {
  if (deck.get() == nullptr) deck = engine().FindObject("DeckMgr");
}

// Points the copied card at its own picture, name and back instead of the template's. `deck` lies
// outside the card and is not remapped.
void CardUI::OnCopied(const engine::CopyMap& map) {
  map.Remap(chr);
  map.Remap(itemName);
  map.Remap(back);
}

void CardUI::CardUISet(const Item& item) {
  if (engine::Image* picture = chr.get()) picture->sprite = item.itemImage;
  engine::Text* name = itemName.get();
  if (name == nullptr) return;
  switch (item.itemGrade) {
    case ItemGrade::Legend: name->color = {1, 0, 0, 1}; break;
    case ItemGrade::Special: name->color = {1, 0.92156863f, 0.015686275f, 1}; break;
    case ItemGrade::Rare: name->color = {1, 0, 1, 1}; break;
    case ItemGrade::Advance: name->color = {0, 1, 0, 1}; break;
    case ItemGrade::Normal: name->color = {1, 1, 1, 1}; break;
    // Assigns nothing, so the name keeps the colour it already had.
    case ItemGrade::Myth: break;
  }
  name->text = item.Name(DisplayLanguage());
}

void CardUI::Go() {
  CameraMovement& camera = CameraMovement::Instance();
  if (!clicked) {
    camera.Fade2();
    camera.OnShakeCamera(0.5f, 0.5f);
    PlayClip("Flip", SoundClips::Shipped().Clip("menuClick"));
    if (engine::Text* name = itemName.get()) name->gameObject().SetActive(true);
    engine::ShowIfAlive(back, false);
    clicked = true;
    camera.uiCameraOn();
    return;
  }
  // The second call resets the flag, then calls Off on both single draws of the deck, whichever of
  // them dealt this card.
  clicked = false;
  if (engine::GameObject* d = deck.get()) {
    if (auto* basic = d->GetComponent<RandomSelect>()) basic->Off();
    if (auto* superior = d->GetComponent<SupRandomSelect>()) superior->Off();
  }
}

void CardUI::Off() {
  if (engine::GameObject* holder = gameObject().parent()) holder->SetActive(false);
}

// Climbs two levels, card to holder to panel, where the single card stops at its holder.
void CardUIMultiple::Off() {
  engine::GameObject* holder = gameObject().parent();
  if (engine::GameObject* panel = holder ? holder->parent() : nullptr) panel->SetActive(false);
}

}  // namespace game
