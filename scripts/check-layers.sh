#!/usr/bin/env bash
# Checks the includes against the layers. The layers are the libraries'
# link graph in the CMakeLists.txt of the source folder and of its folders
# (platform/ layers its own folders the same way), one line a folder:
#   zyrak_library(zyrak_<name> <folder> zyrak_<lower library>...)
# where <folder> is a path under the source folder (platform/pixels). A file
# may include from its own folder and from every folder its library links
# to, directly or through the folders below; files at the top of the source
# tree (main.cpp) may include anything. A folder inside another is a layer of
# its own: the files at the top of platform/ reach none of its folders. Each
# link a folder declares must also be used (with --unused-links): some file
# of the folder includes from the linked folder.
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

# The folder of each library and the direct links of each folder (as
# libraries), read from the link graph.
declare -A folder_of=() declared_in=()
declare -A link_names=()
while read -r file name folder deps; do
  [ -z "${folder_of[$name]+x}" ] || fault "$file: $name is declared twice"
  folder_of[$name]=$folder
  declared_in[$folder]=$file
  link_names[$folder]=$deps
done < <(find "$src" -name CMakeLists.txt -print0 | sort -z | xargs -0 -r awk '
  match($0, /^[[:space:]]*zyrak_library\([^)]*\)/) {
    text = substr($0, RSTART, RLENGTH)
    sub(/^[[:space:]]*zyrak_library\(/, "", text)
    sub(/\)$/, "", text)
    print FILENAME, text
  }')
if [ ${#folder_of[@]} -eq 0 ]; then
  echo "$graph: no zyrak_library lines, so no layers"
  exit 1
fi
declare -A links=()
for folder in "${!link_names[@]}"; do
  links[$folder]=""
  for dep in ${link_names[$folder]}; do
    if [ -n "${folder_of[$dep]+x}" ]; then
      links[$folder]+=" ${folder_of[$dep]}"
    else
      fault "${declared_in[$folder]}: $folder links to $dep, which is no folder's library"
    fi
  done
done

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
  [[ " ${below[$folder]} " != *" $folder "* ]] ||
    fault "${declared_in[$folder]}: $folder links back to itself through ${below[$folder]}"
done

# Every folder that holds sources has its place.
while IFS= read -r -d '' dir; do
  folder=${dir#"$src"/}
  [ -n "${below[$folder]+x}" ] ||
    fault "$src/$folder: a source folder with no place in the layers (add its zyrak_library line to $graph or to a CMakeLists.txt of its parent folder)"
done < <(find "$src" -mindepth 1 -type d -print0 | sort -z)

declare -A used=()
while IFS= read -r -d '' file; do
  relative=${file#"$src"/}
  [[ $relative == */* ]] || continue  # top of the tree
  folder=${relative%/*}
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
    top=${target%/*}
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
      fault "${declared_in[$folder]}: $folder links to $dep, but no file in $src/$folder includes from $dep (drop the link)"
  done
done

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) against the layers"
  exit 1
fi
echo "includes follow the layers"
