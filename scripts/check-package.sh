#!/usr/bin/env bash
# Checks the quick local Debian package that `make package` (cpack -G DEB) left in the
# build folder: its files and Depends, a stripped program, no lintian error,
# valid desktop entries and manual pages; then installs it, runs it, opens
# its manual pages and removes it again. By default it installs into a
# folder of its own (dpkg --root), which touches nothing of the system and
# can run beside other builds; with --system it uses dpkg -i and dpkg -r on
# this system (as root, as in CI on a machine of its own).
set -euo pipefail
build=${1:-build}
system=false
[ "${2:-}" = --system ] && system=true

fail() { echo "FAIL: $*"; exit 1; }
mapfile -t debs < <(ls -t "$build"/zyrak_*.deb 2>/dev/null)
[ ${#debs[@]} -gt 0 ] || fail "no zyrak_*.deb in $build"
deb=${debs[0]}
echo "== $deb"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The files, from the package itself.
dpkg-deb -x "$deb" "$work/unpacked"
for file in usr/bin/zyrak usr/share/zyrak/ZYRAK.HLP usr/share/man/man1/zyrak.1.gz \
  usr/share/man/da/man1/zyrak.1.gz usr/share/applications/zyrak-terminal.desktop \
  usr/share/doc/zyrak/copyright usr/share/doc/zyrak/changelog.Debian.gz; do
  [ -f "$work/unpacked/$file" ] || fail "no /$file in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
wanted=(libc6 libstdc++6 libtinfo6 zlib1g)
# With the window: its module and main desktop entry, SDL2 (which the
# module links) and the console font it reads (recommended).
if [ -f "$work/unpacked/usr/share/applications/zyrak.desktop" ]; then
  find "$work/unpacked/usr/lib" -path '*/zyrak/zyrak-window.so' | grep -q . || fail "no window module in the package"
  wanted+=(libsdl2-2.0-0)
  dpkg-deb -f "$deb" Recommends | grep -qw console-data || fail "Recommends has no console-data"
fi
for library in "${wanted[@]}"; do
  tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$library" ||
    fail "Depends has no $library: $depends"
done
file "$work/unpacked/usr/bin/zyrak" | grep -qF ", stripped" || fail "the program is not stripped"
grep -qF "License: Expat" "$work/unpacked/usr/share/doc/zyrak/copyright" || fail "copyright without the licence"
desktop-file-validate "$work"/unpacked/usr/share/applications/*.desktop
for page in "$work"/unpacked/usr/share/man/man1/zyrak.1.gz "$work"/unpacked/usr/share/man/da/man1/zyrak.1.gz; do
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

echo "== lintian"
lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "$deb" 2>&1 |
  grep -v '^running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports an error"

# $1: the root the package went into ("" for the system). Runs the program
# and opens both manual pages from there.
check_installed() {
  local root=$1 help
  # From a folder without a help file: the installed one must be found.
  help=$(cd "$work" && "$root/usr/bin/zyrak" --help)
  grep -qF "Now it is $root/usr/share/zyrak/ZYRAK.HLP." <<<"$help" || fail "zyrak --help: $help"
  "$root/usr/bin/zyrak" --version | grep -qF "MIT License" || fail "zyrak --version"
  if [ -z "$root" ]; then
    [ "$(man -w zyrak)" = /usr/share/man/man1/zyrak.1.gz ] || fail "man zyrak: $(man -w zyrak)"
    [ "$(man -L da -w zyrak)" = /usr/share/man/da/man1/zyrak.1.gz ] || fail "man -L da zyrak"
    man zyrak | grep -qF "full-screen mathematics program" || fail "man zyrak does not open"
    LC_ALL=C.UTF-8 man -L da zyrak | grep -qF "matematikprogram" || fail "man -L da zyrak does not open"
  else
    MANPATH=$root/usr/share/man man -w zyrak | grep -qF "$root/usr/share/man/man1/zyrak.1.gz" ||
      fail "man zyrak"
    MANPATH=$root/usr/share/man man -L da -w zyrak | grep -qF "$root/usr/share/man/da/man1/zyrak.1.gz" ||
      fail "man -L da zyrak"
    MANPATH=$root/usr/share/man man zyrak | grep -qF "full-screen mathematics program" ||
      fail "man zyrak does not open"
    MANPATH=$root/usr/share/man LC_ALL=C.UTF-8 man -L da zyrak | grep -qF "matematikprogram" ||
      fail "man -L da zyrak does not open"
  fi
}

if $system; then
  echo "== dpkg -i, run, dpkg -r"
  dpkg -i "$deb"
  check_installed ""
  dpkg -r zyrak
  for file in /usr/bin/zyrak /usr/share/zyrak /usr/share/man/man1/zyrak.1.gz /usr/share/doc/zyrak; do
    [ ! -e "$file" ] || fail "$file is still there after dpkg -r"
  done
else
  echo "== dpkg -i, run, dpkg -r in $work/root"
  root=$work/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  touch "$root/var/lib/dpkg/status"
  # Its own database knows none of the libraries the package depends on.
  dpkg --root="$root" --force-not-root --force-depends --log=/dev/null -i "$deb" >"$work/dpkg.log" 2>&1 ||
    fail "dpkg -i: $(cat "$work/dpkg.log")"
  check_installed "$root"
  dpkg --root="$root" --force-not-root --log=/dev/null -r zyrak >/dev/null
  left=$(find "$root" -path "$root/var" -prune -o ! -type d -print)
  [ -z "$left" ] || fail "left after dpkg -r: $left"
fi
echo "PASS"
