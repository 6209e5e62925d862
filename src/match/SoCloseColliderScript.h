#pragma once

#include "platform/audio/SoundSource.h"
#include "platform/scene/Component.h"

namespace dm {

/// A zone just beside the stumps: the crowd and the bowler groan at a delivery that passes through it.
class SoCloseColliderScript : public Component {
public:
    SoundClip crowdAww{"crowdAww"};

private:
    void ZoneEnter(Collider& other) override;
};

} // namespace dm
