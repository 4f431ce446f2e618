/*
 * Builds the achievement board's widgets in code and hands them to the Achievement component,
 * which paints and switches them later. The panel comes first, with its progress bar, its
 * scrolling rows and the closing effect, then the HUD button that opens it. Buttons and the
 * back-key closer reach the board through a Ref, so they do nothing once it is gone. The HUD must
 * exist before this runs, or the board gets no button.
 */
#include "rewards/AchievementPanel.h"

#include <string>

#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "core/pool/Deactive.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"
#include "rewards/Achievement.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Button;
using widgets::Line;
using widgets::Picture;

// The list is 1020 wide, so a row leaves 20 over for the margins.
constexpr Vec2 kRow{1000, 210};

engine::Text& Aligned(engine::Text& text, engine::TextAlign alignment) {
  text.alignment = alignment;
  return text;
}

// Makes a button that runs the given action on the board. The action is copied into the listener,
// so it must not hold references to locals of the builder.
template <typename F>
engine::Button& BoardButton(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size,
                            const TextPair& label, Achievement& board, F what) {
  engine::Button& button = Button(e, name, parent, anchor, size, label);
  engine::Ref<Achievement> self = &board;
  button.AddListener([self, what] {
    if (Achievement* b = self.get()) what(*b);
  });
  return button;
}

// Row n: the children by index as the board addresses them, then the claim
// button.
void BuildRow(engine::Engine& e, Achievement& board, GameObject& content, int n) {
  const std::string name = "Ach" + std::to_string(n);
  GameObject& row = e.CreateObject(name.c_str(), &content);
  row.AddComponent<engine::UiRect>().sizeDelta = kRow;
  engine::Image& back = row.AddComponent<engine::Image>();
  back.sprite = "ach.row";
  back.color = {0.16f, 0.16f, 0.2f, 1};
  back.raycastTarget = false;
  // The board finds a row's children by index, which is the order they are created in: Grade 0,
  // Name 1, Effect 2, Status 3, Marker 4, Reward 5. A new child belongs after Reward, as the claim
  // button is, or the texts land in the wrong places.
  Picture(e, "Grade", row, {0.07f, 0.5f}, {96, 96}, {1, 1, 1, 1}).sprite = "ach.grade";
  Aligned(Line(e, "Name", row, {0.43f, 0.8f}, {560, 56}, 36), engine::TextAlign::MiddleLeft);
  Aligned(Line(e, "Effect", row, {0.43f, 0.47f}, {560, 84}, 24), engine::TextAlign::UpperLeft);
  // The statuses are written in black, red and green: on a light plate of
  // snowy stone in a stone frame.
  GameObject& frame = widgets::Framed(e, "Status", row, {0.86f, 0.78f}, {250, 56}, "ach.status");
  GameObject& plate = widgets::Framed(e, "Plate", frame, {0.5f, 0.5f}, {234, 40}, "ach.plate");
  // Left empty here; the board writes the status by searching down from the Status child.
  widgets::Label(e, "Text", plate, "", 30).color = {0.1f, 0.1f, 0.1f, 1};
  GameObject& marker = Picture(e, "Marker", row, {0.955f, 0.88f}, {30, 30}, {1, 0.25f, 0.2f, 1}).gameObject();
  // Hidden until the board finds the row reached and unclaimed.
  marker.SetActive(false);
  Aligned(Line(e, "Reward", row, {0.43f, 0.17f}, {560, 50}, 28), engine::TextAlign::MiddleLeft);
  // The number is captured by value, so each button keeps claiming its own row after the loop has
  // moved on.
  BoardButton(e, "Claim", row, {0.86f, 0.32f}, {240, 90}, "board.claim"_text, board,
              [n](Achievement& b) { b.Reward(n); });
  // Links the row to its number; the board paints only through this slot.
  board.slots[static_cast<size_t>(n)] = &row;
}

void BuildPanel(engine::Engine& e, Achievement& board) {
  GameObject& canvas = e.CreateObject("AchievementCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = 19;
  GameObject& panel = widgets::Panel(e, "AchievementPop", canvas, widgets::kScreen, false);
  // The board tells whether it is open from this object, so it must be the one that is switched on
  // and off.
  board.pop = &panel;
  Line(e, "Title", panel, {0.5f, 0.955f}, {700, 90}, 56, "board.title"_text);
  BoardButton(e, "AchClose", panel, {0.92f, 0.955f}, {110, 110}, TextPair{"X", "X"}, board,
              [](Achievement& b) { b.Off(); });

  GameObject& bar = widgets::Widget(e, "Prog", panel, {0.36f, 0.89f}, {620, 48});
  engine::Image& track = bar.AddComponent<engine::Image>();
  track.color = {0, 0, 0, 0.7f};
  track.raycastTarget = false;
  GameObject& fill = e.CreateObject("Fill", &bar);
  engine::UiRect& fillRect = fill.AddComponent<engine::UiRect>();
  fillRect.Stretch();
  engine::Image& fillImage = fill.AddComponent<engine::Image>();
  fillImage.color = {1, 0.8f, 0.2f, 1};
  fillImage.raycastTarget = false;
  engine::Slider& slider = bar.AddComponent<engine::Slider>();
  // The bar only displays the percentage, and the player cannot drag it.
  slider.interactable = false;
  slider.fillRect = &fillRect;
  slider.SetValueWithoutNotify(0);
  board.prog = &slider;
  // Laid over the bar, with the same anchor and size, so the figure reads on top of it.
  board.percent = &Line(e, "Percent", panel, {0.36f, 0.89f}, {620, 48}, 30);
  engine::Button& final = BoardButton(e, "Final", panel, {0.83f, 0.89f}, {300, 100}, "board.final"_text, board,
                                      [](Achievement& b) { b.Finish(); });
  if (engine::Text* label = widgets::ButtonLabel(final)) label->fontSize = 30;

  GameObject& view = widgets::Widget(e, "List", panel, {0.5f, 0.43f}, {1020, 1560});
  view.AddComponent<engine::Image>().color = {0.06f, 0.06f, 0.08f, 1};
  GameObject& content = widgets::ScrollRows(e, view, {10, 8}, {0, 10}).content;
  for (int n = 0; n < Achievement::kCount; ++n) BuildRow(e, board, content, n);

  // Covers the whole 1080 by 1920 panel with a faint tint and stays off until a claim plays it.
  GameObject& glow = Picture(e, "FinishEff", panel, {0.5f, 0.5f}, {1080, 1920}, {1, 0.9f, 0.5f, 0.15f}).gameObject();
  glow.AddComponent<Deactive>();
  glow.SetActive(false);
  board.finishEff = &glow;
}

// The HUD's button, on the right under the top bar, with the badge.
void BuildHudButton(engine::Engine& e, Achievement& board) {
  GameObject* hud = e.FindObject("HUD");
  // Without a HUD the panel is still built, but the board's alarm link stays unset.
  if (hud == nullptr) return;
  // Long and low as its picture, so that its label keeps between the ends;
  // a gap below the rune button, and above where the story's dialogue box
  // comes.
  engine::Button& open = BoardButton(e, "AchieveBtn", *hud, {1, 1}, {190, 76}, "board.button"_text, board,
                                     [](Achievement& b) { b.On(); });
  open.gameObject().GetComponent<engine::UiRect>()->Place({1, 1}, {190, 76}, {-105, -440});
  GameObject& badge = Picture(e, "AchAlarm", open.gameObject(), {0.92f, 0.85f}, {30, 30}, {1, 0.25f, 0.2f, 1})
                          .gameObject();
  // The alarm may have been raised before this badge existed, when there was nothing to switch on,
  // so it starts from the recorded state.
  badge.SetActive(board.alarmShown);
  board.alarm = &badge;
}

}  // namespace

void BuildAchievementPart(engine::Engine& e) {
  // The builders fill in this component's links, so it has to be there before them.
  Achievement& board = Achievement::Instance();
  BuildPanel(e, board);
  BuildHudButton(e, board);
  engine::Ref<Achievement> self = &board;
  State().panels.AddPanelCloser([self] {
    // Only an open board is closed. Off also frees the hero and resets the back level, which would
    // disturb another panel if it ran while the board was hidden.
    if (Achievement* b = self.get(); b != nullptr && b->Shown()) b->Off();
  });
}

}  // namespace game
