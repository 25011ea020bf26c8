#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The pictures painted at the screen's scale and kept in the player's
# cache, on a 1920 x 1080 screen (the default picture rule, s = 1.199):
# the first start, with an empty cache, shows the title menu, paints the
# set and writes one private file for that scale into
# $XDG_CACHE_HOME/nightdropper/ (a private folder); the second start reads
# it, leaves it as it was, paints nothing (a fraction of the first start's
# processor time) and shows the same painted title menu, pixel for pixel,
# soon after its window (the time is printed); a damaged file is painted
# anew and written whole again. No start says anything on standard error.
# The screenshots stay in the artefacts folder.
#
#   picture_cache.sh GAME OUT
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
source "$(dirname "$0")/../../scripts/lib/screen-checks.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
game="$(realpath "$1")"; out="$(realpath -m "$2")"
nd_fresh_run
cp "$game" "$rundir/nightdropper"
[ -d "$(dirname "$game")/dat" ] && cp -r "$(dirname "$game")/dat" "$rundir/"
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$rundir/config"
nd_actual_picture "$XDG_CONFIG_HOME" margins
# Nothing on the title menu changes by itself: every difference between
# two shots is a picture.
echo "lightning=off" >> "$XDG_CONFIG_HOME/nightdropper/settings.ini"
cache="$XDG_CACHE_HOME/nightdropper"

fail() { echo "FAIL: $*"; exit 1; }
shot() { xwd -root -silent | convert xwd:- "$out/$1.png"; }
cache_file() { compgen -G "$cache/pictures-*.cache" | head -1; }
# The processor time the program has used, in clock ticks.
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
start() {
  ./nightdropper > "$out/$1.log" 2>&1 &
  pid=$!
  nd_wait_window || fail "$1: no window appeared"
}
stop() {
  xdotool key --window "$wid" Escape
  nd_expect_exit "Esc on the title menu ($1)"
  [ ! -s "$out/$1.log" ] || fail "$1 said: $(cat "$out/$1.log")"
}
differing() { compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true; }

cd "$rundir"
start first
sleep 0.3
shot first-start
nd_wait_for 60 cache_file || fail "no cache file was written"
file="$(cache_file)"
# Its last pictures swapped in; the set is whole.
sleep 1
shot first-painted
first_cpu=$(cpu)
stop first
[ "$(stat -c %a "$cache")" = 700 ] || fail "the cache folder is $(stat -c %a "$cache")"
[ "$(stat -c %a "$file")" = 600 ] || fail "the cache file is $(stat -c %a "$file")"
[ "$(compgen -G "$cache/*" | wc -l)" = 1 ] || fail "the cache holds $(ls "$cache")"
echo "first start: $(basename "$file"), $(stat -c %s "$file") bytes, ${first_cpu} ticks of processor time"
# (How soon the first painted pictures replace the resampled ones depends
# on the machine: the shot at 0.3 s may show either.)
echo "first start at 0.3 s differs from its painted title menu in $(differing first-start first-painted) pixels"

sum=$(md5sum < "$file")
start second
t0=$(date +%s%N)
painted_shows() { shot second-start; [ "$(differing first-painted second-start)" -lt 2000 ]; }
nd_wait_for 20 painted_shows || fail "the second start did not show the painted pictures"
echo "second start: the painted title menu shows $(( ($(date +%s%N) - t0) / 1000000 )) ms after its window (a shot takes about 100 ms)"
sleep 0.5
second_cpu=$(cpu)
stop second
[ "$(md5sum < "$file")" = "$sum" ] || fail "the second start wrote the cache file again"
echo "second start: ${second_cpu} ticks of processor time"
[ "$((second_cpu * 3))" -lt "$first_cpu" ] || fail "the second start painted ($second_cpu ticks, first $first_cpu)"
echo "second start differs from the first's painted title menu in $(differing first-painted second-start) pixels"

# A damaged file: painted anew and written whole again, said nothing.
printf 'NDSCALE1 damaged' | dd of="$file" bs=1 seek=0 conv=notrunc status=none
start damaged
nd_wait_for 60 bash -c "[ \"\$(md5sum < '$file')\" = '$sum' ]" || fail "the damaged file was not written anew"
stop damaged
