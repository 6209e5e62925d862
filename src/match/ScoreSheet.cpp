/*
 * Copies the batters' names and the referee's scores into the rows of a sheet, and lights rows of
 * stars.
 */
#include "match/ScoreSheet.h"

#include "match/EventManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Teams.h"

namespace dm {

void ScoreSheet::WriteNames(const Teams& teams) const {
    // A roster shorter than the sheet leaves the other rows' text as it was; a longer one is cut
    // off at eleven.
    const std::size_t rows = std::min(names.size(), teams.Batters.size());
    for (std::size_t row = 0; row < rows; ++row) names[row]->SetText(teams.Batters[row].name);
}

void ScoreSheet::WriteScores() const {
    const auto& runs = EventManager::Instance().batsminScores;
    for (std::size_t row = 0; row < scores.size(); ++row) scores[row]->SetNumber(runs[row]);
}

void LightStars(std::span<const Ref<ui::Image>> stars, int count) {
    const int size = int(stars.size());
    for (int star = 0; star < size; ++star)
        stars[std::size_t(star)]->SetEnabled(count <= size && star < count);
}

} // namespace dm
