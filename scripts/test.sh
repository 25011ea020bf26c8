#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Sets up what is missing, builds everything and runs the whole test suite,
# the end-to-end test of the real program under Xvfb included.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ND_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
# Tests and benchmarks are switched on here, as play.sh leaves them off in
# the same build folder.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DND_TESTS=ON -DND_BENCH=ON ${ND_CMAKE_FLAGS:-} > /dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure --no-tests=error -j"$(nproc)" ${ND_CTEST_FLAGS:-}
