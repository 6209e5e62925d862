#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace dm {

/// Why something could not be done, in words for the log.
struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Failure failure) : reason(std::move(failure.reason)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return value.value(); }
    const T& operator*() const { return value.value(); }
    const T* operator->() const { return &value.value(); }
    /// Empty when there is a value.
    const std::string& Error() const { return reason; }

private:
    std::optional<T> value;
    std::string reason;
};

/// The result of something that yields no value.
using Status = Result<std::monostate>;
inline constexpr std::monostate kDone;

} // namespace dm
