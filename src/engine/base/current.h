#pragma once

#include <utility>

namespace engine {

/// Base of the services that a running game has one of, so that components reach them without being handed them.
/// The newest instance is the current one for as long as it lives.
template <class Service>
class Current {
 public:
  static Service& current() { return static_cast<Service&>(*current_); }
  static bool exists() { return current_ != nullptr; }

  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

 protected:
  Current() : previous_(std::exchange(current_, this)) {}
  ~Current() { current_ = previous_; }

 private:
  static inline Current* current_ = nullptr;
  Current* previous_;
};

}  // namespace engine
