#pragma once

#include "platform/animation/Clip.h"
#include "platform/device/Assets.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Strict reading of TOML, for the clip and machine loaders only. Everything throws AssetError.
namespace dm::animation_file {

toml::table Parse(std::string_view text);

/// Refuses any other key, so that a misspelt option cannot pass unseen.
void AllowOnly(const toml::table& table, std::initializer_list<std::string_view> keys);

const toml::table& AsTable(const toml::node& node);
/// The table under `key`; an empty one if there is none.
const toml::table& TableAt(const toml::table& table, std::string_view key);

template <class T>
T Read(const toml::table& table, std::string_view key, T fallback) {
    const toml::node* node = table.get(key);
    if (!node) return fallback;
    const auto value = std::is_floating_point_v<T> ? node->value<T>() : node->value_exact<T>();
    if (!value) throw AssetError(fmt::format("\"{}\" has the wrong kind of value", key));
    return *value;
}

/// A finite number that is not negative.
float ReadAmount(const toml::table& table, std::string_view key, float fallback);

/// The "events" table, of names and times no later than `length`.
std::vector<AnimationEvent> ReadEvents(const toml::table& table, float length);

/// Runs `read`, putting `place` before the message of any AssetError.
template <class Reader>
auto Within(std::string_view place, Reader read) {
    try {
        return read();
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("{}: {}", place, error.what()));
    }
}

} // namespace dm::animation_file
