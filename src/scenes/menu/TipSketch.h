#pragma once

#include "platform/render/Texture.h"
#include "scenes/kit/Kit.h"

// Marks to draw over a tip's picture. Points are units from its top left corner.
namespace dm::scenes::tips {

inline constexpr Vec2 kPictureSize{936, 702};

/// The path of a finger.
struct Stroke {
    Vec2 from;
    Vec2 to;
    float bow = 0; ///< how far its middle bulges to the right

    Vec2 At(float progress) const;
};

Place Around(Vec2 centre, Vec2 size);

/// Fills the box with a photograph with rounded corners. `dimming` lets what is drawn over it stand out.
void AddPhoto(SceneObject& box, const Texture& photo, float dimming = 0);
void AddArrow(SceneObject& box, const Stroke& stroke, Color color = kWhite);
/// A finger that follows the stroke again and again; for a stroke of no length, it taps.
void AddFinger(SceneObject& box, const Stroke& stroke, float seconds = 0.5F);
/// A few words on a dark pill.
void AddTag(SceneObject& box, const std::string& words, Vec2 centre, Color color = kWhite);
void AddBall(SceneObject& box, Vec2 centre);
/// One of the match's ground markers, as the camera foreshortens it.
ui::Image& AddMark(SceneObject& box, const char* texture, Vec2 centre, Vec2 size, Color color);
/// The power dial of a match with its ring three-quarters full.
void AddDial(SceneObject& box, Vec2 centre, const char* icon, const char* label, const theme::Tone& tone);

} // namespace dm::scenes::tips
