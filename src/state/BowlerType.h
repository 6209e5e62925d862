/*
 * Names the kinds of bowling and sorts them into pace and spin; `None` is neither, so both tests
 * are false for it.
 */
#pragma once

namespace dm {

/// What a cricketer bowls.
enum class BowlerType { None, Fast, Medium, LegSpin, OffSpin };

constexpr bool IsPace(BowlerType type) {
    return type == BowlerType::Fast || type == BowlerType::Medium;
}

constexpr bool IsSpin(BowlerType type) {
    return type == BowlerType::LegSpin || type == BowlerType::OffSpin;
}

} // namespace dm
