#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# What the real program costs as a process, under Xvfb at 1920 x 1080 with
# SDL's dummy audio driver:
#   launch -> first frame through the real window (median of 7), beside the
#     same figure for a bare SDL window, the floor (first_frame, bare_window);
#   Esc on the title menu -> window gone and process gone (median of 7);
#   CPU per thread over 20 s idle on the title menu, with wakeups a second;
#   CPU over 10 s of play at 5 keys a second, the X server included;
#   peak and steady resident memory, with what the shared libraries and the
#     program file hold of it.
# Others may be building on the same machine: the medians are what to read.
#
#   process_figures.sh GAME FIRST_FRAME BARE_WINDOW
set -euo pipefail
game="$1"
first_frame="$2"
bare_window="$3"
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb 1920x1080 "$0" "$@"

row() { printf "%-58s %10s   %s\n" "$1" "$2" "$3"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# --- Start-up and exit, each run in a fresh copy of the game folder.
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp "$game" "$dir/nightdropper"
cp -r "$(dirname "$game")/dat" "$dir/"
runs="$dir/runs"
for _ in 1 2 3 4 5 6 7; do
  (cd "$dir" && SDL_AUDIODRIVER=dummy "$first_frame" --quit ./nightdropper) >> "$runs"
  "$first_frame" "$bare_window" >> "$dir/bare"
done
field() { awk -v k="$1" '{ for (i = 1; i < NF; i++) if ($i == k) print $(i + 1) }' "$2" | median; }
row "launch -> first frame, the game (median of 7)" "$(field first_paint_ms "$runs") ms" "<= 73 ms (lightest peer)"
row "launch -> first frame, a bare SDL window (the floor)" "$(field first_frame_ms "$dir/bare") ms" "-"
row "Esc on the title menu -> window gone (median of 7)" "$(field window_gone_ms "$runs") ms" "-"
row "Esc on the title menu -> process gone (median of 7)" "$(field exit_ms "$runs") ms" "<= 200 ms"

# --- The running program.
nd_start_game "$game"
trap 'nd_stop_game; rm -rf "$dir"' EXIT
hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "$1/stat"; }
switches() { awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n }' "$1/status"; }
percent() { awk -v a="$1" -v b="$2" -v hz="$hz" -v s="$3" 'BEGIN { printf "%.2f", (b - a) / hz / s * 100 }'; }

idle=20
declare -A t0 s0
for task in /proc/"$pid"/task/*; do
  t0[$task]=$(cpu_ticks "$task")
  s0[$task]=$(switches "$task")
done
p0=$(cpu_ticks "/proc/$pid")
sleep "$idle"
p1=$(cpu_ticks "/proc/$pid")
row "CPU over ${idle} s idle on the title menu, whole process" "$(percent "$p0" "$p1" "$idle") %" "<= 0.40 %"
for task in /proc/"$pid"/task/*; do
  [ -n "${t0[$task]:-}" ] || continue
  name=$(cat "$task/comm")
  [ "${task##*/}" = "$pid" ] && name="main thread"
  wake=$(awk -v a="${s0[$task]}" -v b="$(switches "$task")" -v s="$idle" 'BEGIN { printf "%.1f", (b - a) / s }')
  target="-"
  [ "$name" = "main thread" ] && target="<= 0.05 %, <= 3 wakeups/s"
  row "  $name" "$(percent "${t0[$task]}" "$(cpu_ticks "$task")" "$idle") %" "$wake wakeups/s   $target"
done
rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")

# The X server that shows the window: the Xvfb this run started.
xpid="${ND_XVFB_PID:-}"

xdotool key --window "$wid" F1
sleep 1
t0p=$(cpu_ticks "/proc/$pid")
[ -n "$xpid" ] && x0=$(cpu_ticks "/proc/$xpid")
nd_play_keys 0.2
t1p=$(cpu_ticks "/proc/$pid")
row "CPU over 10 s of play, 5 keys a second, the game" "$(percent "$t0p" "$t1p" 10) %" "-"
if [ -n "$xpid" ]; then
  x1=$(cpu_ticks "/proc/$xpid")
  both=$(awk -v a="$(percent "$t0p" "$t1p" 10)" -v b="$(percent "$x0" "$x1" 10)" 'BEGIN { printf "%.2f", a + b }')
  row "  the game and the X server together" "$both %" "<= 2 %"
fi

mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
row "peak resident memory (VmHWM)" "$(mb "$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")")" "<= 40 MB"
row "steady resident memory on the title menu (VmRSS)" "$(mb "$rss")" "-"
# Of the resident memory now: the shared libraries, the program file (its
# code and embedded data), and the rest (heap, stacks, SDL's window buffer).
read -r libs prog anon < <(awk -v exe="$run/nightdropper" '
  /^[0-9a-f]+-[0-9a-f]+ / { file = $6 }
  /^Rss:/ { if (file == exe) p += $2; else if (file ~ /\.so/) l += $2; else a += $2 }
  END { print l, p, a }' "/proc/$pid/smaps")
row "  of it shared libraries" "$(mb "$libs")" "-"
row "  of it the program file (code, embedded data)" "$(mb "$prog")" "-"
row "  of it the rest (heap: sounds, pictures, frames)" "$(mb "$anon")" "-"
