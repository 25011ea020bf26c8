// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// What changes whenever the painters do: a hash, made at build time, of
// the painters' sources and of the 1x pictures they painted.

#include <string_view>

namespace assets {

std::string_view painterKey();

}  // namespace assets
