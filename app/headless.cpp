#include "app/headless.h"

#include <SDL.h>

#include <cstdio>
#include <ostream>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/script.h"
#include "platform/device/services.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"

namespace app {
namespace {

void PrintEntry(std::ostream& out, const engine::JournalEntry& e) {
  char time[32];
  std::snprintf(time, sizeof time, "%8.2f", e.realTime);
  out << time << "  " << e.kind << ": " << e.text << "\n";
}

}  // namespace

int RunCommand(GameHost& host, const ScriptCommand& c, std::ostream& err) {
  engine::Input& input = *engine::Services::Get().input;
  switch (c.kind) {
    case ScriptCommand::Kind::TapWidget: {
      engine::GameObject* widget = engine::ui::FindWidget(host.engine(), c.widget);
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
    case ScriptCommand::Kind::Back: input.PressBack(); break;
    case ScriptCommand::Kind::Clock: engine::Clock::Advance(engine::TimeSpan::FromSeconds(c.clockSeconds)); break;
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
  double seconds = 10;
  if (options.seconds) {
    seconds = *options.seconds;
  } else if (options.frames) {
    seconds = static_cast<double>(*options.frames) * options.frameDelta;
  } else if (!script.commands.empty()) {
    seconds = script.commands.back().at + 1.0;
  }
  if (!options.screenshot.empty() && !options.seconds && !options.frames) {
    seconds = std::max(seconds, options.screenshotAt + options.frameDelta);
  }

  engine::Journal::Clear();
  engine::Journal::SetListener([&out](const engine::JournalEntry& e) { PrintEntry(out, e); });
  struct ListenerReset {
    ~ListenerReset() { engine::Journal::SetListener(nullptr); }
  } listenerReset;

  GameHost host(options);
  std::string error;
  if (!host.Boot(false, &error)) {
    err << error << "\n";
    return 2;
  }
  const float dt = static_cast<float>(options.frameDelta);
  size_t next = 0;
  bool shot = options.screenshot.empty();
  while (host.engine().time().unscaledTime + 1e-9 < seconds && !host.quitRequested()) {
    const double now = host.engine().time().unscaledTime;
    host.BeginFrame();
    while (next < script.commands.size() && script.commands[next].at <= now + 1e-9) {
      if (int code = RunCommand(host, script.commands[next++], err); code != 0) return code;
    }
    host.Step(dt);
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
  if (host.quitRequested()) out << "quit\n";
  host.Quit();
  return 0;
}

}  // namespace app
