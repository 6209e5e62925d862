#pragma once

#include "platform/scene/Color.h"
#include "platform/ui/TextStyle.h"

// The interface's colours, type and measures. Lengths are units of a screen 1080 wide.
namespace dm::theme {

inline constexpr Color kInk = Color::Hex(0x0b1733);
inline constexpr Color kPlate = kInk.WithAlpha(0.88F); ///< under text that lies over the 3D picture
inline constexpr Color kPanel = Color::Hex(0x16295a);
inline constexpr Color kRow = Color::Hex(0x1e3672);
inline constexpr Color kLine = Color::Hex(0x2f4a8f);
inline constexpr Color kMuted = Color::Hex(0xa9bce6);
inline constexpr Color kGold = Color::Hex(0xffc531);
inline constexpr Color kGoldText = Color::Hex(0xffd84a);

/// The colours of something to press.
struct Tone {
    Color top;
    Color bottom;
    Color lip;
    Color label = kWhite;
};

/// For the one button of a screen that matters most.
inline constexpr Tone kGoldTone{Color::Hex(0xffd84a), Color::Hex(0xffab1a), Color::Hex(0xb86a00), kInk};
inline constexpr Tone kBlueTone{Color::Hex(0x3b92ff), Color::Hex(0x1f62d8), Color::Hex(0x123c8f)};
inline constexpr Tone kTealTone{Color::Hex(0x22c7b8), Color::Hex(0x0f9a9a), Color::Hex(0x09605f)};
inline constexpr Tone kPurpleTone{Color::Hex(0xa05cf5), Color::Hex(0x7e29d6), Color::Hex(0x4a1690)};
inline constexpr Tone kGreenTone{Color::Hex(0x5bd65a), Color::Hex(0x25a53f), Color::Hex(0x146b2a)};
inline constexpr Tone kRedTone{Color::Hex(0xff6b57), Color::Hex(0xe03a3a), Color::Hex(0x8f1d28)};
/// For what is secondary or locked.
inline constexpr Tone kNavyTone{Color::Hex(0x27427f), Color::Hex(0x1a2f63), Color::Hex(0x070f24)};
/// For what cannot be pressed now.
inline constexpr Tone kGreyTone{Color::Hex(0x66749a), Color::Hex(0x505d80), Color::Hex(0x2b3450)};

inline constexpr ui::TextStyle kHeading{.size = 68};
inline constexpr ui::TextStyle kName{.size = 48};
inline constexpr ui::TextStyle kBanner{.size = 140, .color = kInk, .italic = true};
/// Stands over the 3D picture without a plate.
inline constexpr ui::TextStyle kShout{
    .size = 112, .color = kGoldText, .italic = true, .outline = 8, .drop = 8, .outlineColor = kInk};
inline constexpr ui::TextStyle kLogo{
    .size = 216, .italic = true, .outline = 14, .drop = 14, .outlineColor = kInk};
inline constexpr ui::TextStyle kBody{.font = ui::Font::Body, .size = 40};
inline constexpr ui::TextStyle kSentence = kBody.Wrapped();
inline constexpr ui::TextStyle kCaption{.font = ui::Font::Body, .size = 31, .color = kMuted};

inline constexpr float kMargin = 36;
inline constexpr float kMatchMargin = 24;
inline constexpr float kGap = 24;
inline constexpr float kRadius = 24;
inline constexpr float kPanelRadius = 36;
inline constexpr float kRowHeight = 82;
inline constexpr float kTouchSize = 120; ///< the least for something to press
inline constexpr float kButtonHeight = 160;
inline constexpr float kDuskHeight = 190; ///< over which a 3D picture fades into ink
inline constexpr float kLip = 10;         ///< the dark edge under a button, inside its box
inline constexpr float kSlant = 0.2F;     ///< of plates and banners, as a share of their height
/// A screen's title row, tall enough for the button in it.
inline constexpr float kHeaderHeight = kTouchSize + kLip;

} // namespace dm::theme
