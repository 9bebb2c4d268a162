#pragma once

#include <optional>
#include <string_view>

/// Key codes. A key that prints has the code of its unshifted character, such as 'w', '4' or '-'.
namespace engine::key {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kDelete = 127;
/// The keypad's other digits follow.
inline constexpr int kKeypad0 = 256;
inline constexpr int kKeypadEnter = 271;
inline constexpr int kUp = 273;
inline constexpr int kDown = 274;
inline constexpr int kRight = 275;
inline constexpr int kLeft = 276;
inline constexpr int kInsert = 277;
inline constexpr int kHome = 278;
inline constexpr int kEnd = 279;
inline constexpr int kPageUp = 280;
inline constexpr int kPageDown = 281;
/// F2 to F12 follow.
inline constexpr int kF1 = 282;
inline constexpr int kRightShift = 303;
inline constexpr int kLeftShift = 304;
inline constexpr int kRightControl = 305;
inline constexpr int kLeftControl = 306;
inline constexpr int kRightAlt = 307;
inline constexpr int kLeftAlt = 308;

inline constexpr int kMouseButtons = 7;
/// 0 is the primary button, which a finger presses too; 1 the secondary; 2 the middle one.
constexpr int Mouse(int button) { return 323 + button; }

inline constexpr int kMostPads = 8;
inline constexpr int kPadButtons = 20;
/// A button of pad 1, 2, ...; or of any pad, for pad 0. From 0 the buttons are: south, east, west, north,
/// left and right bumper, select, start, left and right stick.
constexpr int PadButton(int button, int pad = 0) { return 330 + pad * kPadButtons + button; }

/// One past the highest code.
inline constexpr int kCodes = PadButton(0, kMostPads + 1);

/// The code of "a", "escape", "left shift", "mouse 0", "joystick button 3", "joystick 2 button 3" and the
/// like.
std::optional<int> Named(std::string_view name);

}  // namespace engine::key
