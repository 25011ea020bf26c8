#!/usr/bin/env bash
# What the real program costs as a process, under Xvfb at 1920 x 1080 with
# SDL's dummy audio driver: CPU over 10 s idle on the title menu, CPU over
# 10 s of play with keys pressed, and peak resident memory.
set -euo pipefail
game="$1"
source "$(dirname "$0")/../../scripts/lib/game-under-xvfb.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
nd_start_game "$game"
trap nd_stop_game EXIT
hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
row() { printf "%-52s %7.2f %%    %s\n" "$1" "$2" "$3"; }
percent() { awk -v a="$1" -v b="$2" -v hz="$hz" -v s="$3" 'BEGIN { print (b - a) / hz / s * 100 }'; }

t0=$(ticks); sleep 10; t1=$(ticks)
row "CPU over 10 s idle on the title menu" "$(percent "$t0" "$t1" 10)" "< 1 % of a core"

xdotool key --window "$wid" F1
sleep 1
t0=$(ticks)
end=$((SECONDS + 10))
keys=(Left Right Up Left Up Right)
i=0
while [ $SECONDS -lt $end ]; do
  xdotool key --window "$wid" "${keys[$((i % ${#keys[@]}))]}"
  i=$((i + 1))
  sleep 0.15
done
t1=$(ticks)
row "CPU over 10 s of play, a key every 150 ms" "$(percent "$t0" "$t1" 10)" "< 5 % of a core"
rss=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
printf "%-52s %7.1f MB   < 150 MB\n" "peak resident memory" "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')"
