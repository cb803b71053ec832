#!/usr/bin/env bash
# Checks the includes against the layers. The layers are the libraries'
# link graph in the source folder's CMakeLists.txt, one line a folder:
#   zyrak_library(zyrak_<folder> <folder> zyrak_<lower folder>...)
# A file may include from its own folder and from every folder its library
# links to, directly or through the folders below; files at the top of the
# source tree (main.cpp) may include anything. Each link a folder declares
# must also be used (with --unused-links): some file of the folder includes
# from the linked folder.
# Usage: check-layers.sh [--unused-links] [source folder, default src/]
# Prints each wrong include as file:line: text, and fails if there is one.
set -euo pipefail
unused_links=0
if [ "${1:-}" = --unused-links ]; then
  unused_links=1
  shift
fi
src=${1:-"$(dirname "$0")/../src"}
graph="$src/CMakeLists.txt"

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

# The direct links of each folder, read from the link graph.
declare -A links=()
while read -r folder deps; do
  links[$folder]=$deps
done < <(sed -nE 's/^[[:space:]]*zyrak_library\([[:space:]]*zyrak_[a-z0-9_]+[[:space:]]+([a-z0-9_]+)([^)]*)\).*/\1 \2/p' "$graph" |
  sed -E 's/zyrak_//g')
if [ ${#links[@]} -eq 0 ]; then
  echo "$graph: no zyrak_library lines, so no layers"
  exit 1
fi

# The folders each folder may include from, besides itself: the closure of
# its links.
declare -A below=()
closure() {
  local -A seen=()
  local todo=${links[$1]} dep
  while [ -n "${todo// /}" ]; do
    read -r dep todo <<<"$todo"
    [ -z "${seen[$dep]+x}" ] || continue
    seen[$dep]=1
    todo+=" ${links[$dep]:-}"
  done
  echo "${!seen[@]}"
}
for folder in "${!links[@]}"; do
  below[$folder]=$(closure "$folder")
  [[ " ${below[$folder]} " != *" $folder "* ]] || fault "$graph: $folder links back to itself through ${below[$folder]}"
  for dep in ${links[$folder]}; do
    [ -n "${links[$dep]+x}" ] || fault "$graph: $folder links to $dep, which is no folder's library"
  done
done

for dir in "$src"/*/; do
  folder=$(basename "$dir")
  [ -n "${below[$folder]+x}" ] || fault "$src/$folder: a source folder with no place in the layers (add its zyrak_library line to $graph)"
done

declare -A used=()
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
    used["$folder $top"]=1
    [[ $allowed == *" $top "* ]] ||
      fault "$file:$line: $text  ($folder may include only from: $folder ${below[$folder]})"
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

# A link no include needs (one that is reached through another link as well
# is still a link of its own to drop).
for folder in "${!links[@]}"; do
  [ $unused_links = 1 ] || break
  for dep in ${links[$folder]}; do
    [ -n "${used["$folder $dep"]+x}" ] ||
      fault "$graph: $folder links to $dep, but no file in $src/$folder includes from $dep (drop the link)"
  done
done

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) against the layers"
  exit 1
fi
echo "includes follow the layers"
