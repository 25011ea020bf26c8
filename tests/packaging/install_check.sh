#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# The installation as a packager sees it: `cmake --install --strip` into a
# scratch prefix, then what lands where, the desktop entry, the AppStream
# metainfo and the manual page through their validators, the icons' sizes
# and transparency, and the installed program's answers to --version, --help
# and a bad argument, with no display to open a window on.
set -euo pipefail
build="$1"; out="$2"
rm -rf "$out"
mkdir -p "$out"
prefix="$out/prefix"
cmake --install "$build" --prefix "$prefix" --strip > "$out/install.log"

fail() { echo "FAIL: $*"; exit 1; }
find "$prefix" -type f -printf '%P\n' | sort > "$out/files.txt"
expected=(
  bin/nightdropper
  share/applications/org.nightdropper.Nightdropper.desktop
  share/doc/nightdropper/FONTS.txt
  share/doc/nightdropper/LICENSE
  share/doc/nightdropper/OFL-1.1.txt
  share/man/man6/nightdropper.6
  share/metainfo/org.nightdropper.Nightdropper.metainfo.xml
  share/nightdropper/dat/snd.sdl
)
sizes=(16 24 32 48 64 128 256)
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/nightdropper.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) "$out/files.txt" || fail "the installed files differ from the list above"

# The program itself, stripped, not a launcher script.
game="$prefix/bin/nightdropper"
[ -x "$game" ] || fail "bin/nightdropper is not executable"
[ "$(head -c 4 "$game" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "bin/nightdropper is not the program"
readelf -S "$game" | grep -qE '\.symtab|\.debug_info' && fail "bin/nightdropper is not stripped"

desktop-file-validate "$prefix/share/applications/org.nightdropper.Nightdropper.desktop" ||
  fail "desktop-file-validate"
grep -qx 'Icon=nightdropper' "$prefix/share/applications/org.nightdropper.Nightdropper.desktop" ||
  fail "the desktop entry does not name the icon by its theme name"
appstreamcli validate --no-net "$prefix/share/metainfo/org.nightdropper.Nightdropper.metainfo.xml" ||
  fail "appstreamcli validate"
grep -q '<release version="1.0.0"' "$prefix/share/metainfo/org.nightdropper.Nightdropper.metainfo.xml" ||
  fail "the metainfo has no release 1.0.0"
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
answer --version
[ "$status" -eq 0 ] && [ "$stdout" = "Nightdropper 1.0.0" ] && [ -z "$stderr" ] ||
  fail "--version: status $status, '$stdout', '$stderr'"
answer --help
[ "$status" -eq 0 ] && [[ "$stdout" == "Usage: nightdropper"* ]] && [[ "$stdout" == *highscr.qwe* ]] && [ -z "$stderr" ] ||
  fail "--help: status $status, '$stderr'"
help="$stdout"
for bad in --fullscreen -x "--help --version"; do
  # shellcheck disable=SC2086  # the last case is two arguments
  answer $bad
  [ "$status" -eq 2 ] && [ -z "$stdout" ] && [[ "$stderr" == *"$help"* ]] || fail "'$bad': status $status, '$stdout'"
done
echo "PASS: installed files, validators, icons, --version, --help, a bad argument"
