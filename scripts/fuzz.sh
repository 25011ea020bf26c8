#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Short libFuzzer runs of the file readers: the sound library, the
# high-score file and the cache of pictures painted at a scale. Needs
# clang (installed by install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${ND_FUZZ_SECONDS:-20}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DND_FUZZ=ON -DND_TESTS=OFF -DND_BENCH=OFF > /dev/null
targets=(nd_sound_fuzz_library nd_sound_fuzz_buffers nd_score_fuzz_reader nd_assets_fuzz_picture_cache)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
run() {
  local exe="$1" corpus="$2"; shift 2
  local work
  work="$(mktemp -d)"
  echo "-- $exe"
  # An oversized allocation fails the run: readers must never trust a size.
  "$exe" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 "$@" "$work" "$corpus" 2>&1 | tail -4
  rm -rf "$work"
}
run "$build/fuzz/sound/nd_sound_fuzz_library" "$root/fuzz/sound/corpus" -rss_limit_mb=512 -malloc_limit_mb=64
# A sound's conversion may take at most 64 MB (kMaxConvertedBytes): any
# single allocation past 80 MB is a conversion that ballooned.
run "$build/fuzz/sound/nd_sound_fuzz_buffers" "$root/fuzz/sound/corpus" -rss_limit_mb=1024 -malloc_limit_mb=80
run "$build/fuzz/score/nd_score_fuzz_reader" "$root/fuzz/score/corpus" -rss_limit_mb=512 -malloc_limit_mb=64
run "$build/fuzz/assets/nd_assets_fuzz_picture_cache" "$root/fuzz/assets/corpus" -rss_limit_mb=512 -malloc_limit_mb=64
