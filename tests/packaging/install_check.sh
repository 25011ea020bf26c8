#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The installation as a packager sees it: `cmake --install --strip` into a
# scratch prefix, then what lands where, the desktop entry, the AppStream
# metainfo (with the network checks of a software centre, and without) and
# the manual page through their validators, the paths the manual page names
# for this prefix, the icons' sizes and transparency, and the installed
# program's answers to its options and to bad arguments, with no display to
# open a window on.
#
#   install_check.sh BUILD OUT PROJECT_URL SCREENSHOTS_URL
# (the addresses the build was configured with, empty when none)
set -euo pipefail
source "$(dirname "$0")/installed-checks.sh"
build="$1"; out="$2"; project_url="${3:-}"; screenshots_url="${4:-}"
rm -rf "$out"
mkdir -p "$out"
# Resolved, as the program finds its own folder.
prefix="$(realpath -m "$out/prefix")"
cmake --install "$build" --prefix "$prefix" --strip > "$out/install.log"

fail() { echo "FAIL: $*"; exit 1; }
expect_installed "$prefix" bin share/nightdropper
sizes=(16 24 32 48 64 128 256)
library="$prefix/share/nightdropper/dat/snd.sdl"
expect_man_library "$prefix/share/man/man6/nightdropper.6" "$library"

# The program itself, stripped, not a launcher script.
game="$prefix/bin/nightdropper"
[ -x "$game" ] || fail "bin/nightdropper is not executable"
[ "$(head -c 4 "$game" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "bin/nightdropper is not the program"
readelf -S "$game" | grep -qE '\.symtab|\.debug_info' && fail "bin/nightdropper is not stripped"

desktop-file-validate "$prefix/share/applications/org.nightdropper.Nightdropper.desktop" ||
  fail "desktop-file-validate"
grep -qx 'Icon=nightdropper' "$prefix/share/applications/org.nightdropper.Nightdropper.desktop" ||
  fail "the desktop entry does not name the icon by its theme name"
metainfo="$prefix/share/metainfo/org.nightdropper.Nightdropper.metainfo.xml"
appstreamcli validate "$metainfo" > "$out/appstream.log" || fail "appstreamcli validate: $(cat "$out/appstream.log")"
appstreamcli validate --no-net "$metainfo" > "$out/appstream-no-net.log" ||
  fail "appstreamcli validate --no-net: $(cat "$out/appstream-no-net.log")"
grep -q '<release version="1.0.0"' "$metainfo" || fail "the metainfo has no release 1.0.0"
# No address but the ones configured.
[ -n "$project_url" ] || ! grep -q '<url' "$metainfo" || fail "the metainfo names a home page none was configured for"
[ -n "$screenshots_url" ] || ! grep -q '<screenshots>' "$metainfo" || fail "the metainfo has screenshots none were configured for"
mandoc -Tlint -W warning "$prefix/share/man/man6/nightdropper.6" || fail "mandoc -Tlint"

# Each icon: SIZE x SIZE with an alpha channel, clear in the corners, solid
# in the middle of the lantern.
for s in "${sizes[@]}"; do
  png="$prefix/share/icons/hicolor/${s}x${s}/apps/nightdropper.png"
  got=$(identify -format '%m %w %h %A' "$png")
  [ "$got" = "PNG $s $s Blend" ] || [ "$got" = "PNG $s $s True" ] || fail "$png: $got"
  alpha=$(convert "$png" -format '%[fx:p{0,0}.a] %[fx:p{w-1,0}.a] %[fx:p{0,h-1}.a] %[fx:p{w-1,h-1}.a] %[fx:p{w/2,h*0.6}.a]' info:)
  [ "$alpha" = "0 0 0 0 1" ] || fail "$png: alpha at the corners and the middle: $alpha"
done

# The command line, without a display: nothing may try to open a window.
answer() {  # answer ARGS...: sets status, stdout and stderr
  local o="$out/stdout" e="$out/stderr"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$game" "$@" > "$o" 2> "$e" || status=$?
  stdout=$(cat "$o"); stderr=$(cat "$e")
}
for option in --version -V; do
  answer "$option"
  [ "$status" -eq 0 ] && [ "$stdout" = "Nightdropper 1.0.0" ] && [ -z "$stderr" ] ||
    fail "$option: status $status, '$stdout', '$stderr'"
done
for option in --help -h; do
  answer "$option"
  # The help names the library where this installation holds it, as the
  # manual page does.
  [ "$status" -eq 0 ] && [[ "$stdout" == "Usage: nightdropper"* ]] && [[ "$stdout" == *highscr.qwe* ]] &&
    [[ "$stdout" == *"window=windowed"* ]] && grep -qxF "                  $library" <<< "$stdout" && [ -z "$stderr" ] ||
    fail "$option: status $status, '$stdout', '$stderr'"
done
for bad in "-x|nightdropper: unknown argument \"-x\"; try --help" \
           "--fullscreen|nightdropper: unknown argument \"--fullscreen\"; try --help" \
           "--help --version|nightdropper: too many arguments; try --help"; do
  # shellcheck disable=SC2086  # the last case is two arguments
  answer ${bad%%|*}
  [ "$status" -eq 2 ] && [ -z "$stdout" ] && [ "$stderr" = "${bad#*|}" ] ||
    fail "'${bad%%|*}': status $status, '$stdout', '$stderr'"
done
echo "PASS: installed files, validators, the manual page's paths, icons, the options and their short forms, bad arguments"
