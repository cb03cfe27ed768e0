#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace engine {

/// Keeps the weight of the formatting library in one translation unit.
std::string format_arguments(fmt::string_view pattern, fmt::format_args arguments);

template <class... Args>
std::string formatted(fmt::format_string<Args...> pattern, Args&&... arguments) {
  return format_arguments(pattern, fmt::make_format_args(arguments...));
}

/// Decodes UTF-8; a malformed sequence becomes U+FFFD.
std::u32string to_characters(std::string_view utf8);
std::string to_utf8(std::u32string_view characters);

}  // namespace engine
