# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Writes the painters' key: a hash of every source of the painters and of
# the 1x pictures they painted, so that pictures painted at a scale and kept
# in the player's cache are never read by a build whose painters differ.
#   cmake -DOUT=header -DFILES="a;b;..." -P painter_key.cmake
set(all "")
foreach(f IN LISTS FILES)
  file(SHA256 "${f}" one)
  string(APPEND all "${one}")
endforeach()
string(SHA256 key "${all}")
string(SUBSTRING "${key}" 0 16 key)
set(text "// Made by painter_key.cmake.\n#pragma once\n#define ND_PAINTER_KEY \"${key}\"\n")
file(WRITE "${OUT}" "${text}")
