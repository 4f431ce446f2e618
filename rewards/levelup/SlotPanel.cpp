/*
 * Turns the level-up panel into the card slot when the world is built: it rearranges the panel,
 * adds a SlotMachineMgr to it, then builds the reels, result texts and re-roll button and stores
 * them in that component's fields. Nothing is dealt or spun here; the component does that through
 * the references it is handed. The panel must already be in PlayerData, so the part that makes it
 * has to run first.
 */
#include "rewards/levelup/SlotPanel.h"

#include <string>

#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundClips.h"
#include "platform/ui/mask.h"
#include "platform/ui/ui_rect.h"
#include "rewards/levelup/SlotMachineMgr.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPanelSize{1040, 1720};
constexpr float kWindow = 300;  // a reel's window: one card
constexpr float kCard = 260;
// Fractions of the panel's width: on 1040 the reels' centres lie about 322 apart, which leaves
// some 22 between windows 300 wide.
constexpr float kReelX[SlotMachineMgr::kReels] = {0.19f, 0.5f, 0.81f};
// Where each picture of a strip lies on it: the strip at local y 900, 600,
// 300 and 0 shows picture 0, 2, 1 and 3 in the window.
constexpr float kPictureY[4] = {-900, -300, -600, 0};

// Looks through direct children only; the first of a repeated name wins.
GameObject* Child(GameObject& parent, const char* name) {
  for (int i = 0; i < parent.transform.childCount(); ++i) {
    GameObject& c = parent.transform.GetChild(i)->gameObject();
    if (c.name() == name) return &c;
  }
  return nullptr;
}

// A child that is absent or has no UiRect is passed over, so the panel may lack some of these
// rows.
void Replace(GameObject& panel, const char* name, Vec2 anchor, Vec2 size) {
  GameObject* o = Child(panel, name);
  engine::UiRect* rect = o != nullptr ? o->GetComponent<engine::UiRect>() : nullptr;
  if (rect != nullptr) rect->Place(anchor, size);
}

}  // namespace

void BuildSlotMachinePart(engine::Engine& e) {
  GameObject* panel = PlayerData::Instance().levelUp.get();
  if (panel == nullptr) return;
  // The panel grows to hold the reels; its gains stay at its top.
  if (engine::UiRect* rect = panel->GetComponent<engine::UiRect>()) rect->Place({0.5f, 0.5f}, kPanelSize);
  // Opaque: the HUD's texts under so large a window would read through it.
  if (engine::Image* back = panel->GetComponent<engine::Image>()) back->color.a = 1;
  Replace(*panel, "TitleBox", {0.5f, 0.94f}, {800, 110});
  Replace(*panel, "levGem", {0.5f, 0.87f}, {760, 90});
  Replace(*panel, "levGold", {0.5f, 0.82f}, {760, 90});
  Replace(*panel, "levEnergy", {0.5f, 0.77f}, {760, 90});
  // A card closes the panel now.
  if (GameObject* close = Child(*panel, "CloseBtn")) close->SetActive(false);

  SlotMachineMgr& slot = panel->AddComponent<SlotMachineMgr>();
  for (int n = 0; n < 9; ++n) slot.SkillSprite[static_cast<size_t>(n)] = "slot.card" + std::to_string(n);
  const SoundClips& clips = SoundClips::Shipped();
  slot.startClip = clips.Clip("reelStart");
  slot.clickClip = clips.Clip("click");
  widgets::Line(e, "Choose", *panel, {0.5f, 0.715f}, {900, 70}, 36, "slot.choose"_text);

  engine::Ref<SlotMachineMgr> self = &slot;
  // Pointers to the three separately named fields, so that the loop below can fill them by reel
  // number.
  engine::Ref<engine::Text>* results[SlotMachineMgr::kReels] = {&slot.result1, &slot.result2, &slot.result3};
  for (int r = 0; r < SlotMachineMgr::kReels; ++r) {
    const size_t i = static_cast<size_t>(r);
    const std::string name = "Reel" + std::to_string(r);
    GameObject& window = widgets::Widget(e, name.c_str(), *panel, {kReelX[i], 0.58f}, {kWindow, kWindow});
    window.AddComponent<engine::Image>().color = {0.16f, 0.16f, 0.2f, 1};
    engine::Button& button = window.AddComponent<engine::Button>();
    // The strip carries four pictures 300 apart; the mask hides those outside the window.
    window.AddComponent<engine::Mask>();
    // The reel number is captured by value, so each button keeps its own, and the component is
    // fetched through the Ref at each tap.
    button.AddListener([self, r] {
      if (SlotMachineMgr* s = self.get()) s->ClickBtn(r);
    });
    slot.Slot[i] = &button;
    // Anchored at the window's left edge, the strip is centred by its x of 150, half of kWindow;
    // the two must change together.
    GameObject& strip = widgets::Widget(e, "Strip", window, {0, 0.5f}, {kWindow, kWindow},
                                        {SlotMachineMgr::kStripX, SlotMachineMgr::kStripTop});
    slot.SlotSkillObject[i] = &strip;
    for (int p = 0; p < 4; ++p) {
      const std::string card = "Card" + std::to_string(p);
      engine::Image& picture = widgets::Picture(e, card.c_str(), strip, {0.5f, 0.5f}, {kCard, kCard},
                                                engine::Color::White(), {0, kPictureY[p]});
      picture.sprite = "slot.card3";
      // Pushed in the order of p, so that an index into SlotSprite matches the same index in
      // kPictureY.
      slot.DisplayItemSlots[i].SlotSprite.push_back(&picture);
    }
    engine::Text& result = widgets::Line(e, ("Result" + std::to_string(r)).c_str(), *panel, {kReelX[i], 0.35f},
                                         {320, 480}, 26);
    *results[i] = &result;
  }

  engine::Button& again = widgets::Button(e, "Reroll", *panel, {0.3f, 0.07f}, {440, 120}, "slot.reroll"_text);
  again.AddListener([self] {
    if (SlotMachineMgr* s = self.get()) s->Restart();
  });
  slot.ShowGold = &widgets::Line(e, "ShowGold", *panel, {0.76f, 0.07f}, {400, 100}, 40);
}

}  // namespace game
