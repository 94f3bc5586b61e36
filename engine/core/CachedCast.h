#pragma once
// dynamic_cast with its answer remembered per dynamic type. Across shared libraries a failed
// dynamic_cast compares type names character by character at every level of the hierarchy, and the
// frame loop asks "is this component a T?" for every component of every object it walks.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// What dynamic_cast<T*> answers for objects of one dynamic type: the offset to the T inside, or none.
class CastTable {
 public:
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  /// The remembered offset for `type`, or null when it has not been asked yet.
  [[nodiscard]] const std::ptrdiff_t* Find(const std::type_info* type) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Hash(type);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[i];
      if (slot.type == type) return &slot.offset;
      if (!slot.type) return nullptr;
    }
  }
  void Remember(const std::type_info* type, std::ptrdiff_t offset) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    Place(type, offset);
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNotA;
  };
  [[nodiscard]] std::size_t Hash(const std::type_info* type) const {
    return ((reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 32) & (slots_.size() - 1);
  }
  void Place(const std::type_info* type, std::ptrdiff_t offset) {
    std::size_t i = Hash(type);
    while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {type, offset};
    ++count_;
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 32 : old.size() * 2, {});
    count_ = 0;
    for (const Slot& slot : old)
      if (slot.type) Place(slot.type, slot.offset);
  }
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

/// dynamic_cast<T*>(object) for a polymorphic `object` whose type holds `From` once (components).
/// Each thread keeps its own table, so worker threads may cast too.
template <class T, class From>
[[nodiscard]] T* CachedCast(From* object) {
  if (!object) return nullptr;
  thread_local CastTable table;
  const std::type_info* type = &typeid(*object);
  char* base = reinterpret_cast<char*>(const_cast<std::remove_const_t<From>*>(object));
  if (const std::ptrdiff_t* offset = table.Find(type))
    return *offset == CastTable::kNotA ? nullptr : reinterpret_cast<T*>(base + *offset);
  T* cast = dynamic_cast<T*>(object);
  table.Remember(type, cast ? reinterpret_cast<const char*>(cast) - base : CastTable::kNotA);
  return cast;
}

}  // namespace engine
