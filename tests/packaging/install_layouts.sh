#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# A second build of the game alone, installed in the two layouts that
# distributions use beside the default one, each installed stripped and
# started under Xvfb from an unrelated folder, where it must find its
# library, reach the title menu with its music, carry the window class its
# launcher names, and end with status 0 on Esc:
#
# - the games layout, as a Debian package is built: prefix /usr,
#   CMAKE_INSTALL_BINDIR=games, CMAKE_INSTALL_DATADIR=share/games, installed
#   with DESTDIR. The program lands in usr/games, its library in
#   usr/share/games/nightdropper, and the desktop entry, icons, metainfo and
#   manual page still in usr/share/applications, icons, metainfo and man,
#   where desktops look; the manual page names /usr/share/games/nightdropper.
#   Before that, an install after building the program alone (as by hand)
#   must stop before copying anything; after the whole build (what the play
#   command builds) it works.
# - absolute install folders (libdir and datadir given as full paths, bindir
#   relative), with the project's addresses configured: nothing lands in the
#   libdir, and the metainfo names the home page and the screenshots.
#
# Both configurations share one build folder, kept from run to run, with
# the compilers, build type and warning and sanitizer settings of the build
# under test. After each configuration it takes from that build every file
# its own build would make the same (unchanged-from-build.sh): the build
# then compiles only the file that holds the install folders and links the
# program, the rest as the build under test made it.
#
#   install_layouts.sh SOURCE WORK SHOT_CHECK BUILD C_COMPILER CXX_COMPILER BUILD_TYPE WERROR SANITIZE
set -euo pipefail
here="$(dirname "$0")"
source "$here/../../scripts/lib/game-under-xvfb.sh"
source "$here/../../scripts/lib/screen-checks.sh"
source "$here/installed-checks.sh"
source "$here/unchanged-from-build.sh"
nd_under_xvfb 1920x1080 "$0" "$@"
source_dir="$1"; work="$(realpath -m "$2")"; check="$(realpath "$3")"; tested="$(realpath "$4")"
cc="$5"; cxx="$6"; build_type="$7"; werror="$8"; sanitize="$9"
build="$work/build"
out="$work/artifacts"
rm -rf "$out" "$work/games-root" "$work/absolute-root"
mkdir -p "$out"
rundir="$(mktemp -d)"
pid=""
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$rundir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
keep() { convert "$rundir/$1.ppm" "$out/$1.png"; }

# configure NAME FLAGS...: every install setting is given each time, so that
# nothing is left over from the other configuration. The Makefile generator,
# as the files are taken from the build under test by make's rules.
configure() {
  local name="$1"; shift
  cmake -S "$source_dir" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE="$build_type" -DND_TESTS=OFF -DND_BENCH=OFF \
    -DND_WERROR="$werror" -DND_SANITIZE="$sanitize" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DND_INSTALL_GAMEDATADIR= "$@" > "$out/$name-configure.log"
  take_unchanged_files "$tested" "$build" >> "$out/$name-configure.log"
}
build_all() {
  cmake --build "$build" -j"${ND_PACKAGING_JOBS:-2}" "$@" > "$out/build.log" 2>&1 || { tail -40 "$out/build.log"; fail "the build"; }
}
# run_installed NAME PROGRAM DESKTOP: the program from an unrelated folder,
# with a player's folder of its own.
run_installed() {
  export XDG_DATA_HOME="$work/$1-data" XDG_CONFIG_HOME="$work/$1-config"
  rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
  nd_settings_file "$XDG_CONFIG_HOME"
  # The title check reads the scene at its stored place: shown at its own size.
  nd_actual_picture "$XDG_CONFIG_HOME"
  start_elsewhere "$2" "$1"
  expect_title_with_music "$1"
  expect_launcher_class "$3"
  [ -d "$XDG_DATA_HOME/nightdropper" ] || fail "$1: no player's folder"
  xdotool key --window "$wid" Escape
  nd_expect_exit "Esc ($1)"
  [ -z "$(ls -A "$elsewhere")" ] || fail "$1: the program left files where it was started: $(ls -A "$elsewhere")"
}

# --- The games layout ----------------------------------------------------------
configure games -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games \
  -DCMAKE_INSTALL_LIBDIR=lib/x86_64-linux-gnu -DND_PROJECT_URL= -DND_SCREENSHOTS_URL=
root="$work/games-root"

# The program alone, the icons not written: the install refuses, whole.
rm -rf "$build/packaging/icons"
build_all --target nightdropper
status=0
DESTDIR="$root" cmake --install "$build" --strip > "$out/refused-install.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the install went on without the icons"
grep -q "Nothing was installed: these files are not built yet" "$out/refused-install.log" &&
  grep -q "packaging/icons/16.png" "$out/refused-install.log" || fail "the refusal does not say why: $(cat "$out/refused-install.log")"
[ ! -e "$root" ] || fail "the refused install left files behind: $(find "$root" -type f)"

build_all
DESTDIR="$root" cmake --install "$build" --strip > "$out/games-install.log"
expect_installed "$root/usr" games share/games/nightdropper
expect_man_library "$root/usr/share/man/man6/nightdropper.6" /usr/share/games/nightdropper/dat/snd.sdl
desktop-file-validate "$root/usr/share/applications/org.nightdropper.Nightdropper.desktop" || fail "desktop-file-validate"
run_installed games "$root/usr/games/nightdropper" "$root/usr/share/applications/org.nightdropper.Nightdropper.desktop"

# --- Absolute install folders, with the project's addresses --------------------
root="$work/absolute-root"
configure absolute -DCMAKE_INSTALL_PREFIX="$root/usr" -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_INSTALL_LIBDIR="$root/usr/lib64" -DCMAKE_INSTALL_DATADIR="$root/usr/share/games" \
  -DND_PROJECT_URL="https://nightdropper.test/home?a=1&b=2" -DND_SCREENSHOTS_URL=https://nightdropper.test/shots
build_all
cmake --install "$build" --strip > "$out/absolute-install.log"
[ ! -e "$root/usr/lib64" ] || fail "something was installed in the libdir: $(ls -R "$root/usr/lib64")"
expect_installed "$root/usr" games share/games/nightdropper
expect_man_library "$root/usr/share/man/man6/nightdropper.6" "$root/usr/share/games/nightdropper/dat/snd.sdl"
metainfo="$root/usr/share/metainfo/org.nightdropper.Nightdropper.metainfo.xml"
grep -qF '<url type="homepage">https://nightdropper.test/home?a=1&amp;b=2</url>' "$metainfo" &&
  grep -qF '<image>https://nightdropper.test/shots/title-menu.png</image>' "$metainfo" &&
  grep -qF '<image>https://nightdropper.test/shots/in-play.png</image>' "$metainfo" ||
  fail "the metainfo does not name the configured addresses"
appstreamcli validate --no-net "$metainfo" > "$out/absolute-appstream.log" || fail "appstreamcli validate --no-net: $(cat "$out/absolute-appstream.log")"
run_installed absolute "$root/usr/games/nightdropper" "$root/usr/share/applications/org.nightdropper.Nightdropper.desktop"

echo "PASS: the games layout (usr/games, usr/share/games/nightdropper, the desktop's files in usr/share, a refused" \
  "install leaving nothing) and absolute folders (nothing in the libdir, the addresses): title menu with music, the launcher's class"
