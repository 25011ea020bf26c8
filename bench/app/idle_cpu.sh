#!/usr/bin/env bash
# CPU time the real program uses over 10 s idle on the title menu, under Xvfb
# at 1920 x 1080 with SDL's dummy audio driver.
set -euo pipefail
game="$1"
if [ -z "${ND_UNDER_XVFB:-}" ]; then
  ND_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
cd "$(dirname "$game")"
SDL_AUDIODRIVER=dummy ./nightdropper &
pid=$!
sleep 2
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
t0=$(ticks)
sleep 10
t1=$(ticks)
rss=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
kill "$pid"
hz=$(getconf CLK_TCK)
awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN { printf "%-52s %7.2f %%    < 1 %% of a core\n", "idle CPU over 10 s on the title menu", (b - a) / hz / 10 * 100 }'
awk -v k="$rss" 'BEGIN { printf "%-52s %7.1f MB   < 150 MB\n", "peak resident memory", k / 1024 }'
