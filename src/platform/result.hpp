/*
 * Holds either a value or an error message in one variant; callers test it before reading, since
 * taking the side that is not held throws std::bad_variant_access.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace quenbalo {

// A value or a one-line error message, for loaders and parsers that face outside input.
template <class T>
class Result {
  public:
    // Left implicit so that a function can return a plain value.
    Result(T value) : v_(std::move(value)) {}
    static Result failure(std::string message) { return Result(Error{std::move(message)}); }

    bool ok() const { return std::holds_alternative<T>(v_); }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<T>(v_); }
    const T& value() const { return std::get<T>(v_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const std::string& error() const { return std::get<Error>(v_).message; }

  private:
    // A type of its own keeps the error distinct even when T is std::string.
    struct Error {
        std::string message;
    };
    explicit Result(Error e) : v_(std::move(e)) {}
    std::variant<T, Error> v_;
};

}  // namespace quenbalo
