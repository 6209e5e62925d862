/*
 * Reads TOML tables for the animation loaders and turns each fault it finds into an AssetError
 * with a message that points to the place, by line, key or event name.
 */
#include "platform/animation/AnimationFile.h"

namespace dm::animation_file {

toml::table Parse(std::string_view text) {
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        throw AssetError(fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
}

// Stops at the first key that is not in the list.
void AllowOnly(const toml::table& table, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, node] : table)
        if (std::ranges::find(keys, key.str()) == keys.end())
            throw AssetError(fmt::format("unknown option \"{}\"", key.str()));
}

const toml::table& AsTable(const toml::node& node) {
    if (!node.is_table())
        throw AssetError(fmt::format("line {}: expected a table", node.source().begin.line));
    return *node.as_table();
}

const toml::table& TableAt(const toml::table& table, std::string_view key) {
    // Static, because the caller receives a reference that must outlive this call.
    static const toml::table kEmpty;
    return table.contains(key) ? AsTable(*table.get(key)) : kEmpty;
}

float ReadAmount(const toml::table& table, std::string_view key, float fallback) {
    const auto amount = static_cast<float>(Read<double>(table, key, fallback));
    // TOML allows inf and nan, and nan would pass the test for negatives alone. The fallback goes
    // through the same check.
    if (!std::isfinite(amount) || amount < 0)
        throw AssetError(fmt::format("\"{}\" cannot be {}", key, amount));
    return amount;
}

// Events come out in the order of their names, not of their times. One exactly at `length` is
// accepted: with a length of 1.2, 1.2 passes and 1.3 throws.
std::vector<AnimationEvent> ReadEvents(const toml::table& table, float length) {
    const toml::table& times = TableAt(table, "events");
    std::vector<AnimationEvent> events;
    for (const auto& [name, node] : times) {
        events.push_back({std::string(name.str()), ReadAmount(times, name, 0)});
        if (events.back().seconds > length)
            throw AssetError(fmt::format("event \"{}\" comes after the end, at {} s", name.str(), length));
    }
    return events;
}

} // namespace dm::animation_file
