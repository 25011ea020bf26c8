// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// What painting each picture of the scene costs, as measured with the
// painting_memory bench: the most memory its painting holds at once (its
// grids, masks and the finished picture) and its processor time, both
// growing with the picture's pixels. The workers plan the set with it:
// which paintings may run side by side, and which go first.

#include <cstddef>

#include "assets/Pictures.h"

namespace app {

struct PaintingCost {
    std::size_t bytes = 0;  // held at most while it is painted
    double work = 0;        // processor time, in milliseconds (any unit would do: only compared)
};

// The cost of painting `id` at scale s, from the picture's pixels at s and
// what each of them took when measured (rounded up a little: a painting
// holding more than its estimate lets the set take more memory than it
// was given, one holding less only leaves some unused).
PaintingCost paintingCost(assets::Pic id, double s);

}  // namespace app
