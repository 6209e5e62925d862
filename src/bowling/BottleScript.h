#pragma once

#include "platform/audio/SoundSource.h"
#include "platform/scene/Component.h"

namespace dm {

class Body;

/// A bottle of the bowling challenge. It scores the first time the ball or another bottle strikes it.
class BottleScript : public Component {
public:
    Ref<Collider> bottleCollider;
    Ref<Body> bottleRB;
    Ref<SoundSource> source;
    SoundClip bottleSound{"bottleSound"};

private:
    void ContactStart(const Contact& contact) override;
    void BottleClink();
    Routine disableBottle();

    int noOfCollisions = 0;
};

} // namespace dm
