#pragma once

namespace dm {

/// Gives a picture an alpha that fades over time. It is worked out when asked for, so it costs a tick
/// nothing.
class Fading {
public:
    /// The faded alpha, which multiplies that of the picture's colour.
    float Alpha() const;
    /// Ends any fade.
    void SetAlpha(float alpha) { FadeTo(alpha, 0); }
    /// A fade in real time runs on while the game is paused.
    void FadeTo(float alpha, float seconds, bool inRealTime = false);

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
