/*
 * Reads, writes and renames the game's files in one folder, whose path is settled once, at
 * construction. Failures come back as return values: the error codes passed to the filesystem
 * calls keep those from throwing.
 */
#include "platform/desktop/save_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::filesystem::path data_home() {
  const char* chosen = std::getenv("XDG_DATA_HOME");
  // A relative path is ignored and the default used instead.
  if (chosen && chosen[0] == '/') return chosen;
  const char* home = std::getenv("HOME");
  // The user database is asked only when HOME is not set; without an entry there, the current
  // folder serves.
  const passwd* user = home ? nullptr : getpwuid(getuid());
  return std::filesystem::path(home ? home : user ? user->pw_dir : ".") / ".local/share";
}

}  // namespace

SaveFolder::SaveFolder() : path_(data_home() / "oddjobs") {}

std::optional<std::string> SaveFolder::read(const std::string& name) const {
  std::error_code ignored;
  if (!std::filesystem::exists(path_ / name, ignored)) return std::nullopt;
  std::ostringstream contents;
  contents << std::ifstream(path_ / name, std::ios::binary).rdbuf();
  return contents.str();
}

bool SaveFolder::write(const std::string& name, std::string_view contents) const {
  std::error_code ignored;
  std::filesystem::create_directories(path_, ignored);
  std::FILE* file = std::fopen((path_ / name).c_str(), "wb");
  if (!file) return false;
  // The order matters: fflush moves the bytes from the C library to the system, and fdatasync then
  // waits until they are on the disk.
  const bool is_durable = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
                          std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
  // fclose stands first so that the file is closed even when writing failed.
  return std::fclose(file) == 0 && is_durable;
}

bool SaveFolder::rename(const std::string& from, const std::string& to) const {
  return std::rename((path_ / from).c_str(), (path_ / to).c_str()) == 0;
}

}  // namespace platform
