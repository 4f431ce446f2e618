/*
 * Builds the path of the game's data folder from the environment and one settable folder name.
 */
#include "platform/runtime/data_folder.h"

#include <cstdlib>

#include "platform/runtime/log.h"

namespace engine {
namespace {
// A static inside a function is ready on first use, even during another file's static
// initialisation.
std::string& Name() {
  static std::string name = "game";
  return name;
}
}  // namespace

void SetDataFolderName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
    log::Warning("data folder name '" + std::string(name) + "' refused: one plain folder name is needed");
    return;
  }
  Name() = std::string(name);
}

const std::string& DataFolderName() { return Name(); }

std::string DataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/" + Name();
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/" + Name();
  // A relative path, so it is resolved against the working directory.
  return "save";
}

}  // namespace engine
