#pragma once

namespace dm {
class SceneObject;
}

// The pictures of the tips. Each `Draw` fills a box made by `AddPictureBox`.
namespace dm::scenes::tips {

/// A box of the pictures' size, for a panel's column.
SceneObject& AddPictureBox(SceneObject& panel);

void DrawShots(SceneObject& box);
void DrawPower(SceneObject& box);
void DrawBlock(SceneObject& box);
void DrawRadar(SceneObject& box);
void DrawPoints(SceneObject& box);
void DrawSymbols(SceneObject& box);

void DrawDelivery(SceneObject& box);
void DrawBouncer(SceneObject& box);
void DrawSpeed(SceneObject& box);
void DrawCurve(SceneObject& box);
void DrawSlog(SceneObject& box);
void DrawSetUp(SceneObject& box);
void DrawPlans(SceneObject& box);

} // namespace dm::scenes::tips
