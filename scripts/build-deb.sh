#!/usr/bin/env bash
# Builds the Debian packages (zyrak, zyrak-window and their debug symbols)
# from a commit of this repository, as a packager would: the commit's files
# exported into OUT/zyrak-VERSION, then dpkg-buildpackage -us -uc -b there,
# without network, apt-get or root. The .deb files land in OUT/.
# Usage: build-deb.sh OUT [COMMIT, default HEAD]
# DEB_BUILD_OPTIONS passes on (nocheck leaves the tests out of the build).
set -euo pipefail
out=${1:?usage: build-deb.sh OUT [COMMIT]}
commit=${2:-HEAD}
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)

version=$(git -C "$repo" show "$commit:debian/changelog" | sed -n '1s/^zyrak (\([^-)]*\).*/\1/p')
[ -n "$version" ] || { echo "build-deb.sh: no version in debian/changelog of $commit" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
source="$out/zyrak-$version"
rm -rf "$source"
mkdir "$source"
git -C "$repo" archive "$commit" | tar -x -C "$source"
cd "$source"
# Two jobs unless told otherwise: the machine is shared.
case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=2" ;;
esac
dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1 || {
  tail -n 40 "$out/build.log"
  echo "build-deb.sh: dpkg-buildpackage failed; its output is in $out/build.log" >&2
  exit 1
}
ls "$out"/*.deb
