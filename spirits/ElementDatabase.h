#pragma once
// The list of every spirit and egg: ordinary spirits at kind x 5 + step
// (0 to 44), eggs 55 to 60 at 45 to 50, the myth spirit of kind k at 51 + k.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "spirits/Element.h"

namespace game {

class ElementDatabase : public engine::Component {
 public:
  static ElementDatabase* instance;

  // Entries never move once loaded.
  std::vector<Element> elementDB;

  // Reads data/spirits.tsv; throws DataTableError naming the file and line.
  static std::vector<Element> LoadTable(const std::filesystem::path& file);
  static std::filesystem::path DefaultTable();
  // The boot's load-and-check: the table of the data folder, read afresh.
  static std::vector<std::string> CheckShipped();

  // Position of the first entry with this number, or -1.
  int IndexOf(int elementNumber) const;
  Element* FindByNumber(int elementNumber);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
