#pragma once
// A record's stored fields, declared once. Each row of a record's table names
// the key, the form the value is stored in, its default and its range, and
// whether the record's own save writes it; loading, saving, the bounds and the
// warning about a value that does not read all come from the table.
//
//   Int, Float, Date  text rows in the forms of StoredValue.h
//   IntRow            an int row (SaveStore::SetInt)
//   Ints              a list: key + index for entries 0 .. n-1 ("Score0" ...)
//
// Load: an absent key gives the default (a date's default is the moment of the
// load moved by some hours); a text that does not read keeps the field as it
// was, with a warning, and skips the rows after it in its group (rows an older
// build read together); an int outside its range is taken to the nearer bound,
// with a warning. A list marked `untilZero` stops after its first 0 entry, on
// load and in Save (Write writes it whole). Save writes the rows marked `saved`; the others have their
// writers elsewhere, which store them through Write, one field at a time.
//
// A table may serve many records of one type (the item database's entries):
// its scalar keys then carry a suffix, the entry's position ("lev" + "12").
#include <array>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/clock.h"

namespace game {

enum class StoredForm { Int, Float, Date, IntRow };

struct StoredRule {
  bool saved = true;       // the record's Save writes it
  int group = 0;           // 0: alone; else rows that stop at the first that does not read
  bool untilZero = false;  // a list read and written up to its first 0 entry
  bool apart = false;      // read and written one at a time (Read, Write), never by Load or Save
  int low = std::numeric_limits<int>::min();
  int high = std::numeric_limits<int>::max();
};

// A row whose writer is elsewhere: the load reads it, the record's Save does not write it.
inline constexpr StoredRule kWrittenElsewhere{.saved = false};
// A row read and written on its own, at another moment than the record's load.
inline constexpr StoredRule kApart{.saved = false, .apart = true};
inline constexpr StoredRule InGroup(int group, bool saved = true) { return {.saved = saved, .group = group}; }

namespace stored {

using Target = std::variant<int*, float*, engine::DateTime*>;

enum class Read { Absent, Read, Unreadable };

// Reads `key` into `target` in `form`; an absent key reads `fallback` (a text
// in the same form). Unreadable: the target is left as it was.
Read ReadRow(const std::string& key, StoredForm form, Target target, const std::string& fallback);
void WriteRow(const std::string& key, StoredForm form, Target target);
// The text of a value in its stored form.
std::string Text(StoredForm form, Target target);
// The warning of a value that does not read, naming the record, the key and what it kept.
void WarnUnreadable(std::string_view owner, const std::string& key, StoredForm form, Target kept);
// Brings an int into [low, high], with a warning when it was outside.
void Bound(std::string_view owner, const std::string& key, int& value, int low, int high);

}  // namespace stored

template <class R>
class StoredFields {
 public:
  // `owner` names the record in warnings.
  explicit StoredFields(std::string owner) : owner_(std::move(owner)) {}

  StoredFields& Int(std::string key, int R::*field, int fallback, StoredRule rule = {}) {
    return Add(std::move(key), StoredForm::Int, rule, field, fallback);
  }
  StoredFields& IntRow(std::string key, int R::*field, int fallback, StoredRule rule = {}) {
    return Add(std::move(key), StoredForm::IntRow, rule, field, fallback);
  }
  StoredFields& Float(std::string key, float R::*field, float fallback, StoredRule rule = {}) {
    return Add(std::move(key), StoredForm::Float, rule, field, fallback);
  }
  // A date; absent, it is the load's moment moved by `hours`.
  StoredFields& Date(std::string key, engine::DateTime R::*field, double hours, StoredRule rule = {}) {
    Row row = Scalar(std::move(key), StoredForm::Date, rule, field);
    row.hours = hours;
    rows_.push_back(std::move(row));
    return *this;
  }
  // A list of ints (a std::array or std::vector member), key + index.
  template <class List>
  StoredFields& Ints(std::string key, List R::*field, int fallback, StoredRule rule = {}) {
    Row row;
    row.key = std::move(key);
    row.form = StoredForm::Int;
    row.rule = rule;
    row.list = true;
    row.fallback = fallback;
    row.size = [field](const R& r) { return (r.*field).size(); };
    row.at = [field](R& r, size_t i) -> stored::Target { return &(r.*field)[i]; };
    row.where = [field](const R& r) -> const void* { return &(r.*field); };
    rows_.push_back(std::move(row));
    return *this;
  }

  // Every stored field at its default (dates at their empty value).
  void SetDefaults(R& record) const {
    for (const Row& row : rows_)
      for (size_t i = 0; i < row.size(record); ++i) Reset(row.at(record, i), row);
  }

  // What a load did not read (left as it was, or skipped with its group).
  class Unread {
   public:
    template <class M>
    bool Has(const R& record, const M R::*field) const {
      const void* where = &(record.*field);
      for (const void* w : fields_)
        if (w == where) return true;
      return false;
    }

   private:
    friend class StoredFields;
    std::vector<const void*> fields_;
  };

  Unread Load(R& record, std::string_view suffix = {}) const {
    Unread unread;
    int failedGroup = 0;
    const engine::DateTime now = engine::Clock::Now();
    for (const Row& row : rows_) {
      if (row.rule.apart) continue;
      if (row.rule.group != 0 && row.rule.group == failedGroup) {
        unread.fields_.push_back(row.where(record));
        continue;
      }
      if (!ReadRowOf(record, row, suffix, now)) {
        unread.fields_.push_back(row.where(record));
        if (row.rule.group != 0) failedGroup = row.rule.group;
      }
    }
    return unread;
  }

  // Writes the rows marked saved.
  void Save(const R& record, std::string_view suffix = {}) const {
    for (const Row& row : rows_)
      if (row.rule.saved) WriteRow(record, row, suffix, row.rule.untilZero);
  }

  // Reads one field again (every entry of a list) as Load does; false when
  // some entry did not read.
  template <class M>
  bool Read(R& record, M R::*field, std::string_view suffix = {}) const {
    return ReadRowOf(record, Find(record, &(record.*field)), suffix, engine::Clock::Now());
  }

  // Writes one field, whether or not Save writes it: every entry of a list,
  // a list that Save stops at its first 0 too.
  template <class M>
  void Write(const R& record, const M R::*field, std::string_view suffix = {}) const {
    WriteRow(record, Find(record, &(record.*field)), suffix, false);
  }
  // Writes entry `index` of a list.
  template <class List>
  void WriteAt(const R& record, const List R::*field, size_t index) const {
    const Row& row = Find(record, &(record.*field));
    stored::WriteRow(Key(row, index, {}), row.form, row.at(const_cast<R&>(record), index));
  }

  // The key of a field (a list's prefix), as the table declares it.
  template <class M>
  const std::string& KeyOf(const R& record, const M R::*field) const {
    return Find(record, &(record.*field)).key;
  }

 private:
  struct Row {
    std::string key;
    StoredForm form = StoredForm::Int;
    StoredRule rule;
    bool list = false;
    std::variant<int, float> fallback = 0;
    double hours = 0;
    std::function<size_t(const R&)> size;
    std::function<stored::Target(R&, size_t)> at;
    std::function<const void*(const R&)> where;
  };

  template <class M, class D>
  StoredFields& Add(std::string key, StoredForm form, StoredRule rule, M R::*field, D fallback) {
    Row row = Scalar(std::move(key), form, rule, field);
    row.fallback = fallback;
    rows_.push_back(std::move(row));
    return *this;
  }

  template <class M>
  static Row Scalar(std::string key, StoredForm form, StoredRule rule, M R::*field) {
    Row row;
    row.key = std::move(key);
    row.form = form;
    row.rule = rule;
    row.size = [](const R&) { return size_t{1}; };
    row.at = [field](R& r, size_t) -> stored::Target { return &(r.*field); };
    row.where = [field](const R& r) -> const void* { return &(r.*field); };
    return row;
  }

  static std::string Key(const Row& row, size_t i, std::string_view suffix) {
    return row.list ? row.key + std::to_string(i) : row.key + std::string(suffix);
  }

  static std::string FallbackText(const Row& row, engine::DateTime now) {
    if (row.form == StoredForm::Date) {
      engine::DateTime date = now.AddHours(row.hours);
      return stored::Text(row.form, &date);
    }
    if (const int* i = std::get_if<int>(&row.fallback)) {
      int value = *i;
      return stored::Text(row.form, &value);
    }
    float value = std::get<float>(row.fallback);
    return stored::Text(row.form, &value);
  }

  static void Reset(stored::Target target, const Row& row) {
    if (int** i = std::get_if<int*>(&target)) **i = std::holds_alternative<int>(row.fallback) ? std::get<int>(row.fallback) : 0;
    if (float** f = std::get_if<float*>(&target))
      **f = std::holds_alternative<float>(row.fallback) ? std::get<float>(row.fallback) : 0.0f;
    if (engine::DateTime** d = std::get_if<engine::DateTime*>(&target)) **d = engine::DateTime{};
  }

  static bool IsZero(stored::Target target) {
    if (int** i = std::get_if<int*>(&target)) return **i == 0;
    return false;
  }

  bool ReadRowOf(R& record, const Row& row, std::string_view suffix, engine::DateTime now) const {
    const std::string fallback = FallbackText(row, now);
    bool ok = true;
    for (size_t i = 0; i < row.size(record); ++i) {
      const std::string key = Key(row, i, suffix);
      stored::Target target = row.at(record, i);
      if (stored::ReadRow(key, row.form, target, fallback) == stored::Read::Unreadable) {
        stored::WarnUnreadable(owner_, key, row.form, target);
        ok = false;
        if (row.rule.group != 0) break;
      } else if (auto* value = std::get_if<int*>(&target)) {
        stored::Bound(owner_, key, **value, row.rule.low, row.rule.high);
      }
      if (row.rule.untilZero && IsZero(target)) break;
    }
    return ok;
  }

  void WriteRow(const R& record, const Row& row, std::string_view suffix, bool untilZero) const {
    R& r = const_cast<R&>(record);  // the targets are only read
    for (size_t i = 0; i < row.size(record); ++i) {
      stored::Target target = row.at(r, i);
      stored::WriteRow(Key(row, i, suffix), row.form, target);
      if (untilZero && IsZero(target)) break;
    }
  }

  const Row& Find(const R& record, const void* where) const {
    for (const Row& row : rows_)
      if (row.where(record) == where) return row;
    throw std::logic_error(owner_ + ": a field that is not in its table");
  }

  std::string owner_;
  std::vector<Row> rows_;
};

}  // namespace game
