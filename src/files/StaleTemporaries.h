// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Clearing away what saves cut short by a crash or a kill left behind.

#include <chrono>
#include <string>

namespace files {

// How long a temporary may stand before a save takes it for a leftover: no
// save lasts nearly that long, so one that another copy is writing right
// now is never touched.
inline constexpr std::chrono::minutes StaleAfter{10};

// The length of the random part after a temporary's prefix.
inline constexpr std::size_t TemporarySuffixLength = 6;

// Removes from folder the regular files of this user named prefix and
// TemporarySuffixLength letters or digits (the temporaries a durable
// replace makes) last changed more than olderThan ago. Anything else in the
// folder, the bare prefix and links of such names included, is left alone;
// a file that cannot be removed is left too.
void removeStaleTemporaries(const std::string& folder, const std::string& prefix,
                            std::chrono::seconds olderThan = StaleAfter);

}  // namespace files
