/*
 * Paints the pictures that carry lettering or people: the strip of advertising boards, the name on
 * the grass and the crowd. Lettering is rasterised separately and drawn over a finished
 * background, while the crowd is assembled as one long SVG text and rasterised at the end. The
 * crowd's random stream has a fixed seed, so the same colours give the same picture. Adding,
 * removing or reordering a random draw changes every spectator after it.
 */
#include "art/venue/Signs.h"

#include "platform/render/Lettering.h"
#include "platform/scene/Random.h"

#include <fmt/core.h>

namespace dm::art {
namespace {

constexpr Color kInk = Color::Hex(0x0b1733);
constexpr int kSeat = 32; ///< Pixels across one spectator.
constexpr int kRowHeight = 40;
constexpr int kSeatsInRow = 32;
constexpr int kRows = 8;

void Letter(Bitmap& sign, const Lettering& lettering, std::string_view text, glm::ivec2 middle) {
    const Bitmap letters = lettering.Rasterise(std::string(text));
    // Sideways the bitmap itself is centred; vertically the capitals' own middle is placed on the
    // point, so space above or below them does not shift the text.
    sign.Draw(letters, middle.x - letters.Width() / 2, middle.y - RoundToInt(lettering.CapitalsMiddle()));
}

template <std::size_t Count>
Color OneOf(const std::array<std::uint32_t, Count>& colors, RandomStream& random) {
    // `at` throws for an index equal to Count, so this relies on Int leaving out its upper bound.
    // A colour listed twice comes up twice as often.
    return Color::Hex(colors.at(std::size_t(random.Int(0, Count))));
}

Color Shirt(const StandStyle& stands, RandomStream& random) {
    constexpr std::array<std::uint32_t, 7> kOthers{0xf3efe6, 0xf3efe6, 0xe8503f, 0x25a56a,
                                                   0x1c2c54, 0xff9a3c, 0x7cc4ee};
    // Just over half wear one of the first two supporters' colours. The pale shirt fills two of
    // the seven other entries, about 13% of the whole crowd.
    const Color shirt =
        random.Chance(0.55F) ? stands.supporters.at(std::size_t(random.Int(0, 2))) : OneOf(kOthers, random);
    // A random share of grey-blue, from 5% to 35%, keeps equal shirts from looking identical.
    return Mix(shirt, Color::Hex(0x51658f), random.Float(0.05F, 0.35F));
}

std::string Spectator(const StandStyle& stands, RandomStream& random, Vec2 seat) {
    constexpr std::array<std::uint32_t, 4> kSkins{0xf2b288, 0xdba273, 0xbd8050, 0x7d4c30};
    constexpr std::array<std::uint32_t, 5> kHair{0x1d1714, 0x1d1714, 0x4a2f1c, 0xb98a44, 0xe8e4dc};
    const std::string shirt = SvgColor(Shirt(stands, random));
    const std::string skin = SvgColor(OneOf(kSkins, random));
    const std::string hair = SvgColor(OneOf(kHair, random));
    // About one spectator in six has raised arms. They are written before the body, so the shirt
    // covers the shoulders' ends.
    const std::string arms =
        random.Chance(0.16F)
            ? fmt::format(
                  R"(<path d="M-10-19L-14-37M10-19L14-37" stroke="{}" stroke-width="5" stroke-linecap="round"/>)",
                  skin)
            : "";
    // `seat` is the bottom middle of the place. SVG's y grows downwards, so the figure is drawn at
    // negative heights above it, and the small shifts break up the grid.
    const float x = seat.x + random.Float(-2.5F, 2.5F);
    const float y = seat.y + random.Float(-1, 3);
    return fmt::format(
        R"svg(<g transform="translate({:.1f} {:.1f})">{}<rect x="-12" y="-23" width="24" height="26" rx="8" fill="{}"/>)svg"
        R"(<circle cy="-29" r="7.5" fill="{}"/><path d="M-7.6-30A7.6 7.6 0 0 1 7.6-30Q0-34-7.6-30" fill="{}"/></g>)",
        x, y, arms, shirt, skin, hair);
}

std::string Rectangle(int x, int y, int width, int height, Color color) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", x, y, width, height,
                       SvgColor(color));
}

} // namespace

Bitmap PaintBoards(const Ground& ground) {
    constexpr glm::ivec2 kBoard{400, 56};
    struct Board {
        std::string_view text;
        Color paper;
        Color ink;
    };
    // The order is fixed by use elsewhere: the ground's name must stay at index kNameBoard, and
    // each board's index selects its slice of the strip.
    const std::array<Board, kBoardKinds> boards{{
        {"APL", Color::Hex(0xffc531), kInk},
        {"WORLD TROPHY", Color::Hex(0xe8483f), kWhite},
        {ground.name, Color::Hex(0xf7f4ec), ground.stands.wall},
        {"DUNMARROW", Color::Hex(0x16295a), kWhite},
        {"AWESOME", Color::Hex(0x14a3a0), kWhite},
    }};
    Bitmap strip(kBoard.x * kBoardKinds, kBoard.y);
    int left = 0;
    for (const Board& board : boards) {
        // Paper goes down before the letters. The third board, for instance, fills x from 800 to
        // 1200 and has its text centred on 1000.
        strip.Draw(Bitmap(kBoard.x, kBoard.y, board.paper), left, 0);
        Letter(strip, {.size = 54, .color = board.ink}, board.text, {left + kBoard.x / 2, kBoard.y / 2});
        left += kBoard.x;
    }
    return strip;
}

Bitmap PaintTurfSign(const Ground& ground) {
    Bitmap sign = Bitmap::FromSvg(fmt::format(
        R"(<svg width="512" height="128"><path d="M34 8H504L478 120H8Z" fill="{}" stroke="#f7f4ec" stroke-width="7"/></svg>)",
        SvgColor(Mix(ground.stands.trim, ground.stands.wall, 0.35F))));
    // Longer names get smaller letters to suit the 512-pixel width. The length is counted in
    // bytes, so an accented letter in UTF-8 counts more than once.
    Letter(sign, {.size = ground.name.size() > 10 ? 82 : 104, .italic = true}, ground.name, {256, 64});
    return sign;
}

Bitmap PaintCrowd(const StandStyle& stands) {
    constexpr int kWidth = kSeat * kSeatsInRow;
    RandomStream random(1);
    std::string svg = fmt::format(R"(<svg width="{}" height="{}">)", kWidth, kRowHeight * kRows);
    svg += Rectangle(0, 0, kWidth, kRowHeight * kRows, stands.seats.Shaded(0.55F));
    // Rows are painted from the top down, so the heads of a lower row cover the seats of the row
    // above.
    for (int row = 0; row < kRows; ++row) {
        // The bottom edge of the row: 40 for the first, 320 for the last.
        const int floor = (row + 1) * kRowHeight;
        svg += Rectangle(0, floor - 22, kWidth, 18, stands.seats);
        svg += Rectangle(0, floor - kRowHeight, kSeat, kRowHeight, stands.frame.Shaded(0.72F));
        // The lighter upper half over the full dark rectangle makes one step of the aisle in each
        // row.
        svg += Rectangle(0, floor - kRowHeight, kSeat, kRowHeight / 2, stands.frame.Shaded(0.9F));
        // Seat 0 is left out because the aisle takes that column. The first person is centred on
        // 48 and the last on 1008; about 9% of the seats stay empty.
        for (int seat = 1; seat < kSeatsInRow; ++seat)
            if (!random.Chance(0.09F)) svg += Spectator(stands, random, {seat * kSeat + kSeat / 2, floor});
    }
    return Bitmap::FromSvg(svg + "</svg>");
}

} // namespace dm::art
