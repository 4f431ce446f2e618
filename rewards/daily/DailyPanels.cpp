/*
 * Builds one canvas with the check-in popup, the mailbox and the pass popup, and connects them to
 * the game. Each builder lays out its widgets, then hands references to those that change later to
 * the component on the panel, which fills and hides them from then on. Taps reach the component
 * through an engine::Ref looked up at tap time. Opening and closing from outside goes through
 * State().panels: an opener for the check-in and one for the mailbox, and a closer for each of the
 * three popups.
 */
#include "rewards/daily/DailyPanels.h"

#include <string>

#include "core/camera/CameraMovement.h"
#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "rewards/daily/EventDay.h"
#include "rewards/daily/Mail.h"
#include "state/GameState.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using widgets::Line;
using widgets::Picture;

constexpr int kSortOrder = 19;
constexpr engine::Color kWhite{1, 1, 1, 1};
// Over a claimed cell: a shade with its word.
constexpr engine::Color kShade{0, 0, 0, 0.55f};

// The picture and caption of each day's reward.
struct DayCell {
  // The caption is held by reference, so it must name a text that outlives the cell; the table in
  // BuildCheckIn binds it to _text entries.
  std::string icon;
  const TextPair& caption;
};

// Makes a button that runs `what` on a component. The listener keeps a Ref instead of the plain
// reference, so a tap that comes after the component is gone does nothing. `what` is copied into
// the listener and must not hold references to the builder's locals.
template <typename C, typename F>
engine::Button& Tap(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size,
                    const TextPair& label, C& target, F what) {
  engine::Button& button = widgets::Button(e, name, parent, anchor, size, label);
  engine::Ref<C> self = &target;
  button.AddListener([self, what] {
    if (C* c = self.get()) what(*c);
  });
  return button;
}

void BuildCheckIn(engine::Engine& e, GameObject& canvas) {
  GameObject& pop = widgets::Panel(e, "EventPop", canvas, {1040, 1500}, false);
  // Just the alpha is set, so the panel keeps its colour and becomes opaque.
  pop.GetComponent<engine::Image>()->color.a = 1;
  EventDay& event = pop.AddComponent<EventDay>();
  event.pop = &pop;
  Line(e, "Title", pop, {0.5f, 0.94f}, {800, 100}, 52, "event.title"_text);
  Tap(e, "EventClose", pop, {0.92f, 0.94f}, {110, 110}, TextPair{"X", "X"}, event, [](EventDay& d) { d.Close(); });
  // Pictures and captions by cell, in the order of the reward table in EventDay.cpp. The two
  // tables aren't linked: a changed reward needs its cell changed here too. Cells 3 and 6 share a
  // caption because both pay 200 gems.
  const DayCell cells[EventDay::kDays] = {
      {"daily.key", "event.cell0"_text},  {"daily.gems", "event.cell1"_text}, {"daily.staff", "event.cell2"_text},
      {"daily.gems", "event.cell3"_text}, {"daily.staff", "event.cell4"_text}, {"daily.potion", "event.cell5"_text},
      {"daily.gems", "event.cell3"_text}, {"daily.egg", "event.cell7"_text},   {"daily.gems", "event.cell8"_text},
      {"daily.egg", "event.cell9"_text},
  };
  for (int i = 0; i < EventDay::kDays; ++i) {
    // Two rows of five. Cell 7 is in column 7 % 5 = 2, so x = 0.12 + 0.38 = 0.5, and in the lower
    // row at y = 0.3.
    const float x = 0.12f + 0.19f * static_cast<float>(i % 5);
    const float y = i < 5 ? 0.66f : 0.3f;
    const std::string name = "Day" + std::to_string(i);
    // The button's own label stays empty, as the day, icon and caption are added as its children
    // below. `i` is captured by value because the loop variable is gone when the tap comes.
    engine::Button& cell =
        Tap(e, name.c_str(), pop, {x, y}, {180, 440}, TextPair{"", ""}, event, [i](EventDay& d) { d.ActivateEvent(i); });
    GameObject& o = cell.gameObject();
    // Cells count from 0 but the player sees days from 1: cell 0 is headed as day 1.
    const std::string day = std::to_string(i + 1);
    Line(e, "Day", o, {0.5f, 0.88f}, {170, 60}, 32, "event.day.head"_text.ko + day + "event.day.tail"_text.ko,
         "event.day.head"_text.en + day + "event.day.tail"_text.en);
    Picture(e, "Icon", o, {0.5f, 0.58f}, {130, 130}, kWhite).sprite = cells[i].icon;
    Line(e, "Reward", o, {0.5f, 0.22f}, {170, 150}, 26, cells[i].caption);
    GameObject& mark = widgets::Widget(e, "Done", o, {0.5f, 0.5f}, {180, 440});
    mark.AddComponent<engine::Image>().color = kShade;
    Line(e, "Claimed", mark, {0.5f, 0.5f}, {170, 70}, 34, "event.claimed"_text);
    // Hidden until EventDay shows it for a claimed day. ActivateEvent also reads its active state
    // and ignores taps on a marked cell, so the mark is more than decoration.
    mark.SetActive(false);
    event.done[static_cast<size_t>(i)] = &mark;
  }
  engine::Ref<EventDay> self = &event;
  PanelLevels& levels = State().panels;
  // Activating the object is enough: EventDay::OnEnable switches the UI camera, loads the days and
  // starts the watch.
  levels.SetOpener(panels::kEvent, [self] {
    if (EventDay* d = self.get()) d->gameObject().SetActive(true);
  });
  levels.AddPanelCloser([self] {
    // A hidden check-in must be left alone here: Close() also resets the shared back state and
    // turns the UI camera on, which would disturb whichever panel is showing.
    if (EventDay* d = self.get(); d != nullptr && d->gameObject().activeSelf()) d->Close();
  });
}

void BuildMailbox(engine::Engine& e, GameObject& canvas) {
  GameObject& panel = widgets::Panel(e, "MailPop", canvas, {1040, 1400}, false);
  panel.GetComponent<engine::Image>()->color.a = 1;
  Mail& mail = panel.AddComponent<Mail>();
  mail.mailSelf = &panel;
  Line(e, "Title", panel, {0.5f, 0.93f}, {800, 100}, 52, "mail.title"_text);
  Tap(e, "MailClose", panel, {0.92f, 0.93f}, {110, 110}, TextPair{"X", "X"}, mail, [](Mail& m) { m.Close(); });
  const char* icons[Mail::kSlots] = {"daily.box", "daily.gems", "daily.box"};
  const TextPair* captions[Mail::kSlots] = {&"mail.caption0"_text, &"mail.caption1"_text, &"mail.caption2"_text};
  const TextPair* heads[Mail::kSlots] = {&"mail.head0"_text, &"mail.head1"_text, &"mail.head2"_text};
  for (int i = 0; i < Mail::kSlots; ++i) {
    const size_t s = static_cast<size_t>(i);
    // Rows from top to bottom: 0.74, 0.50 and 0.26.
    const float y = 0.74f - 0.24f * static_cast<float>(i);
    GameObject& row = widgets::Widget(e, ("Slot" + std::to_string(i)).c_str(), panel, {0.5f, y}, {960, 300});
    row.AddComponent<engine::Image>().color = {0.12f, 0.12f, 0.16f, 0.9f};
    Line(e, "Head", row, {0.35f, 0.85f}, {600, 60}, 32, *heads[i]);
    engine::Image& icon = Picture(e, "MailImg", row, {0.1f, 0.45f}, {130, 130}, kWhite);
    icon.sprite = icons[i];
    mail.mailImg[s] = &icon.gameObject();
    engine::Text& caption = Line(e, "MailTxt", row, {0.42f, 0.45f}, {460, 150}, 28, *captions[i]);
    // Mail hides this parent of the caption's object rather than the Text itself, so whatever lies
    // under the parent disappears with it.
    mail.mailTxt[s] = &caption.gameObject().transform.parent()->gameObject();
    mail.mailTime[s] = &Line(e, "MailTime", row, {0.42f, 0.12f}, {460, 60}, 28);
    engine::Button& take = widgets::MakeButton(e, "Receive", row, {0.83f, 0.45f}, {260, 120}, "");
    // The button starts without a label; Mail writes the slot's state into this text as it
    // changes.
    mail.recieveTxt[s] = widgets::ButtonLabel(take);
    engine::Ref<Mail> self = &mail;
    take.AddListener([self, i] {
      Mail* m = self.get();
      if (m == nullptr) return;
      // The slots have separate claim methods with no shared signature by number, so the row index
      // picks one here. A fourth slot would need its own line.
      if (i == 0) m->Mail0();
      if (i == 1) m->Mail1();
      if (i == 2) m->Mail2();
    });
  }
  // The pass popup: what the two packages' mail slots hold.
  GameObject& passPop = widgets::Panel(e, "PassPop", canvas, {900, 900}, false);
  // The pass popup hangs on the canvas, not on the mail panel, so hiding the mailbox doesn't hide
  // it; hence its own closer below.
  passPop.GetComponent<engine::Image>()->color = widgets::kPopupColor;
  Pass& pass = passPop.AddComponent<Pass>();
  pass.passPop = &passPop;
  Line(e, "Title", passPop, {0.5f, 0.88f}, {700, 90}, 46, "pass.title"_text);
  Line(e, "Text", passPop, {0.5f, 0.5f}, {800, 520}, 32, "pass.text"_text);
  Tap(e, "PassClose", passPop, {0.5f, 0.1f}, {300, 110}, "mine.cancel"_text, pass, [](Pass& p) { p.close(); });
  Tap(e, "PassBtn", panel, {0.5f, 0.06f}, {360, 110}, "pass.open"_text, pass, [](Pass& p) { p.Pop(); });

  engine::Ref<Mail> self = &mail;
  engine::Ref<Pass> passRef = &pass;
  PanelLevels& levels = State().panels;
  levels.SetOpener(panels::kMail, [self] {
    Mail* m = self.get();
    if (m == nullptr) return;
    // Mail::OnEnable doesn't touch the UI camera, unlike EventDay::OnEnable, so the opener has to
    // switch it off itself.
    CameraMovement::Instance().uiCameraOff();
    m->gameObject().SetActive(true);
  });
  levels.AddPanelCloser([self] {
    if (Mail* m = self.get(); m != nullptr && m->gameObject().activeSelf()) m->Close();
  });
  levels.AddPanelCloser([passRef] {
    if (Pass* p = passRef.get(); p != nullptr && p->gameObject().activeSelf()) p->close();
  });
}

}  // namespace

void BuildDailyPart(engine::Engine& e) {
  GameObject& canvas = e.CreateObject("DailyCanvas");
  canvas.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  BuildCheckIn(e, canvas);
  BuildMailbox(e, canvas);
}

}  // namespace game
