#!/usr/bin/env bash
# Checks that the Debian packages build reproducibly: two builds of the same
# commit, in folders of different names and depths, one after the other and
# with a different time zone, locale and umask, must give byte-identical
# .deb files. The dates in the packages come from the changelog
# (SOURCE_DATE_EPOCH), and no build folder is written into them.
# Usage: check-reproducible.sh [COMMIT, default HEAD]
set -euo pipefail
commit=${1:-HEAD}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The tests have their own run; the packages are the same without them.
export DEB_BUILD_OPTIONS="nocheck parallel=2"
"$here/build-deb.sh" "$work/first" "$commit" >/dev/null
sleep 1  # a later second for any time stamp that would slip through
(
  umask 0002
  export TZ=Etc/GMT-14 LC_ALL=C.UTF-8 LANG=da_DK.UTF-8
  "$here/build-deb.sh" "$work/second/build/from/a/deeper/folder" "$commit" >/dev/null
)

count=0
for deb in "$work"/first/*.deb; do
  name=$(basename "$deb")
  other="$work/second/build/from/a/deeper/folder/$name"
  [ -f "$other" ] || fail "the second build made no $name"
  if ! cmp -s "$deb" "$other"; then
    # Which files differ, to start looking from.
    mkdir -p "$work/x1/$name" "$work/x2/$name"
    dpkg-deb -R "$deb" "$work/x1/$name"
    dpkg-deb -R "$other" "$work/x2/$name"
    diff -r "$work/x1/$name" "$work/x2/$name" | head -n 20 || true
    fail "$name differs between the two builds"
  fi
  count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no .deb was built"
echo "PASS: $count packages byte for byte the same: $(cd "$work/first" && echo *.deb)"
