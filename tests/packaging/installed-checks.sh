# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Sourced by the packaging tests, after scripts/lib/game-under-xvfb.sh and
# scripts/lib/screen-checks.sh for the checks that start the program. The
# sourcing script defines fail MESSAGE and sets check, rundir and out as
# screen-checks.sh asks.

# installed_files BINDIR GAMEDATADIR: every file an installation holds,
# sorted, below its prefix: the program in BINDIR, the sound library in
# GAMEDATADIR, and what a desktop reads in the shared folders below share/,
# whatever the game's own data folder is.
installed_files() {
  local s files=(
    "$1/nightdropper"
    "$2/dat/snd.sdl"
    share/applications/org.nightdropper.Nightdropper.desktop
    share/doc/nightdropper/FONTS.txt
    share/doc/nightdropper/LICENSE
    share/doc/nightdropper/OFL-1.1.txt
    share/man/man6/nightdropper.6
    share/metainfo/org.nightdropper.Nightdropper.metainfo.xml
  )
  for s in 16 24 32 48 64 128 256; do files+=("share/icons/hicolor/${s}x${s}/apps/nightdropper.png"); done
  printf '%s\n' "${files[@]}" | LC_ALL=C sort
}

# expect_installed ROOT BINDIR GAMEDATADIR: ROOT holds exactly those files.
expect_installed() {
  (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort) > "$out/files.txt"
  diff <(installed_files "$2" "$3") "$out/files.txt" || fail "the files installed in $1 differ from the list above"
}

# expect_man_library PAGE LIBRARY: the manual page's FILES section names
# LIBRARY as the installed sound library.
expect_man_library() {
  grep -qxF ".It Pa $2" "$1" || fail "$1 does not name $2: $(grep -n 'snd.sdl' "$1" | tr '\n' ' ')"
}

# start_elsewhere PROGRAM NAME: starts the program by its path from an empty
# folder of its own, heard through SDL's disk audio driver into
# $out/NAME-audio.raw, its output in $out/NAME.log; waits for its window.
# Sets pid, wid and elsewhere.
start_elsewhere() {
  elsewhere="$rundir/elsewhere-$2"
  mkdir -p "$elsewhere"
  (cd "$elsewhere" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/$2-audio.raw" exec "$1") > "$out/$2.log" 2>&1 &
  pid=$!
  nd_wait_window || fail "$2: no window appeared: $(cat "$out/$2.log")"
}

# expect_title_with_music NAME: the title menu on the screen, and its music
# in the recording a second later while the program keeps running.
expect_title_with_music() {
  poll_shot "$1-title" 10 title_shown
  sleep 1   # the second the program must keep running on its menu
  kill -0 "$pid" 2>/dev/null || fail "$1: the program ended on its own: $(cat "$out/$1.log")"
  share_ge "$("$check" loud "$out/$1-audio.raw")" 0.001 || fail "$1: no title music"
}

# expect_launcher_class DESKTOP: the running window's WM_CLASS (instance and
# class) is the desktop entry's StartupWMClass, so docks tie the window to
# its launcher.
expect_launcher_class() {
  local wanted got
  wanted="$(sed -n 's/^StartupWMClass=//p' "$1")"
  got="$(xprop -id "$wid" WM_CLASS)"
  [ -n "$wanted" ] || fail "$1 has no StartupWMClass"
  [ "$got" = "WM_CLASS(STRING) = \"$wanted\", \"$wanted\"" ] || fail "the window's $got, the launcher's StartupWMClass=$wanted"
}
