// The game program: a window by default, --headless for scripted runs.
#include <cstdio>
#include <iostream>

#include "app/game_host.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/window.h"
#include "platform/device/services.h"

int main(int argc, char** argv) {
  app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  const app::Options& options = parsed.options;
  // ParseOptions has already copied each value into strings of its own, so masking argv now leaves
  // the parsed settings intact. Run before the parse, it would hand on a save.key made of
  // asterisks.
  app::HideSecrets(argc, argv);
  if (options.showHelp) {
    std::fputs(app::HelpText().c_str(), stdout);
    return 0;
  }
  if (options.showVersion) {
    std::printf("vestiquorel %s\n", engine::Services::Get().device->AppVersion().c_str());
    return 0;
  }
  // The order settles a clash: with both --check-data and --headless given, only the tables are
  // checked.
  if (options.checkData) return app::RunCheckData(options, std::cout, std::cerr);
  if (options.headless) return app::RunHeadless(options, std::cout, std::cerr);
  return app::RunWindow(options);
}
