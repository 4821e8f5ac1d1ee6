#pragma once

#include <string_view>

// The framework's names for sprites, most of them to be followed by a number, and its bounds for grids.
namespace Define {

inline constexpr std::string_view WhiteSpriteName = "white";
inline constexpr std::string_view TutorialSpriteBaseName = "bg_tutorial_";
inline constexpr std::string_view IconSpriteBaceName = "user_icon_";
inline constexpr std::string_view FavoriteSpriteBaceName = "favorite_";
inline constexpr std::string_view CheckSpriteBaceName = "check_";
inline constexpr std::string_view BasePointSpriteBaceName = "g_point_";
inline constexpr std::string_view StartPointSpriteBaceName = "g_point_start_";
inline constexpr std::string_view CurrentPointSpriteBaceName = "g_point_now_";
inline constexpr std::string_view LineSpriteBaceName = "g_line_";

inline constexpr int GridMin = 3;
inline constexpr int GridMax = 5;

}  // namespace Define
