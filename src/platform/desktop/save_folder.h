#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The game's folder under XDG_DATA_HOME, made at the first write. See Host for what the calls promise.
class SaveFolder {
 public:
  SaveFolder();

  /// A file that is there but cannot be read counts as empty, so that it is treated as damaged and not overwritten.
  std::optional<std::string> read(const std::string& name) const;
  bool write(const std::string& name, std::string_view contents) const;
  bool rename(const std::string& from, const std::string& to) const;

 private:
  std::filesystem::path path_;
};

}  // namespace platform
