#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace dm {

/// Thrown when an empty `Ref` is used. The message names the type that was expected.
class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const char* signature);
};

/// Base of everything that a `Ref` can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// True from the moment of destruction, although the memory lasts to the end of the tick.
    bool IsDestroyed() const { return !*lifeline; }

protected:
    Referable() = default;
    ~Referable() { CutLifeline(); }
    void CutLifeline() { *lifeline = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> lifeline = std::make_shared<bool>(true);
};

/// A handle that does not own its target and reads as empty once the target is destroyed.
/// `T` may be only declared, except where a `Ref` is made from it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : target(&object), lifeline(static_cast<const Referable&>(object).lifeline) {}
    Ref(T* object) : Ref(object ? Ref(*object) : Ref()) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    /// The target, or null when there is none any more.
    T* Get() const { return target && *lifeline ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get()) throw EmptyRefError(__PRETTY_FUNCTION__);
        return *target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> lifeline;
};

} // namespace dm
