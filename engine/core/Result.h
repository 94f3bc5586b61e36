#pragma once
// What an operation on outside input (a file, an answer, a setting) gives back: its value, or an
// error text that names what was wrong and where. Such failures are expected and are handled by
// the caller; exceptions are kept for programming errors.
//
//   engine::Result<int> ReadCount(std::string_view text) {
//     if (text.empty()) return engine::Failure("no count");
//     return 3;
//   }
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace engine {

/// The error of a failed operation; converts to any Result.
struct Failure {
  explicit Failure(std::string why) : error(std::move(why)) {}
  std::string error;
};

/// A value of type T, or the error text of why there is none.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: converts as a value does
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}  // NOLINT

  [[nodiscard]] bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  /// The value; asking a failure for one is a programming error.
  [[nodiscard]] const T& value() const& { return ok() ? std::get<0>(state_) : Misused<const T&>(); }
  [[nodiscard]] T& value() & { return ok() ? std::get<0>(state_) : Misused<T&>(); }
  [[nodiscard]] T&& value() && { return ok() ? std::get<0>(std::move(state_)) : Misused<T&&>(); }
  [[nodiscard]] const T& operator*() const& { return value(); }
  [[nodiscard]] T& operator*() & { return value(); }
  [[nodiscard]] const T* operator->() const { return &value(); }
  [[nodiscard]] T* operator->() { return &value(); }
  /// The value, or `fallback` when the operation failed.
  [[nodiscard]] T ValueOr(T fallback) const& { return ok() ? std::get<0>(state_) : std::move(fallback); }
  /// Why the operation failed; empty when it did not.
  [[nodiscard]] const std::string& error() const {
    static const std::string none;
    return ok() ? none : std::get<1>(state_);
  }

 private:
  template <class R>
  [[noreturn]] R Misused() const {
    throw std::logic_error("the value of a failed result was read (" + std::get<1>(state_) + ")");
  }
  std::variant<T, std::string> state_;
};

/// The outcome of an operation that gives nothing back but can fail.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : error_(std::move(failure.error)), failed_(true) {}  // NOLINT

  [[nodiscard]] bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace engine
