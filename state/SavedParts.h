#pragma once
// The parts of the save that subsystems above the player record keep in their
// own components (the bag with the worn gear and the smithy's cells, the
// spirit storage): the player record's load and save (PlayerData, core/)
// call them in their place, and each reads and writes its own keys. A part
// registers here when its subsystem's database starts.
namespace game {

class SavedPart {
 public:
  virtual ~SavedPart() = default;
  // The cells and counts, while the record loads (the equipment panel up).
  virtual void Load() = 0;
  // After the rest of the record: what shows a loaded part (the worn gear in
  // its cells).
  virtual void LoadShown() {}
  virtual void Save() = 0;
};

struct SavedParts {
  SavedPart* items = nullptr;
  SavedPart* spirits = nullptr;
};

}  // namespace game
