/*
 * Builds the artifact panel and wires it to the Character component. The component is created
 * first, so that the builders can store links to the changing widgets in its fields and aim the
 * buttons at its methods. Prices, levels and names are not written here: Character::Draw fills
 * them in through those links whenever a page is shown. At the end the panel registers its opener
 * and closer with the shared PanelLevels.
 */
#include "artifacts/ArtifactsPart.h"

#include <string>

#include "artifacts/ArtifactTable.h"
#include "artifacts/Character.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/pool/Deactive.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using widgets::Button;
using widgets::Line;
using widgets::Picture;

constexpr Vec2 kRow{1000, 176};
constexpr Color kRowColour{0.1f, 0.1f, 0.13f, 1};
// A glow that is switched on to play and hides itself 2 s later.
GameObject& Glow(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, Color colour) {
  GameObject& glow = Picture(e, name, parent, anchor, size, colour).gameObject();
  glow.AddComponent<Deactive>();
  // Stays hidden until Character's Replay switches it on.
  glow.SetActive(false);
  return glow;
}

// Hands back the text it was given, so a call can wrap Line and still have its address taken.
engine::Text& Aligned(engine::Text& text, engine::TextAlign alignment) {
  text.alignment = alignment;
  return text;
}

// One slot of the list: frame and icon, name, what it does, level, level-up
// button with its price.
void BuildSlot(engine::Engine& e, Character& collection, GameObject& content, int i) {
  // `i` is both the slot's place in the list and the artifact's index within the shown grade. It
  // must be below Character::kSlots, the size of the slot array.
  const std::string name = "Artifact" + std::to_string(i);
  GameObject& row = e.CreateObject(name.c_str(), &content);
  row.AddComponent<engine::UiRect>().sizeDelta = kRow;
  engine::Image& back = row.AddComponent<engine::Image>();
  back.color = kRowColour;
  back.sprite = ArtifactTable::kRowPicture;
  back.raycastTarget = false;
  Character::Slot& slot = collection.slots[static_cast<size_t>(i)];
  slot.root = &row;
  slot.frame = &Picture(e, "Frame", row, {0.1f, 0.5f}, {150, 150}, {0.6f, 0.6f, 0.6f, 1});
  slot.image = &Picture(e, "Icon", row, {0.1f, 0.5f}, {128, 128}, {1, 1, 1, 1});
  slot.name = &Aligned(Line(e, "Name", row, {0.46f, 0.77f}, {560, 56}, 36), engine::TextAlign::MiddleLeft);
  slot.effect = &Aligned(Line(e, "Effect", row, {0.46f, 0.33f}, {560, 100}, 28), engine::TextAlign::UpperLeft);
  slot.level = &Line(e, "Level", row, {0.85f, 0.79f}, {220, 50}, 32);
  engine::Button& up = Button(e, "LevelUp", row, {0.85f, 0.33f}, {220, 92}, "", "");
  slot.levelUp = &up;
  // The label carries the price, which Draw rewrites for each page. Without a label the link stays
  // unset and the price is skipped.
  slot.cost = widgets::ButtonLabel(up);
  if (slot.cost) slot.cost->fontSize = 34;
  engine::Ref<Character> self = &collection;
  // Captures the slot number, not a grade: upgrade takes the grade from the page shown, so one
  // listener serves all pages. The Ref is looked up at each press, so a press after the component
  // is gone does nothing.
  up.AddListener([self, i] {
    if (Character* c = self.get()) c->upgrade(i);
  });
}

void BuildPanel(engine::Engine& e, Character& collection) {
  GameObject& canvas = e.CreateObject("CharCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = 19;
  GameObject& panel = widgets::Panel(e, "CharPop", canvas, widgets::kScreen, false);
  if (engine::Image* backdrop = panel.GetComponent<engine::Image>()) backdrop->sprite = ArtifactTable::kPanelPicture;
  // The widgets below are all placed under this panel, so Open and Close show or hide the whole
  // screen through this one link.
  collection.charPop = &panel;

  Line(e, "Title", panel, {0.5f, 0.955f}, {700, 90}, 56, "arti.title"_text);
  engine::Button& close = Button(e, "CharClose", panel, {0.92f, 0.955f}, {110, 110}, "X", "X");
  // The call is bound by name and must match an entry in Character::Methods, as must "Activate"
  // below.
  close.AddCall(collection, "Close");
  if (engine::Image* stone = close.gameObject().GetComponent<engine::Image>()) stone->sprite = ArtifactTable::kClosePicture;
  Picture(e, "TokenIcon", panel, {0.3f, 0.895f}, {64, 64}, {1, 1, 1, 1}).sprite = ArtifactTable::kTokenIcon;
  Aligned(Line(e, "TokenLabel", panel, {0.5f, 0.895f}, {300, 64}, 36, "arti.tokens"_text), engine::TextAlign::MiddleLeft);
  collection.cntTxt = &Aligned(Line(e, "Tokens", panel, {0.77f, 0.895f}, {260, 64}, 40), engine::TextAlign::MiddleLeft);

  const TextPair* const pages[Character::kPages] = {&"arti.page1"_text, &"arti.page2"_text, &"arti.page3"_text,
                                                    &"arti.page4"_text, &"arti.page5"_text};
  for (int p = 0; p < Character::kPages; ++p) {
    const std::string name = "Page" + std::to_string(p);
    // Page p shows grade p + 1. The five buttons are centred at 0.1, 0.3, 0.5, 0.7 and 0.9 of the
    // panel's width.
    engine::Button& tab = Button(e, name.c_str(), panel, {0.1f + 0.2f * p, 0.84f}, {206, 70}, *pages[p]);
    if (engine::Text* label = widgets::ButtonLabel(tab)) label->fontSize = 28;
    engine::Image* picture = tab.gameObject().GetComponent<engine::Image>();
    if (picture != nullptr) picture->sprite = ArtifactTable::kTabPicture;
    // Kept for Draw, which tints the shown page's button; a null picture is passed over there.
    collection.tabs[static_cast<size_t>(p)] = picture;
    engine::Ref<Character> self = &collection;
    // Goes through page rather than Open, because page is where a grade is refused until the one
    // before it is complete.
    tab.AddListener([self, p] {
      if (Character* c = self.get()) c->page(p);
    });
  }

  // The list: as many slots as the largest grade, those of the shown grade on.
  GameObject& view = widgets::Widget(e, "List", panel, {0.5f, 0.505f}, {1020, 1160});
  view.AddComponent<engine::Image>().color = {0.05f, 0.05f, 0.07f, 0.55f};
  GameObject& content = widgets::ScrollRows(e, view, {10, 8}, {0, 10}).content;
  // The rows are built once and reused. Draw hides those beyond the number of artifacts in a
  // smaller grade.
  for (int i = 0; i < Character::kSlots; ++i) BuildSlot(e, collection, content, i);
  // Covers the list's area, and is replayed on a level-up as well as on a page change.
  collection.activeEff = &Glow(e, "PageGlow", panel, {0.5f, 0.505f}, {1020, 1160}, {1, 0.9f, 0.5f, 0.12f});

  // The opening: the artifact just opened, the price, the button.
  collection.activeEff2 = &Glow(e, "OpenGlow", panel, {0.16f, 0.1f}, {230, 230}, {1, 0.85f, 0.3f, 0.5f});
  // Glow, frame and picture share one centre: 230, 180 and 150 wide, so the frame shows 15 around
  // the picture and the glow 25 around the frame.
  Picture(e, "GetFrame", panel, {0.16f, 0.1f}, {180, 180}, {0.5f, 0.42f, 0.3f, 1});
  engine::Image& got = Picture(e, "Get", panel, {0.16f, 0.1f}, {150, 150}, {1, 1, 1, 1});
  // Shown until the first opening. Activate then puts the opened artifact's icon here, and turning
  // pages leaves it in place.
  got.sprite = ArtifactTable::kLockedIcon;
  collection.get = &got;
  Line(e, "PriceLabel", panel, {0.44f, 0.135f}, {300, 56}, 32, "arti.price"_text);
  collection.required = &Line(e, "Required", panel, {0.44f, 0.075f}, {300, 70}, 44);
  Button(e, "Activate", panel, {0.77f, 0.1f}, {380, 140}, "arti.open"_text).AddCall(collection, "Activate");
}

}  // namespace

void BuildArtifactsPart(engine::Engine& e) {
  // Made before anything asks for Character::Instance(), so that the lookup can find this
  // component with its panel links.
  Character& collection = e.CreateObject("Character").AddComponent<Character>();
  BuildPanel(e, collection);
  // The town's artifact station opens it by name; the back key closes it.
  engine::Ref<Character> self = &collection;
  PanelLevels& levels = State().panels;
  levels.SetOpener(panels::kArtifacts, [self] {
    if (Character* c = self.get()) c->Open(0);
  });
  levels.AddPanelCloser([self] {
    // Close also moves the camera and saves the player, so it must not run for a panel that is
    // already hidden.
    if (Character* c = self.get(); c != nullptr && c->shown()) c->Close();
  });
}

}  // namespace game
