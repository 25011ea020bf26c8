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
# Each end-to-end run takes two of CTest's job slots, one on two cores or
# fewer: the runs mostly wait on the game's clock, and there one at a time
# would double the suite's time (see tests/CMakeLists.txt).
slots=2
[ "$(nproc)" -le 2 ] && slots=1
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DND_TESTS=ON -DND_BENCH=ON -DND_E2E_JOB_SLOTS=$slots \
  ${ND_CMAKE_FLAGS:-} > /dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure --no-tests=error -j"$(nproc)" ${ND_CTEST_FLAGS:-}
