/*
 * Forks one process per job, up to the number of cores, and reads each result back as JSON from a
 * temporary file. The parent collects workers as they end and holds early results until their
 * turn.
 */
#include "playtest/parallel.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <thread>

namespace playtest {
namespace {

struct Worker {
  size_t job;
  std::FILE* report;  ///< A nameless file that it writes its result to.
};

[[noreturn]] void work(const std::function<Json()>& job, std::FILE* report) {
  Json result;
  try {
    result = job();
  } catch (const std::exception& error) {
    result = {{"crashed", error.what()}};
  }
  std::fputs(result.dump().c_str(), report);
  std::fflush(report);
  // The child must end here; returning would let it carry on the parent's loop and fork workers
  // itself.
  std::exit(EXIT_SUCCESS);
}

Json result_of(const Worker& worker, int status) {
  // Parent and child share one file offset, which the child's writing left at the end.
  std::rewind(worker.report);
  Json result = Json::parse(worker.report, nullptr, false);
  std::fclose(worker.report);
  // Signals are tested first, as an exit status means something only after a normal exit.
  if (WIFSIGNALED(status)) return {{"crashed", strsignal(WTERMSIG(status))}};
  if (WEXITSTATUS(status) != 0 || result.is_discarded()) return {{"crashed", "it exited with an error"}};
  return result;
}

}  // namespace

void run_in_parallel(size_t count, const std::function<Json(size_t)>& job,
                     const std::function<void(size_t, Json)>& take) {
  // hardware_concurrency() may return 0, which would start no worker at all.
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::map<pid_t, Worker> workers;
  std::map<size_t, Json> finished;
  for (size_t started = 0, taken = 0; taken < count;) {
    for (; started < count && workers.size() < cores; ++started) {
      std::FILE* report = std::tmpfile();
      const pid_t process = report ? fork() : -1;
      if (process < 0) throw std::runtime_error(std::string("Cannot start a worker: ") + std::strerror(errno));
      if (process == 0) work([&] { return job(started); }, report);
      workers[process] = {started, report};
    }
    int status = 0;
    if (const auto worker = workers.extract(wait(&status)))
      finished[worker.mapped().job] = result_of(worker.mapped(), status);
    // If job 1 ends before job 0, it waits in `finished`; when 0 arrives, both are taken in order.
    for (; finished.contains(taken); ++taken) take(taken, std::move(finished.extract(taken).mapped()));
  }
}

// The flush matters: text still buffered at a fork would be printed again when the child exits.
void print_line(const Json& object) { std::cout << object.dump() << std::endl; }

double rounded(double value, int decimals) {
  // For 2.34567 and two decimals the scale is 100: 234.567 rounds to 235, giving 2.35.
  const double scale = std::pow(10, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace playtest
