#pragma once

#include <utility>

#if __has_include(<coroutine>) && !defined(__EMSCRIPTEN__)
#include <coroutine>
namespace engine {
namespace coroutines = std;
}
#else
#include <experimental/coroutine>
namespace engine {
namespace coroutines = std::experimental;
}
#endif

namespace engine {

/// What a routine waits for: `co_await wait_seconds(2);`. Every wait lasts at least until the next frame.
struct Wait {
  enum class Kind { game_time, real_time };

  float seconds = 0;
  Kind kind = Kind::real_time;
};

constexpr Wait wait_seconds(float seconds) { return {seconds, Wait::Kind::game_time}; }
constexpr Wait wait_real_seconds(float seconds) { return {seconds, Wait::Kind::real_time}; }
constexpr Wait next_frame() { return {}; }

/// The result of a coroutine that Behaviour::start_routine() can run. Take parameters by value: they must outlive
/// the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait{};

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coroutines::suspend_always initial_suspend() noexcept { return {}; }
    coroutines::suspend_always final_suspend() noexcept { return {}; }
    coroutines::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs up to the next wait; false when the routine has ended instead.
  bool resume() {
    handle_.resume();
    return !handle_.done();
  }
  Wait waiting_for() const { return handle_.promise().wait; }

 private:
  using Handle = coroutines::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
