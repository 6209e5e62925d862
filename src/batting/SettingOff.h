#pragma once

#include "platform/Platform.h"
#include "platform/animation/PoseAdjuster.h"

namespace dm {

class Figure;

/// Eases the running copy out of the stroke in which the striker stood, so that the two look like one man.
class SettingOff : public PoseAdjuster {
public:
    Ref<Figure> striker;

    void Adjust(Pose& pose) override;

private:
    void Enable() override;

    Vec3 toStriker{0}; ///< From where the copy appeared.
    double appearedAt = 0;
};

} // namespace dm
