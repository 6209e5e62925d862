#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Texture.h"

namespace dm {

/// A picture lying flat on the ground under its object, however that is turned. The object's x and y scale
/// stretch it along the world's x and z.
class Marker : public Drawable {
public:
    Texture texture;
    Vec2 size{1, 1}; ///< Metres at scale 1.
    Color color{1, 1, 1, 1};

    /// The faded alpha, which multiplies that of `color`.
    float Alpha() const;
    /// Ends any fade.
    void SetAlpha(float alpha) { FadeTo(alpha, 0); }
    /// A fade in real time runs on while the game is paused.
    void FadeTo(float alpha, float seconds, bool inRealTime = false);

    void Draw(DrawList& list) override;
    void Preload(DrawList& list) override { Draw(list); }

private:
    struct Fade {
        float from = 1;
        float to = 1;
        double start = 0;
        float seconds = 0;
        bool inRealTime = false;
    };

    Fade fade;
};

} // namespace dm
