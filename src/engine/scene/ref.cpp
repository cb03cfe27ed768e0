/*
 * Hands each tracked object an entry in the table that Ref looks into, reusing freed entries
 * first.
 */
#include "engine/scene/ref.h"

namespace engine {

std::vector<Tracked::Entry> Tracked::entries_(1);
std::vector<uint32_t> Tracked::free_entries_;

void throw_missing(const std::string& what) { throw MissingObject(what); }

Tracked::Tracked() {
  if (free_entries_.empty()) {
    index_ = uint32_t(entries_.size());
    entries_.emplace_back();
  } else {
    index_ = free_entries_.back();
    free_entries_.pop_back();
  }
  entries_[index_].target = this;
}

Tracked::~Tracked() {
  // A handle from generation 4 fails once this reads 5, even after reuse.
  entries_[index_] = {nullptr, entries_[index_].generation + 1};
  free_entries_.push_back(index_);
}

}  // namespace engine
