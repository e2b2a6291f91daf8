#pragma once

// Scene numbers of the level editor and of a level played from it, beside the game's own.
inline constexpr int EDITOR_SCENE = 106;
inline constexpr int EDITOR_PLAY_SCENE = 107;
