#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace dm {

/// Dresses the match scene for the chosen venue and tells the match how large its field is.
class StadiumScript : public Component {
public:
    MaterialRef stadiumTexture;
    MaterialRef grass;
    Ref<SceneObject> boundryRope;
    Ref<SceneObject> boundryRopeB;
    Ref<SceneObject> boundryRopeC;

private:
    void Wake() override;
};

} // namespace dm
