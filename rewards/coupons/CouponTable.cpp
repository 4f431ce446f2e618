/*
 * Loads the coupon rows, checks them and finds the slot of a typed code. Load and Parse both go
 * through From, so a table from a file and one from text meet the same checks.
 */
#include "rewards/coupons/CouponTable.h"

#include <algorithm>

#include "platform/runtime/sha256.h"

namespace game {

namespace {

constexpr IntRange kSlots{.min = 1, .max = 11};
constexpr size_t kHashDigits = 64;

bool LowerHex(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::filesystem::path CouponTable::DefaultFile() { return DataDir() / "coupons.tsv"; }

CouponTable CouponTable::From(const DataTable& table) {
  CouponTable t;
  for (const DataTable::Row& row : table.rows()) {
    CouponRow c;
    c.slot = row.Int("slot", kSlots);
    for (const CouponRow& other : t.rows_) {
      if (other.slot == c.slot) row.Fail("slot " + std::to_string(c.slot) + " is given twice");
    }
    c.salt = row.NonEmpty("salt");
    c.hash = row.NonEmpty("hash");
    // Match compares hashes as plain text, so length and letter case matter.
    if (c.hash.size() != kHashDigits || !LowerHex(c.hash)) row.Refuse("hash", "is not 64 lower-case hexadecimal digits");
    t.rows_.push_back(std::move(c));
  }
  return t;
}

CouponTable CouponTable::Load(const std::filesystem::path& file) { return From(DataTable::Load(file)); }

CouponTable CouponTable::Parse(std::string_view text, std::string name) {
  return From(DataTable::Parse(text, std::move(name)));
}

const CouponTable& CouponTable::Shipped() {
  // Loaded on the first call and kept. If loading throws, nothing is kept and the next call tries
  // again.
  static const CouponTable table = Load(DefaultFile());
  return table;
}

DataProblems CouponTable::CheckShipped() {
  DataProblems problems;
  // Loads a fresh copy, so the check neither uses nor fills the table kept by Shipped.
  TryLoad(problems, [] { Load(DefaultFile()); });
  return problems;
}

std::string CouponTable::HashOf(std::string_view salt, std::string_view code) {
  std::string salted(salt);
  salted.append(code);
  return engine::Sha256Hex(salted);
}

std::optional<int> CouponTable::Match(std::string_view code) const {
  // Rows have their own salts, so the code is hashed anew for each; the first match wins.
  for (const CouponRow& row : rows_) {
    if (HashOf(row.salt, code) == row.hash) return row.slot;
  }
  return std::nullopt;
}

}  // namespace game
