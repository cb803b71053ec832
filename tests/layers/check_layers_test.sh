#!/usr/bin/env bash
# The layer check on small source trees: each case plants one file and
# expects the check to pass or to fail naming that file.
set -uo pipefail
check="$(dirname "$0")/../../scripts/check-layers.sh"
failures=0

# expect pass|fail PATH CONTENT [NAMED]: PATH (under src/) holding CONTENT, in
# a tree of the real folders and the real link graph (or GRAPH, when set, as
# src/CMakeLists.txt; the platform's folders keep theirs); a refusal must
# name NAMED (PATH by default).
real_graph="$(dirname "$0")/../../src/CMakeLists.txt"
real_platform_graph="$(dirname "$0")/../../src/platform/CMakeLists.txt"
GRAPH=""
expect() {
  local want=$1 path=$2 content=$3 named=${4:-$2} tree output status
  tree=$(mktemp -d)
  for f in platform shell input graphics vectors linalg calc app; do mkdir -p "$tree/src/$f"; done
  cp "$real_platform_graph" "$tree/src/platform/"
  if [ -n "$GRAPH" ]; then printf "%s\n" "$GRAPH" >"$tree/src/CMakeLists.txt"; else cp "$real_graph" "$tree/src/"; fi
  mkdir -p "$(dirname "$tree/src/$path")"
  printf '%s\n' "$content" >"$tree/src/$path"
  output=$(bash "$check" "$tree/src" 2>&1)
  status=$?
  rm -rf "$tree"
  if [ "$want" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: $path with '$content' was refused: $output"
    failures=$((failures + 1))
  elif [ "$want" = fail ] && { [ $status -eq 0 ] || [[ $output != *"src/$named"* ]]; }; then
    echo "FAIL: $path with '$content' was not refused by name: $output"
    failures=$((failures + 1))
  fi
}

# Downwards, within a folder, system headers, the top of the tree.
expect pass app/main_menu.cpp '#include "linalg/linear_algebra_menu.h"'
expect pass linalg/x.cpp '#include "input/prompts.h"'
expect pass calc/x.h '#  include "graphics/picture.h"'
expect pass shell/x.cpp '#include "shell/console.h"'
expect pass shell/x.cpp '#include "console.h"'
expect pass platform/terminal/x.cpp '#include <sys/ioctl.h>'
expect pass main.cpp '#include "app/run.h"'
# Upwards, sideways, around the root, and a folder with no layer.
expect fail shell/bad.h '#include "linalg/matrix_store.h"'
expect fail platform/headless/bad.cpp '#include "shell/console.h"'
expect fail input/bad.cpp '#include <app/run.h>'
expect fail linalg/bad.cpp '#include "calc/quadratic.h"'
expect fail graphics/bad.cpp '  #include "vectors/plane.h"'
expect fail shell/bad.cpp '#include "../linalg/matrix_store.h"'
expect fail extra/x.cpp '#include "shell/console.h"' extra
# The platform's folders are layers of their own: the terminal, the window
# and the page stand on the pixels and the top files, and none on another;
# the top files and the layers above reach none of them.
expect pass platform/terminal/x.cpp '#include "platform/pixels/held_keys.h"'
expect pass platform/web/x.cpp '#include "platform/cp865.h"'
expect pass platform/pixels/x.cpp '#include "platform/backend.h"'
expect fail platform/pixels/bad.cpp '#include "platform/terminal/terminal_backend.h"'
expect fail platform/pixels/bad.h '#include "platform/window/window_backend.h"'
expect fail platform/window/bad.cpp '#include "platform/terminal/key_decoder.h"'
expect fail platform/web/bad.cpp '#include "platform/window/window_backend.h"'
expect fail platform/bad.cpp '#include "platform/pixels/frame_renderer.h"'
expect fail shell/bad.cpp '#include "platform/headless/headless_backend.h"'
expect fail platform/extra/x.cpp '#include "platform/utf8.h"' platform/extra
# The graph decides: graphics does not reach input, linalg does not reach
# graphics; a graph where graphics links to input lets it include from there,
# and a link back up is a cycle.
expect fail graphics/bad.cpp '#include "input/prompts.h"'
expect fail linalg/bad.cpp '#include "graphics/plane_plot.h"'
expect pass vectors/x.cpp '#include "platform/utf8.h"'
GRAPH=$(sed 's/^zyrak_library(zyrak_graphics graphics zyrak_shell)/zyrak_library(zyrak_graphics graphics zyrak_input)/' "$real_graph")
expect pass graphics/x.cpp '#include "input/prompts.h"'
GRAPH=$(sed 's/^zyrak_library(zyrak_shell shell zyrak_platform)/zyrak_library(zyrak_shell shell zyrak_platform zyrak_linalg)/' "$real_graph")
expect fail shell/x.h '#include "shell/console.h"' "CMakeLists.txt: shell links back to itself"
GRAPH=$(printf "zyrak_library(zyrak_shell shell zyrak_nowhere)\n")
expect fail shell/x.h '#include "shell/console.h"' CMakeLists.txt
GRAPH=""

# With --unused-links a link that no include uses is named.
unused() {
  local tree output status
  tree=$(mktemp -d)
  mkdir -p "$tree/src/shell" "$tree/src/platform"
  printf "zyrak_library(zyrak_platform platform)\nzyrak_library(zyrak_shell shell zyrak_platform)\n" >"$tree/src/CMakeLists.txt"
  printf "%s\n" "$1" >"$tree/src/shell/x.cpp"
  output=$(bash "$check" --unused-links "$tree/src" 2>&1)
  status=$?
  rm -rf "$tree"
  if [ "$2" = fail ] && { [ $status -eq 0 ] || [[ $output != *"shell links to platform"* ]]; }; then
    echo "FAIL: the unused link shell -> platform was not named: $output"
    failures=$((failures + 1))
  elif [ "$2" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: a used link was refused: $output"
    failures=$((failures + 1))
  fi
}
unused '#include "shell/console.h"' fail
unused '#include "platform/utf8.h"' pass

if [ $failures -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
