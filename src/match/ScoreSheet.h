#pragma once

#include "platform/scene/Ref.h"

#include <array>
#include <span>

namespace dm {

namespace ui {
class Image;
class Text;
} // namespace ui

class Teams;

/// The batting side's eleven names and scores, as the side menu and the closing panels list them.
struct ScoreSheet {
    static constexpr int kRows = 11;

    std::array<Ref<ui::Text>, kRows> names;
    std::array<Ref<ui::Text>, kRows> scores;

    void WriteNames(const Teams& teams) const;
    void WriteScores() const;
};

/// Lights the first `count` stars; a count that the row cannot show lights none.
void LightStars(std::span<const Ref<ui::Image>> stars, int count);

} // namespace dm
