// How the core and a binding report failure to each other: an operation that can fail gives a
// Result, its value or a Failure whose message says why, in words the failure report can show.
// A caller that has nothing to add hands a failure on with RUNTIME_RETURN_IF_FAILED.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace runtime {

struct Failure {
  std::string message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : outcome_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return outcome_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only when ok().
  T& value() { return std::get<0>(outcome_); }
  const T& value() const { return std::get<0>(outcome_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // Only when not ok().
  const Failure& failure() const { return std::get<1>(outcome_); }
  const std::string& message() const { return failure().message; }

 private:
  std::variant<T, Failure> outcome_;
};

// An operation that gives nothing but may fail.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)) {}

  bool ok() const { return !failure_; }
  explicit operator bool() const { return ok(); }
  // Only when not ok().
  const Failure& failure() const { return *failure_; }
  const std::string& message() const { return failure().message; }

 private:
  std::optional<Failure> failure_;
};

}  // namespace runtime

// In a function that gives a Result of any type: when `result` (a Result, or an expression that
// gives one) holds a failure, returns that failure from the function, its message unchanged;
// otherwise goes on. A value it holds stays in it for the caller to take.
#define RUNTIME_RETURN_IF_FAILED(result)                                            \
  do {                                                                              \
    if (const auto& runtime_result_checked_ = (result); !runtime_result_checked_) { \
      return runtime_result_checked_.failure();                                     \
    }                                                                               \
  } while (false)
