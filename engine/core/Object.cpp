#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

// Slot 0 is never used, so a zeroed reference is always null.
// Never torn down, so objects destroyed during the process's teardown can still leave their slots.
std::vector<Slot>& Slots() {
  static auto* slots = new std::vector<Slot>(1);
  return *slots;
}
std::vector<std::uint32_t>& FreeSlots() {
  static auto* free = new std::vector<std::uint32_t>();
  return *free;
}

/// The C++ name of `type` as written in source ("enginetest::Mover").
std::string ReadableName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

}  // namespace

void FailDeadRef(const std::type_info& type, bool empty) {
  const std::string ref = "engine::Ref<" + ReadableName(type) + ">";
  throw std::logic_error(empty ? "dereferenced an empty " + ref + " (it was never set)"
                               : "dereferenced " + ref + ", whose object has been destroyed");
}

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  if (free.empty()) {
    slot_ = static_cast<std::uint32_t>(slots.size());
    slots.push_back({});
  } else {
    slot_ = free.back();
    free.pop_back();
  }
  Slot& s = slots[slot_];
  s.object = this;
  generation_ = ++s.generation;
}

Object::~Object() {
  Slots()[slot_].object = nullptr;
  FreeSlots().push_back(slot_);
  ++destroyedCount_;
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
  const auto& slots = Slots();
  if (slot == 0 || slot >= slots.size()) return nullptr;
  const Slot& s = slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

}  // namespace engine
