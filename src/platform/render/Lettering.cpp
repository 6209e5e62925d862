/*
 * Rasterises lines of text with SDL_ttf and layers them into one picture: dropped copies at the
 * bottom, then the rim, then the letters. The rim is the same line rendered by a second font that
 * has an outline set. Both fonts come from a shared cache, and Measure supplies the size of the
 * picture that Rasterise fills.
 */
#include "platform/render/Lettering.h"

#include "platform/device/Assets.h"
#include "platform/render/Surfaces.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace dm {
namespace {

constexpr std::size_t kMostOpenFonts = 48;
constexpr SDL_Color kWhiteInk{255, 255, 255, 255};

std::string FontFile(Typeface typeface) {
    return FontPath(typeface == Typeface::Display ? "BebasNeue-Bold.otf" : "Lato-Bold.ttf");
}

/// Open fonts by size and style. Each holds its own rasterised glyphs, which is why only a few are kept.
class FontCache {
public:
    FontCache() { TTF_Init(); }
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache() {
        // The fonts must close before TTF_Quit, and the member itself would be destroyed only
        // after this body.
        fonts.clear();
        TTF_Quit();
    }

    /// Valid until the next call.
    TTF_Font* Get(const Lettering& style, int outline) {
        // The outline is a setting of the open font, so each width needs its own. Colour is absent
        // because glyphs are rendered white and coloured when drawn.
        const Key key{style.typeface, style.size, style.italic, outline};
        if (const auto found = fonts.find(key); found != fonts.end()) return found->second.get();
        // Empties the whole cache at once, which closes fonts handed out earlier.
        if (fonts.size() >= kMostOpenFonts) fonts.clear();
        return fonts.emplace(key, Open(style, outline)).first->second.get();
    }

private:
    using Key = std::tuple<Typeface, int, bool, int>;
    using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static Font Open(const Lettering& style, int outline) {
        const std::string file = FontFile(style.typeface);
        // SDL_ttf gets a size of at least 1, even for a style with 0 or less.
        Font font{TTF_OpenFont(file.c_str(), std::max(style.size, 1)), TTF_CloseFont};
        if (!font) throw AssetError("cannot open the font " + file);
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        TTF_SetFontStyle(font.get(), style.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
        TTF_SetFontOutline(font.get(), outline);
        return font;
    }

    std::map<Key, Font> fonts;
};

TTF_Font* FontFor(const Lettering& style, int outline = 0) {
    static FontCache cache;
    return cache.Get(style, outline);
}

Bitmap WhiteLetters(TTF_Font* font, const std::string& line) {
    return TakeSurface(TTF_RenderUTF8_Blended(font, line.c_str(), kWhiteInk));
}

} // namespace

Bitmap Lettering::Rasterise(const std::string& line) const {
    const Vec2 extent = Measure(line);
    Bitmap picture(static_cast<int>(extent.x), static_cast<int>(extent.y));
    const Bitmap letters = WhiteLetters(FontFor(*this), line);
    // Without an outline the letters themselves serve as the dropped copy. With outline 4 and drop
    // 5 the step is 2, so copies land at 5, 3 and 1.
    if (outline > 0 || drop > 0) {
        const Bitmap rim = outline > 0 ? WhiteLetters(FontFor(*this, outline), line) : letters;
        // Steps no longer than the rim is wide leave no gap between a letter and its dropped copy.
        for (int down = drop; down > 0; down -= std::max(outline / 2, 1))
            picture.Draw(rim, 0, down, outlineColor);
        if (outline > 0) picture.Draw(rim, 0, 0, outlineColor);
    }
    // The rim's picture extends `outline` pixels beyond the letters on each side, so this offset
    // centres them in it.
    picture.Draw(letters, outline, outline, color);
    return picture;
}

Vec2 Lettering::Measure(const std::string& line) const {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(FontFor(*this), line.c_str(), &width, &height);
    // A bare line of 100 x 30 with outline 3 and drop 4 needs 106 x 40.
    return {width + 2 * outline, height + 2 * outline + drop};
}

float Lettering::CapitalsMiddle() const {
    TTF_Font* font = FontFor(*this);
    int capitalHeight = 0;
    TTF_GlyphMetrics(font, 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
    // The baseline lies outline + ascent below the top. With outline 2, ascent 30 and capitals 20
    // high, the middle is at 22.
    return static_cast<float>(outline + TTF_FontAscent(font)) - static_cast<float>(capitalHeight) / 2;
}

} // namespace dm
