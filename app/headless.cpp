#include "app/headless.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/screen_check.h"
#include "app/script.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "hero/UnitHolder.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/journal.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_find.h"
#include "platform/ui/ui_system.h"
#include "platform/world/camera.h"

namespace app {
namespace {

void PrintEntry(std::ostream& out, const engine::JournalEntry& e) {
  char time[32];
  std::snprintf(time, sizeof time, "%8.2f", e.realTime);
  out << time << "  " << e.kind << ": " << e.text << "\n";
}

// A journal line as printed, without its time: "scene: 1 World".
std::string Printed(const engine::JournalEntry& e) { return e.kind + ": " + e.text; }

// The journal lines printed since the script line before the current one
// ended: a wait or a check looks at these only, so an old line (the first
// load of the world, a toast long gone) never satisfies a later one.
std::vector<std::string>& FreshLines() {
  static std::vector<std::string> lines;
  return lines;
}

bool JournalHolds(std::string_view text) {
  for (const std::string& line : FreshLines()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

std::string LastJournalLine() {
  const auto& entries = engine::Journal::Entries();
  return entries.empty() ? "nothing in the journal" : "last journal line \"" + Printed(entries.back()) + "\"";
}

// Whether a tap at the widget's centre reaches it, and not something drawn over it.
bool TapReaches(GameHost& host, const engine::GameObject& widget) {
  const engine::Graphic* top = host.ui().Raycast(engine::ui::ScreenPointOf(widget));
  for (const engine::GameObject* o = top ? &top->gameObject() : nullptr; o; o = o->parent()) {
    if (o == &widget) return true;
  }
  return false;
}

// The widget a tap by name goes to. A path names one widget. A bare name may
// stand for many on screen (a revive button over every fallen enemy): the
// first whose centre a tap reaches, else the first shown.
engine::GameObject* WidgetToTap(GameHost& host, const std::string& name) {
  if (name.find('/') != std::string::npos) return engine::ui::FindWidget(host.engine(), name);
  engine::GameObject* shown = nullptr;
  engine::GameObject* reached = host.engine().FindActive([&](engine::GameObject& o) {
    if (o.name() != name) return false;
    if (!shown) shown = &o;
    return TapReaches(host, o);
  });
  return reached ? reached : shown;
}

// Raised units standing: the holder's groups whose live body is up.
int AlliesStanding() {
  const engine::GameObject* holder = game::UnitHolder();
  if (!holder) return 0;
  int standing = 0;
  for (int i = 0; i < holder->transform.childCount(); ++i) {
    const engine::Transform* group = holder->transform.GetChild(i);
    if (group->childCount() > 0 && group->GetChild(0)->gameObject().activeInHierarchy()) ++standing;
  }
  return standing;
}

// The first object of that name active in the hierarchy, in the order the
// engine's search walks the scene, looking only into the parts that are on:
// most of the world (the areas not entered) is switched off, and a wait asks
// every frame.
const engine::GameObject* FirstActive(const engine::GameObject& o, std::string_view name) {
  if (o.name() == name) return &o;
  for (int i = 0; i < o.transform.childCount(); ++i) {
    const engine::GameObject& child = o.transform.GetChild(i)->gameObject();
    if (!child.activeSelf()) continue;
    if (const engine::GameObject* found = FirstActive(child, name)) return found;
  }
  return nullptr;
}

bool WidgetShown(GameHost& host, const std::string& name) {
  if (name.find('/') == std::string::npos) {
    for (const engine::GameObject* root : host.engine().roots()) {
      if (!root->activeInHierarchy()) continue;
      if (FirstActive(*root, name)) return true;
    }
    return false;
  }
  engine::GameObject* widget = engine::ui::FindWidget(host.engine(), name);
  return widget && widget->activeInHierarchy();
}

// What a wait or a check sees now; empty when it holds.
std::string Unmet(GameHost& host, const ScriptCommand& c) {
  switch (c.kind) {
    case ScriptCommand::Kind::UntilJournal:
    case ScriptCommand::Kind::ExpectJournal:
      return JournalHolds(c.widget) ? ""
                                    : "no journal line since the line before holds \"" + c.widget + "\"; " +
                                          LastJournalLine();
    case ScriptCommand::Kind::UntilWidget:
      return WidgetShown(host, c.widget) ? "" : "no widget \"" + c.widget + "\" on screen";
    case ScriptCommand::Kind::ExpectStore: {
      if (!game::SaveStore::IsLoaded()) return "the save store is not open";
      const std::string value = game::SaveStore::GetString(c.widget, "\x01");
      if (value == c.value) return "";
      return value == "\x01" ? "store has no " + c.widget : "store " + c.widget + " = " + value;
    }
    case ScriptCommand::Kind::ExpectHeroAlive: {
      const game::PlayerData* record = host.engine().FindObjectOfType<game::PlayerData>();
      if (!record) return "no player record in the scene";
      if (!host.engine().FindObjectWithTag("Player")) return "no hero in the scene";
      return record->currentHp > 0 ? "" : "the hero has " + std::to_string(record->currentHp) + " hit points";
    }
    case ScriptCommand::Kind::ExpectAllies: {
      const int standing = AlliesStanding();
      if (std::to_string(standing) == c.value) return "";
      return std::to_string(standing) + " raised units stand with the hero";
    }
    default: return "";
  }
}

}  // namespace

int RunCommand(GameHost& host, const ScriptCommand& c, std::ostream& out, std::ostream& err) {
  engine::Input& input = *engine::Services::Get().input;
  switch (c.kind) {
    case ScriptCommand::Kind::TapWidget: {
      engine::GameObject* widget = WidgetToTap(host, c.widget);
      if (!widget || !widget->activeInHierarchy()) {
        err << "script line " << c.line << ": no widget \"" << c.widget << "\" on screen\n";
        return 3;
      }
      engine::Vec2 p = engine::ui::ScreenPointOf(*widget);
      input.Tap(p.x, p.y);
      break;
    }
    case ScriptCommand::Kind::TapPoint: {
      engine::Vec2 p = host.ui().view().ToScreen({c.x, c.y}, {1080, 1920});
      input.Tap(p.x, p.y);
      break;
    }
    case ScriptCommand::Kind::TapWorld: {
      engine::Camera* camera = host.WorldCamera();
      if (!camera) {
        err << "script line " << c.line << ": no world camera to tap through\n";
        return 3;
      }
      const float w = static_cast<float>(host.screenWidth()), h = static_cast<float>(host.screenHeight());
      const engine::Vec3 p = camera->WorldToScreenPoint({c.x, 0, c.y}, w, h);
      if (p.x < 0 || p.y < 0 || p.x > w || p.y > h) {
        err << "script line " << c.line << ": world point " << c.x << " " << c.y << " is off the screen\n";
        return 3;
      }
      input.Tap(p.x, p.y);
      break;
    }
    case ScriptCommand::Kind::Back: input.PressBack(); break;
    case ScriptCommand::Kind::Clock: engine::Clock::Advance(engine::TimeSpan::FromSeconds(c.clockSeconds)); break;
    case ScriptCommand::Kind::ExpectJournal:
    case ScriptCommand::Kind::ExpectStore:
    case ScriptCommand::Kind::ExpectHeroAlive:
    case ScriptCommand::Kind::ExpectAllies:
      if (std::string unmet = Unmet(host, c); !unmet.empty()) {
        err << "script line " << c.line << ": check failed: " << unmet << "\n";
        return 5;
      }
      break;
    case ScriptCommand::Kind::ExpectReadable: {
      Renderer renderer;
      renderer.report = true;
      std::string error;
      if (!renderer.Screenshot(host, host.screenWidth(), host.screenHeight(), "", &error)) {
        err << "script line " << c.line << ": expect readable: " << error << "\n";
        return 4;
      }
      const std::vector<std::string> problems = ScreenCheck{}.Problems(renderer.lastFrame());
      if (!problems.empty()) {
        err << "script line " << c.line << ": check failed: what a player cannot read:\n";
        for (const std::string& p : problems) err << "  " << p << "\n";
        return 5;
      }
      break;
    }
    case ScriptCommand::Kind::Screenshot: {
      Renderer renderer;
      std::string error;
      if (!renderer.Screenshot(host, host.screenWidth(), host.screenHeight(), c.widget, &error)) {
        err << "script line " << c.line << ": screenshot: " << error << "\n";
        return 4;
      }
      out << "screenshot: " << c.widget << "\n";
      break;
    }
    case ScriptCommand::Kind::UntilJournal:
    case ScriptCommand::Kind::UntilWidget: break;  // the runner waits
  }
  return 0;
}

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
  ScriptParse script;
  if (!options.script.empty()) {
    script = LoadScript(options.script);
    if (!script.ok()) {
      err << "script " << options.script << ": " << script.error << "\n";
      return 2;
    }
  }
  std::optional<double> limit;
  if (options.seconds) {
    limit = *options.seconds;
  } else if (options.frames) {
    limit = static_cast<double>(*options.frames) * options.frameDelta;
  }
  if (limit && !script.commands.empty() && EarliestEnd(script) > *limit + 1e-9) {
    err << "script " << options.script << ": line " << script.commands.back().line << " comes after the run ends at "
        << *limit << " s\n";
    return 2;
  }
  if (limit && !options.screenshot.empty() && options.screenshotAt > *limit + 1e-9) {
    err << "--at " << options.screenshotAt << " comes after the run ends at " << *limit << " s\n";
    return 2;
  }

  engine::Journal::Clear();
  FreshLines().clear();
  engine::Journal::SetListener([&out](const engine::JournalEntry& e) {
    PrintEntry(out, e);
    FreshLines().push_back(Printed(e));
  });
  struct ListenerReset {
    ~ListenerReset() {
      engine::Journal::SetListener(nullptr);
      FreshLines().clear();
    }
  } listenerReset;

  GameHost host(options);
  std::string error;
  if (!host.Boot(false, &error)) {
    err << error << "\n";
    return 2;
  }
  // Headless runs do not echo the log; this one the runner says.
  if (engine::Services::Get().settings->secretFromCommandLine()) {
    err << "warning: save.key came by the command line, which every user of this machine can read in the "
           "process list; put it in a settings file only you can read, or in "
        << engine::Settings::SaveKeyVariable() << "\n";
  }
  // A scene that failed to build is told at once (the game plays on under its
  // screen, so that a script may still look at it) and fails the run.
  size_t failuresTold = 0;
  auto tellFailures = [&] {
    for (; failuresTold < host.sceneFailures().size(); ++failuresTold) err << host.sceneFailures()[failuresTold] << "\n";
  };
  tellFailures();
  const float dt = static_cast<float>(options.frameDelta);
  size_t next = 0;
  double lastEnded = 0;                     // when the line before ended
  const ScriptCommand* waiting = nullptr;   // a wait in progress
  double waitEnds = 0;
  bool shot = options.screenshot.empty();
  // Without --seconds or --frames the run lasts until the script's last line
  // has ended, and one second more (or 10 s with no script), and at least to
  // the screenshot.
  auto over = [&](double now) {
    if (limit) return now + 1e-9 >= *limit;
    if (next < script.commands.size() || waiting) return now + 1e-9 >= ScriptLimits::kMaxSeconds;
    const double end = script.commands.empty() ? 10.0 : lastEnded + 1.0;
    return now + 1e-9 >= std::max(end, shot ? 0.0 : options.screenshotAt + options.frameDelta);
  };
  while (!over(host.engine().time().unscaledTime) && !host.quitRequested()) {
    const double now = host.engine().time().unscaledTime;
    host.BeginFrame();
    for (;;) {
      if (waiting) {
        const std::string unmet = Unmet(host, *waiting);
        if (!unmet.empty()) {
          if (now + 1e-9 < waitEnds) break;
          err << "script line " << waiting->line << ": waited " << waiting->within << " s: " << unmet << "\n";
          return 5;
        }
        waiting = nullptr;
        lastEnded = now;
        FreshLines().clear();
      }
      if (next >= script.commands.size()) break;
      const ScriptCommand& c = script.commands[next];
      const double due = c.relative ? lastEnded + c.at : std::max(c.at, lastEnded);
      if (due > now + 1e-9) break;
      ++next;
      if (c.IsWait()) {
        waiting = &c;
        waitEnds = now + c.within;
        continue;
      }
      if (int code = RunCommand(host, c, out, err); code != 0) return code;
      lastEnded = now;
      FreshLines().clear();
    }
    host.Step(dt);
    tellFailures();
    if (!shot && host.engine().time().unscaledTime + 1e-9 >= options.screenshotAt) {
      shot = true;
      Renderer renderer;
      if (!renderer.Screenshot(host, options.width, options.height, options.screenshot, &error)) {
        err << "screenshot: " << error << "\n";
        return 4;
      }
      out << "screenshot: " << options.screenshot << "\n";
    }
  }
  if (!host.quitRequested() && (next < script.commands.size() || waiting)) {
    const int line = waiting ? waiting->line : script.commands[next].line;
    err << "script line " << line << ": the run ended before it\n";
    return 5;
  }
  if (host.quitRequested()) out << "quit\n";
  host.Quit();
  return host.sceneFailures().empty() ? 0 : 6;
}

}  // namespace app
