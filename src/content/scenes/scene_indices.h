// The numbers of the scenes. Those of the content scenes are in saved games, and must never change.
#pragma once

namespace Tolvan::SceneIndex {

inline constexpr int Start = 0;
inline constexpr int Main = 1;
inline constexpr int Island = 2;
inline constexpr int Mine = 3;
inline constexpr int TempleDepths = 4;
inline constexpr int Hold = 5;

} // namespace Tolvan::SceneIndex
