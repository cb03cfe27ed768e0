#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace playtest {

using Json = nlohmann::ordered_json;

/// Runs `job(0)` to `job(count - 1)` over the cores, each in a process of its own, and hands on their results in
/// order. A job that crashes or throws gives an object with only "crashed" in it.
void run_in_parallel(size_t count, const std::function<Json(size_t)>& job,
                     const std::function<void(size_t, Json)>& take);

void print_line(const Json& object);
/// To a few decimals, for printing.
double rounded(double value, int decimals = 2);

}  // namespace playtest
