#pragma once

#include "art/venue/VenueStyle.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"

namespace dm::art {

/// The grass material of a ground, before any match has dressed it.
Material GrassOf(const VenueStyle& style);

/// Everything that stands still at a venue, the rope apart.
std::vector<DrawItem> VenueItems(const VenueStyle& style, const Material& grass);

/// Draws, and lights the scene as, whichever venue the texture of `stadium` names.
class VenueView : public Drawable {
public:
    MaterialRef stadium;
    MaterialRef grass;

    void Draw(DrawList& list) override;
    void Preload(DrawList& list) override { Draw(list); }

private:
    const VenueStyle* shownStyle = nullptr;
    std::vector<DrawItem> items;
};

} // namespace dm::art
