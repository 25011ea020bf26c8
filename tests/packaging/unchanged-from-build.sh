# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Sourced by install_layouts.sh: a second build folder of the same source
# takes from the build under test every file that its own build would make
# the same, so that another install layout compiles only what the layout
# changes (the file holding the install folders) and links the program.
#
# A target's files are taken only when everything its build reads from the
# configuration is the same in both folders once the folders' paths are
# swapped: its compile flags (flags.make), its rules and their commands with
# the compiler's path (build.make), its link command (link.txt), its list of
# inputs and dependency files (DependInfo.cmake), and every file of the
# build folder that its rules read and no rule makes (files written when
# configuring, as the assembler files that embed the pictures). The sources
# are the same files, as both folders build one source folder; the headers a
# file includes are listed in its dependency file, taken along. Whatever is
# not taken is built as usual, and make rebuilds what depends on it.
#
# Both folders must come from the Makefile generator (make decides what is
# up to date from the files' times alone); otherwise nothing is taken and
# the second folder builds everything itself.

# take_unchanged_files FROM TO: FROM is the build under test, TO the second
# folder, just configured; prints how many targets were taken, and how many
# not.
take_unchanged_files() {
  local from="$1" to="$2" d f ok taken=0 built=0 made list stamp rel
  if [ ! -f "$from/Makefile" ] || [ ! -f "$to/Makefile" ] ||
    [ "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$from/CMakeCache.txt")" != \
      "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$to/CMakeCache.txt")" ]; then
    echo "nothing taken from $from: not a Makefile build of the same source"
    return 0
  fi
  # The files some rule of the second folder makes, relative to it.
  made="$(mktemp)"; list="$(mktemp)"
  find "$to" -path '*/CMakeFiles/*.dir/build.make' -print0 | xargs -0 cat | rule_targets "$to" | sort -u > "$made"
  while IFS= read -r d; do
    ok=yes
    for f in flags.make build.make link.txt DependInfo.cmake; do
      [ -e "$to/$d/$f" ] || [ -e "$from/$d/$f" ] || continue
      same_but_folder "$from" "$to" "$d/$f" || { ok=""; break; }
    done
    if [ -n "$ok" ]; then
      while IFS= read -r rel; do
        grep -qxF "$rel" "$made" && continue
        [ -e "$to/$rel" ] || continue
        same_but_folder "$from" "$to" "$rel" || { ok=""; break; }
      done < <(rule_inputs "$to" < "$to/$d/build.make")
    fi
    if [ -n "$ok" ]; then
      rule_targets "$to" < "$to/$d/build.make" >> "$list"
      taken=$((taken + 1))
    else
      built=$((built + 1))
    fi
  done < <(cd "$to" && find . -path '*/CMakeFiles/*.dir' -type d -printf '%P\n' | sort)
  # Copied, then all given one time, later than the configuration's files:
  # make compares times, and a file made later than this (what was not
  # taken) is newer than what it is made from, so its dependents are made
  # again.
  while IFS= read -r rel; do
    [ -f "$from/$rel" ] || continue
    mkdir -p "$(dirname "$to/$rel")"
    cp "$from/$rel" "$to/$rel"
    echo "$rel"
    # The headers it was compiled from, for make's next decisions.
    if [ "${rel%.o}" != "$rel" ] && [ -f "$from/$rel.d" ]; then
      sed "s|$(literal "$from")/|$to/|g" "$from/$rel.d" > "$to/$rel.d"
      echo "$rel.d"
    fi
  done < <(sort -u "$list") > "$list.copied"
  stamp="$(date +%s.%N)"
  (cd "$to" && xargs -r -d '\n' touch -c -d "@$stamp" < "$list.copied")
  echo "taken from $from: the files of $taken targets ($(wc -l < "$list.copied") files); $built targets built here"
  rm -f "$made" "$list" "$list.copied"
}

# same_but_folder FROM TO FILE: FILE (relative) reads the same in both
# folders once FROM's path is written as TO's.
same_but_folder() {
  local f; f="$(literal "$1")"
  [ -f "$1/$3" ] && [ -f "$2/$3" ] && cmp -s <(sed "s|$f\([/\" ]\)|$2\1|g; s|$f\$|$2|" "$1/$3") "$2/$3"
}

# literal TEXT: TEXT as a sed pattern that matches it alone.
literal() { printf '%s' "$1" | sed 's/[][\\.*^$|]/\\&/g'; }

# rule_targets FOLDER: the files a build.make on the input makes, relative
# to FOLDER (its objects, library or program, and what its commands write),
# without make's own names (build, clean, depend, preprocessed and assembly
# listings).
rule_targets() {
  awk -v top="$1/" '
    /^[^ \t#%.$][^:=]*:/ {
      t = $0; sub(/:.*/, "", t)
      if (index(t, top) == 1) t = substr(t, length(top) + 1)
      else if (t ~ /^\//) next
      if (t ~ /\/(build|clean|depend|requires)$/ || t ~ /\.(i|s)$/ || t == "cmake_force") next
      print t
    }'
}

# rule_inputs FOLDER: the files in FOLDER that the rules of a build.make on
# the input read, relative to FOLDER, but for the target's own CMake files
# (compared themselves).
rule_inputs() {
  awk -v top="$1/" '
    /^[^ \t#%.$][^:=]*: [^=]/ {
      s = $0; sub(/^[^:]*: */, "", s)
      n = split(s, parts, / +/)
      for (i = 1; i <= n; i++) {
        p = parts[i]
        if (p == "" || p == "cmake_force") continue
        if (index(p, top) == 1) p = substr(p, length(top) + 1)
        else if (p ~ /^\//) continue
        if (p ~ /CMakeFiles\/[^\/]*\.dir\//) continue
        print p
      }
    }' | sort -u
}
