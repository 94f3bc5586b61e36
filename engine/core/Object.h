#pragma once
// Base of everything that lives in a scene, and weak references that notice when their target is gone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

/// Anything a scene holds: scene objects and their components. Each gets a slot in a process-wide
/// table so that weak references can tell whether it still exists without owning it.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Objects come from per-size pools (ObjectStorage.cpp), so those of one type lie together.
  static void* operator new(std::size_t size);
  static void operator delete(void* place, std::size_t size) noexcept;

  /// A number unique among live objects, stable for the object's life.
  [[nodiscard]] std::uint32_t InstanceId() const { return slot_; }
  [[nodiscard]] std::uint32_t Generation() const { return generation_; }

  /// The object registered in `slot` with `generation`, or null once it has been destroyed.
  [[nodiscard]] static Object* Resolve(std::uint32_t slot, std::uint32_t generation);
  /// How many objects this process has destroyed: a pointer taken from a live weak reference stays
  /// good while this has not changed, with no look-up.
  [[nodiscard]] static std::uint64_t DestroyedCount() { return destroyedCount_; }

 private:
  static inline std::uint64_t destroyedCount_ = 0;
  std::uint32_t slot_;
  std::uint32_t generation_;
};

/// Throws the std::logic_error for dereferencing a Ref of `type` that is empty or whose target is gone.
[[noreturn]] void FailDeadRef(const std::type_info& type, bool empty);

/// A weak reference: reads as null once its target is destroyed. Cheap to copy, never allocates.
/// Dereferencing one that reads as null throws std::logic_error naming its type.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) { Reset(other.Get()); }

  void Reset(T* target = nullptr) {
    target_ = target;
    if (target) {
      const Object* object = target;
      slot_ = object->InstanceId();
      generation_ = object->Generation();
    } else {
      slot_ = generation_ = 0;
    }
  }
  [[nodiscard]] T* Get() const {
    return target_ && Object::Resolve(slot_, generation_) ? target_ : nullptr;
  }
  T* operator->() const { return Live(); }
  T& operator*() const { return *Live(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  [[nodiscard]] T* Live() const {
    if (T* target = Get()) return target;
    FailDeadRef(typeid(T), target_ == nullptr);
  }

  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
