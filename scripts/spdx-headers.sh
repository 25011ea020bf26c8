#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nightdropper developers
# SPDX-License-Identifier: MIT

# Gives every file of the tree that has none the two SPDX lines of the
# project's licence, in the comment form of its kind, as its first lines
# (after a "#!" or "<?xml" line):
# REUSE-IgnoreStart
#
#   // SPDX-FileCopyrightText: 2026 The Nightdropper developers
#   // SPDX-License-Identifier: MIT
#
# REUSE-IgnoreEnd
# A file that names its licence but no copyright gets the copyright line.
# Files that cannot carry a comment are listed in .reuse/dep5 and left
# alone; so are the licence texts. Running it again changes nothing, so it
# can be run whenever files are added; `reuse lint` then checks the tree.
# Exits 1, naming them, when files of a kind it does not know are left.
#
#   bash scripts/spdx-headers.sh          # the files git knows or would add
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# REUSE-IgnoreStart
copyright="SPDX-FileCopyrightText: 2026 The Nightdropper developers"
license="SPDX-License-Identifier: MIT"
# REUSE-IgnoreEnd

# The patterns of .reuse/dep5: those files say their licence there.
covered=()
if [ -f .reuse/dep5 ]; then
  while read -r key rest; do
    [ "$key" = "Files:" ] && read -r -a pats <<< "$rest" && covered+=("${pats[@]}")
  done < .reuse/dep5
fi
is_covered() {
  local p
  for p in "${covered[@]}"; do
    # shellcheck disable=SC2053  # the pattern is a glob on purpose
    [[ "$1" == $p ]] && return 0
  done
  return 1
}

# The comment of a file's kind: the text before and after the SPDX words.
style() {
  case "$(basename "$1")" in
    *.cpp | *.cc | *.h | *.hpp | *.c | *.S | *.S.in) echo "// |" ;;
    CMakeLists.txt | *.cmake | *.sh | *.py | *.desktop | *.desktop.in | .gitignore | *.ini | *.yml | *.yaml | *.toml | *.txt.in | *.conf) echo "# |" ;;
    *.md | *.xml | *.xml.in | *.html | *.svg) echo "<!-- | -->" ;;
    *.[1-9] | *.[1-9].in) echo '.\" |' ;;
    *) head -c 2 "$1" | grep -q '^#!' && echo "# |" || true ;;
  esac
}

unknown=()
changed=0
while IFS= read -r -d '' f; do
  case "$f" in
    LICENSE | LICENSE.* | COPYING* | LICENSES/* | *.license | .reuse/*) continue ;;
  esac
  [ -f "$f" ] && [ ! -L "$f" ] || continue
  is_covered "$f" && continue
  s="$(style "$f")"
  if [ -z "$s" ]; then
    unknown+=("$f")
    continue
  fi
  open="${s%%|*}"; close="${s#*|}"
  # REUSE-IgnoreStart
  # Only the first lines count: a file that merely mentions the words
  # further down still gets its header.
  top="$(head -n 6 "$f")"
  if grep -q "SPDX-License-Identifier:" <<< "$top"; then
    grep -q "SPDX-FileCopyrightText:" <<< "$top" && continue
    # The copyright line goes just above the licence line, in its form.
    C="$copyright" awk '
      BEGIN { c = ENVIRON["C"] }
      !done && /SPDX-License-Identifier:/ {
        line = $0; sub(/SPDX-License-Identifier:.*/, "", line)
        tail = $0; sub(/.*SPDX-License-Identifier: *[^ ]*/, "", tail)
        print line c tail; done = 1
      }
      { print }' "$f" > "$f.spdx-tmp"
  else
    # REUSE-IgnoreEnd
    # After a "#!" or "<?xml" first line; a blank line after the header,
    # except in manual pages (where it would print) and XML.
    blank=1
    case "$s" in '.\"'* | '<!--'*) blank=0 ;; esac
    [[ "$f" == *.md ]] && blank=1
    # (awk reads them from the environment: -v would undo the backslash of .\")
    A="$open$copyright$close" B="$open$license$close" BLANK="$blank" awk '
      function header() { print ENVIRON["A"]; print ENVIRON["B"]; if (ENVIRON["BLANK"] == 1) print "" }
      NR == 1 && (/^#!/ || /^<\?xml/) { print; header(); next }
      NR == 1 { header() }
      { print }
      END { if (NR == 0) header() }' "$f" > "$f.spdx-tmp"
  fi
  chmod --reference="$f" "$f.spdx-tmp"
  mv "$f.spdx-tmp" "$f"
  changed=$((changed + 1))
done < <(git ls-files -z --cached --others --exclude-standard)

echo "spdx-headers: $changed file(s) given their SPDX lines"
if [ ${#unknown[@]} -gt 0 ]; then
  printf 'spdx-headers: no comment form known for these; give them a header by hand, a .license file or a .reuse/dep5 entry:\n' >&2
  printf '  %s\n' "${unknown[@]}" >&2
  exit 1
fi
