#pragma once

#include "platform/scene/Component.h"

namespace dm {

class BowlerScript;
class Marker;

/// The ring that shows where a delivery will pitch. When the computer bowls its object hangs under the aim
/// point; when the player bowls the swipe moves it.
class PitchMarker : public Component {
public:
    /// On a child object, which is active only while the marker shows.
    Ref<Marker> graphicImage;

    /// Shows the computer's aim, later and less exactly the better he bowls, unless the settings or a
    /// disguised delivery forbid it.
    void PlaceMarker();
    /// Shows the player's own aim.
    void TouchPlaceMarker();

private:
    void Start() override;
    Routine MarkerPlacment();
    Routine TouchMarkerPlacment();
    Routine Show(float fadeoutTime);

    Ref<BowlerScript> bowlerScript;
};

} // namespace dm
