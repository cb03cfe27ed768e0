#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/current.h"

namespace engine {

/// Integers and strings by key, kept between runs. A value of the other type reads as absent.
class Preferences : public Current<Preferences> {
 public:
  bool has(std::string_view key) const { return values_.contains(key); }
  int get_int(std::string_view key, int absent = 0) const { return get(key, absent); }
  std::string get_string(std::string_view key, std::string absent = "") const { return get(key, std::move(absent)); }
  void set_int(std::string_view key, int value) { values_[std::string(key)] = value; }
  void set_string(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }

 private:
  template <class T>
  T get(std::string_view key, T absent) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : absent;
  }

  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

inline Preferences& preferences() { return Preferences::current(); }

}  // namespace engine
