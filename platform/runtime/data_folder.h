#pragma once
// The program's folder under the platform's data folder: where a game keeps
// its save, its key and its other files unless told otherwise. The game names
// it at start-up; the engine itself knows no game's name.
#include <string>
#include <string_view>

namespace engine {

// The folder's name ("game" until the program sets one). A name that is
// empty, "." or "..", or holds a '/', is refused with a warning.
void SetDataFolderName(std::string_view name);
const std::string& DataFolderName();

// $XDG_DATA_HOME/<name> when that variable holds an absolute path, else
// $HOME/.local/share/<name>, else "save".
std::string DataFolder();

}  // namespace engine
