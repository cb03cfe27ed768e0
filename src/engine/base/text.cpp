/*
 * Formats text through fmt and converts between UTF-8 and one char32_t per code point, without
 * shared state.
 */
#define FMT_HEADER_ONLY
#include "engine/base/text.h"

#include <fmt/format.h>

namespace engine {

std::string format_arguments(fmt::string_view pattern, fmt::format_args arguments) {
  return fmt::vformat(pattern, arguments);
}

std::u32string to_characters(std::string_view utf8) {
  std::u32string characters;
  for (size_t next = 0; next < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[next++]);
    if (lead < 0x80) {
      characters += lead;
      continue;
    }
    // The lead byte tells how many bytes follow, and the mask keeps its payload: 0xe2 0x82 0xac
    // gives 2 missing and a start of 2, then 0x82 and 0x20ac.
    int missing = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    char32_t character = lead & (0x3f >> missing);
    for (; missing > 0 && next < utf8.size() && (utf8[next] & 0xc0) == 0x80; --missing) {
      character = character << 6 | (utf8[next++] & 0x3f);
    }
    // Leads below 0xc2 are stray continuation bytes or overlong forms. A byte that cuts a sequence
    // short was not consumed, so it starts the next character.
    characters += missing == 0 && lead >= 0xc2 && character <= 0x10ffff ? character : U'\ufffd';
  }
  return characters;
}

std::string to_utf8(std::u32string_view characters) {
  std::string utf8;
  for (const char32_t character : characters) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr char32_t lead_marks[] = {0x00, 0xc0, 0xe0, 0xf0};
    utf8 += char(lead_marks[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) utf8 += char(0x80 | (character >> 6 * i & 0x3f));
  }
  return utf8;
}

}  // namespace engine
