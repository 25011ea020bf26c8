// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The face names the scene's fonts ask for.

namespace scene::face {

inline constexpr const char* Comic = "Comic Sans MS";
inline constexpr const char* Brush = "Brush Script";
inline constexpr const char* Courier = "Courier";
inline constexpr const char* Sans = "MS Sans Serif";

}  // namespace scene::face
