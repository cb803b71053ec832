#!/usr/bin/env bash
# Installs the Debian packages that are missing: what building and running
# the program need, and with --tests also what the tests, the benchmarks,
# the fuzzers and the package check add, with --web what the web page
# adds. Uses sudo when not root.
set -euo pipefail

# Building and running: the compiler, CMake, pkg-config and the libraries
# the program links (zlib, libtinfo, SDL2 for the window), Boost's binary
# floats (header-only: the transcendental functions are worked out in them),
# and the console font the window reads.
program=(
  cmake make g++ pkg-config
  zlib1g-dev libncurses-dev libboost-dev
  libsdl2-dev console-data
)

# The web page (make web, make serve-web): emscripten, with acorn for its
# JavaScript optimiser; Boost's extended float; python3 to serve the folder.
web=(
  emscripten node-acorn libboost-dev python3
)

# The tests: GoogleTest, Google Benchmark, Boost (the tests' reference
# arithmetic), MPFR (the check of the transcendental functions), clang with
# its sanitizer runtime and clang-format, ccache for the extra builds of make
# test; tmux, and xterm under Xvfb with the fonts that have the box-drawing and block
# characters, and openbox for the window's full screen; python3 for the
# pseudo-terminal tests; the terminfo entries of more terminals; the tools
# that build and check the Debian packages (debhelper; devscripts for
# hardening-check) and the manual pages; the web page
# and chromium to run it headless.
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libmpfr-dev
  clang libclang-rt-14-dev clang-format ccache
  tmux xvfb xterm xdotool imagemagick fonts-dejavu-core xfonts-base ncurses-term python3 openbox
  dpkg-dev debhelper devscripts fakeroot file lintian desktop-file-utils groff man-db
  "${web[@]}" chromium
)

wanted=("${program[@]}")
case "${1:-}" in
  "") ;;
  --tests) wanted+=("${tests[@]}") ;;
  --web) wanted+=("${web[@]}") ;;
  --list) printf '%s\n' "${program[@]}"; exit 0 ;;
  --list-tests) printf '%s\n' "${program[@]}" "${tests[@]}"; exit 0 ;;
  *) echo "Usage: $0 [--tests | --web | --list | --list-tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
