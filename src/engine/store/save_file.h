#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using StoredValue = std::variant<int, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Keeps values in the host's files. However a save is cut short, the next load gives all the old values or all the
/// new ones. Bytes of a string that are not UTF-8 come back as U+FFFD.
class SaveFile {
 public:
  static constexpr const char* name = "progress.save";
  /// The save before the latest.
  static constexpr const char* backup_name = "progress.backup";

  /// A damaged file is given another name, with a warning, and the last good copy is used.
  StoredValues load();
  /// Warns of the first failure only.
  void save(const StoredValues& values);

 private:
  std::optional<StoredValues> read(const char* file);
  bool set_damaged_files_aside();
  bool write(const StoredValues& values);

  std::vector<std::string> damaged_;  ///< Files that have yet to be set aside, and must not be overwritten.
  bool has_warned_ = false;
};

}  // namespace engine
