#pragma once
// The coupons the game knows (data/coupons.tsv, grammar in data/README.md):
// by slot, a salt and the SHA-256 of the salt followed by the code. The codes
// themselves are kept nowhere: a typed code is hashed with each salt and
// compared.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/DataTable.h"

namespace game {

struct CouponRow {
  int slot = 0;  // its flag CouponUsed<slot>
  std::string salt, hash;
};

class CouponTable {
 public:
  static std::filesystem::path DefaultFile();
  // Reads and checks the table; throws DataTableError naming the file and
  // line: a slot off 1 to 11 or given twice, an empty salt, a hash that is not
  // 64 lower-case hexadecimal digits.
  static CouponTable Load(const std::filesystem::path& file);
  static CouponTable Parse(std::string_view text, std::string name);
  static const CouponTable& Shipped();
  static DataProblems CheckShipped();
  // The hash a row holds for `code` under `salt`.
  static std::string HashOf(std::string_view salt, std::string_view code);

  // The slot of the coupon whose code `code` is exactly (no trimming, case
  // kept), or none.
  std::optional<int> Match(std::string_view code) const;
  const std::vector<CouponRow>& rows() const { return rows_; }

 private:
  static CouponTable From(const DataTable& table);
  std::vector<CouponRow> rows_;
};

}  // namespace game
