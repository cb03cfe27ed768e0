#pragma once

#include "engine/base/host.h"
#include "engine/base/text.h"

namespace engine {

/// A diagnostic line. It is not even formatted unless the host wants it.
template <class... Args>
void debug_log(fmt::format_string<Args...> pattern, Args&&... arguments) {
  if (!host().wants_debug_log()) return;
  host().log(LogLevel::debug, format_arguments(pattern, fmt::make_format_args(arguments...)));
}

/// Something that whoever runs the game should hear of.
template <class... Args>
void warn(fmt::format_string<Args...> pattern, Args&&... arguments) {
  host().log(LogLevel::warning, format_arguments(pattern, fmt::make_format_args(arguments...)));
}

}  // namespace engine
