/*
 * Stores values as JSON text behind a checksum and keeps the previous save as a backup. A save
 * goes in full to a draft first; two renames then turn the current file into the backup and the
 * draft into the current file. Loading decodes both files and prefers the current one. Files that
 * fail to decode are listed in damaged_, and write() refuses to go on until each of them has been
 * renamed.
 */
#include "engine/store/save_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* draft_name = "progress.draft";

std::string checksum_line(std::string_view text) {
  uint32_t hash = 0x811c9dc5;  // FNV-1a
  // Without the cast, a byte above 0x7f would be sign-extended where char is signed, and the sum
  // would differ between platforms.
  for (const char byte : text) hash = (hash ^ uint8_t(byte)) * 0x01000193;
  return formatted("{:08x}\n", hash);
}

/// A line with a checksum, then a JSON object; all of it ASCII.
std::string encode(const StoredValues& values) {
  Json object = Json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
  }
  // The replace handler matters: the default one throws on a string that is not UTF-8.
  const std::string text = object.dump(1, ' ', true, Json::error_handler_t::replace) + '\n';
  return checksum_line(text) + text;
}

std::optional<StoredValues> decode(std::string_view contents) {
  // Without a line break, find() gives npos and the sum wraps to 0, so the whole contents count as
  // text. The check below then fails, since a checksum line ends in a line break.
  const std::string_view text = contents.substr(contents.find('\n') + 1);
  if (!contents.starts_with(checksum_line(text))) return std::nullopt;
  // With false as the last argument, bad JSON gives a discarded value instead of an exception, and
  // that is not an object.
  const Json object = Json::parse(text, nullptr, false);
  if (!object.is_object()) return std::nullopt;
  StoredValues values;
  for (const auto& item : object.items()) {
    if (item.value().is_number_integer()) values[item.key()] = item.value().get<int>();
    if (item.value().is_string()) values[item.key()] = item.value().get<std::string>();
  }
  return values;
}

std::string unused_name_for(const std::string& file) {
  for (int number = 1;; ++number) {
    std::string name = formatted("{}.damaged-{}", file, number);
    if (!host().read_file(name)) return name;
  }
}

}  // namespace

StoredValues SaveFile::load() {
  const std::optional<StoredValues> latest = read(name), backup = read(backup_name);
  if (!damaged_.empty()) {
    warn("The saved file {} is damaged and is being set aside; {}.", damaged_.front(),
         latest || backup ? "the last good copy is used" : "there is no good copy, so the game starts afresh");
    set_damaged_files_aside();
  }
  return latest.value_or(backup.value_or(StoredValues{}));
}

void SaveFile::save(const StoredValues& values) {
  // The flag is touched only when write() has failed, so a success does not use up the one
  // warning.
  if (write(values) || std::exchange(has_warned_, true)) return;
  warn("Progress cannot be saved. You can play on, but it will be lost when the game closes.");
}

std::optional<StoredValues> SaveFile::read(const char* file) {
  const std::optional<std::string> contents = host().read_file(file);
  // A missing file is not a damaged one; a first run finds neither.
  if (!contents) return std::nullopt;
  std::optional<StoredValues> values = decode(*contents);
  if (!values) damaged_.emplace_back(file);
  return values;
}

bool SaveFile::set_damaged_files_aside() {
  // Files that could not be renamed stay listed and are tried again at the next save.
  std::erase_if(damaged_, [](const std::string& file) { return host().rename_file(file, unused_name_for(file)); });
  return damaged_.empty();
}

bool SaveFile::write(const StoredValues& values) {
  if (!set_damaged_files_aside() || !host().write_file(draft_name, encode(values))) return false;
  // There is nothing to rename at the first save. Between the two renames, a load finds the backup.
  host().rename_file(name, backup_name);
  return host().rename_file(draft_name, name);
}

}  // namespace engine
