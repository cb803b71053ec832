#!/usr/bin/env bash
# Checks that each source folder includes only from itself and the folders
# below it, so that the libraries depend only downwards:
#   platform <- shell <- input <- graphics <- vectors, linalg, calc <- app
# Files at the top of the source tree (main.cpp) may include anything.
# Usage: check-layers.sh [source folder, default src/]
# Prints each wrong include as file:line: text, and fails if there is one.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}

# The folders each folder may include from, besides itself.
declare -A below=(
  [platform]=""
  [shell]="platform"
  [input]="platform shell"
  [graphics]="platform shell input"
  [vectors]="platform shell input graphics"
  [linalg]="platform shell input graphics"
  [calc]="platform shell input graphics"
  [app]="platform shell input graphics vectors linalg calc"
)

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

for dir in "$src"/*/; do
  folder=$(basename "$dir")
  [ -n "${below[$folder]+x}" ] || fault "$src/$folder: a source folder with no place in the layers (add it to $0)"
done

while IFS= read -r -d '' file; do
  relative=${file#"$src"/}
  [[ $relative == */* ]] || continue  # top of the tree
  folder=${relative%%/*}
  [ -n "${below[$folder]+x}" ] || continue  # reported above
  allowed=" $folder ${below[$folder]} "
  while IFS= read -r hit; do
    line=${hit%%:*}
    text=${hit#*:}
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*)[">].*/\1/' <<<"$text")
    if [[ $target == ../* || $target == */../* ]]; then
      fault "$file:$line: $text  (include by the path from the source folder, not with ..)"
      continue
    fi
    [[ $target == */* ]] || continue  # a file of the same folder, or a system header
    top=${target%%/*}
    [ -n "${below[$top]+x}" ] || continue  # not one of ours
    [[ $allowed == *" $top "* ]] ||
      fault "$file:$line: $text  ($folder may include only from: $folder ${below[$folder]})"
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) against the layers"
  exit 1
fi
echo "includes follow the layers"
