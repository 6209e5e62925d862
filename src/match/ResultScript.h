#pragma once

#include "match/ScoreSheet.h"
#include "platform/Platform.h"

#include <array>

namespace dm {

/// Fills the panel that ends a match or a challenge, each time it is shown.
class ResultScript : public Component {
public:
    Ref<ui::Text> result;
    Ref<ui::Text> pointsResult;
    Ref<ui::Text> rankPointsResult;
    std::array<Ref<ui::Image>, 3> resultStars;
    /// Super sixes, boundary finder, block it, super over, survival, bottles.
    std::array<Ref<ui::Image>, 6> miniIconImage;
    Ref<SceneObject> scorecardPanel;
    ScoreSheet scoreSheet;

private:
    void Enable() override { stale = true; }
    void LateUpdate() override;

    void ResultScoreCard();
    void MiniResult();

    bool stale = false;
};

} // namespace dm
