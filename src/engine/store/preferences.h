#pragma once

#include <string>
#include <string_view>

#include "engine/base/current.h"
#include "engine/store/save_file.h"

namespace engine {

/// Integers and strings by key, kept between runs. A value of the other type reads as absent.
class Preferences : public Current<Preferences> {
 public:
  Preferences() : values_(file_.load()) {}

  bool has(std::string_view key) const { return values_.contains(key); }
  int get_int(std::string_view key, int absent = 0) const { return get(key, absent); }
  std::string get_string(std::string_view key, std::string absent = "") const { return get(key, std::move(absent)); }
  void set_int(std::string_view key, int value) { set(key, value); }
  void set_string(std::string_view key, std::string value) { set(key, std::move(value)); }

  /// Called by the engine at the end of each frame, so that what one frame changes is saved together.
  void save_changes() {
    if (std::exchange(changed_, false)) file_.save(values_);
  }

 private:
  template <class T>
  T get(std::string_view key, T absent) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : absent;
  }

  void set(std::string_view key, StoredValue value) {
    const auto entry = values_.find(key);
    if (entry != values_.end() && entry->second == value) return;
    values_[std::string(key)] = std::move(value);
    changed_ = true;
  }

  SaveFile file_;
  StoredValues values_;
  bool changed_ = false;
};

inline Preferences& preferences() { return Preferences::current(); }

}  // namespace engine
