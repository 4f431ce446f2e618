// A headless input script, read and then carried out on a running game: the
// parser must answer any text with commands or an error naming a line, and
// every command it gives must be safe to run (taps anywhere or on any name,
// the back key, clock moves up to the limits, waits and checks).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "app/game_host.h"
#include "app/headless.h"
#include "app/script.h"
#include "fuzz/fuzz_support.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/log.h"

namespace {

// The game, booted once and again after a run that quit it. Never destroyed
// at exit: the engine's own statics may be gone by then.
app::GameHost* host = nullptr;

app::GameHost& Host() {
  if (host != nullptr && !host->quitRequested()) return *host;
  if (host != nullptr) {
    host->Quit();
    delete host;
  }
  app::Options options;
  options.headless = true;
  options.saveDir = (fuzz::ScratchFolder() / "save").string();
  options.seed = 1;
  host = new app::GameHost(options);
  std::string error;
  if (!host->Boot(false, &error)) std::abort();
  return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::log::SetMinimumLevel(engine::LogLevel::Error);
  app::ScriptParse script = app::ParseScript(fuzz::Text(data, size));
  if (!script.ok()) {
    if (script.error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  double last = 0;
  for (const app::ScriptCommand& c : script.commands) {
    if (!(c.at >= 0 && c.at <= app::ScriptLimits::kMaxSeconds)) std::abort();
    if (c.relative) continue;
    if (c.at < last) std::abort();
    last = c.at;
  }
  engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 12, 30, 9, 0, 0));
  engine::Journal::Clear();
  std::ostringstream out, err;
  // One frame after each command, and no more than a few dozen of them: the
  // commands are what is under test, not the length of the run.
  std::size_t run = 0;
  for (const app::ScriptCommand& c : script.commands) {
    if (++run > 40) break;
    // A screenshot writes the file the script names: not the fuzzer's to pick.
    if (c.kind == app::ScriptCommand::Kind::Screenshot) continue;
    app::GameHost& game = Host();
    game.BeginFrame();
    app::RunCommand(game, c, out, err);
    game.Step(1.0f / 60.0f);
  }
  return 0;
}
