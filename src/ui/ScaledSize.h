// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The size a picture takes when the scene is shown at scale s.

#include <cmath>

namespace ui {

// ceil(n * s): a picture n scene units long covers every run of window
// pixels its n units can round to, wherever it stands.
inline int scaledLength(int n, double s) { return static_cast<int>(std::ceil(static_cast<double>(n) * s)); }

}  // namespace ui
