/*
 * Carries single fields between a record and the save store, in the form their table row names.
 * The StoredFields template calls these functions for each row or list entry: ReadRow then Bound
 * on load, WriteRow on save. The pointer held in a Target must match the form, since std::get
 * throws on a mismatch.
 */
#include "state/StoredFields.h"

#include "platform/runtime/log.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"

namespace game::stored {

Read ReadRow(const std::string& key, StoredForm form, Target target, const std::string& fallback) {
  // The store hands back an int here, so there is no text to parse and this form never reports
  // Unreadable. Only the default arrives as text: "5" gives 5.
  if (form == StoredForm::IntRow) {
    int* field = std::get<int*>(target);
    *field = SaveStore::GetInt(key, ParseStoredInt(fallback).value_or(0));
    return Read::Read;
  }
  // An absent key yields the default's text, which then takes the same parse as a stored one.
  const std::string text = SaveStore::GetString(key, fallback);
  switch (form) {
    case StoredForm::Int: {
      auto value = ParseStoredInt(text);
      // Leaving before the assignment is what keeps the field's earlier value.
      if (!value) return Read::Unreadable;
      *std::get<int*>(target) = *value;
      return Read::Read;
    }
    case StoredForm::Float: {
      auto value = ParseStoredFloat(text);
      if (!value) return Read::Unreadable;
      *std::get<float*>(target) = *value;
      return Read::Read;
    }
    case StoredForm::Date: {
      auto value = ParseStoredDate(text);
      if (!value) return Read::Unreadable;
      *std::get<engine::DateTime*>(target) = *value;
      return Read::Read;
    }
    case StoredForm::IntRow: break;
  }
  return Read::Read;
}

std::string Text(StoredForm form, Target target) {
  switch (form) {
    case StoredForm::Int:
    case StoredForm::IntRow: return FormatStoredInt(*std::get<int*>(target));
    case StoredForm::Float: return FormatStoredFloat(*std::get<float*>(target));
    case StoredForm::Date: return FormatStoredDate(*std::get<engine::DateTime*>(target));
  }
  return {};
}

void WriteRow(const std::string& key, StoredForm form, Target target) {
  if (form == StoredForm::IntRow) {
    SaveStore::SetInt(key, *std::get<int*>(target));
  } else {
    SaveStore::SetString(key, Text(form, target));
  }
}

void WarnUnreadable(std::string_view owner, const std::string& key, StoredForm form, Target kept) {
  engine::log::Warning(std::string(owner) + ": \"" + key + "\" holds \"" + SaveStore::GetString(key, "") +
                       "\", which does not read; it stays " + Text(form, kept));
}

// Changes only the field in memory; the stored row keeps its value until it is next written. With
// a range of 0 to 10, 12 becomes 10 and -3 becomes 0.
void Bound(std::string_view owner, const std::string& key, int& value, int low, int high) {
  if (value >= low && value <= high) return;
  const int bounded = value < low ? low : high;
  engine::log::Warning(std::string(owner) + ": \"" + key + "\" holds " + std::to_string(value) + ", read as " +
                       std::to_string(bounded));
  value = bounded;
}

}  // namespace game::stored
