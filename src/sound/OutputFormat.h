// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The one format the device is opened with and every sound is converted
// to: 44.1 kHz, two interleaved float channels, 512 frames a period.

#include <cstddef>

namespace sound {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr std::size_t kPeriodFrames = 512;

}  // namespace sound
