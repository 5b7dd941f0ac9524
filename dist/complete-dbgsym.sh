#!/usr/bin/env bash
# Completes the debug-symbols package that cpack makes beside the program's
# (CMake 3.25): its md5sums name the files by their paths in the build tree,
# and it has no documents. Written again as Debian's own are: md5sums of the
# package's paths, the debug files not executable, and its document folder a
# link to the program's, which holds the copyright and the changelog.
#   dist/complete-dbgsym.sh caromix-dbgsym_<version>_<arch>.ddeb
set -euo pipefail
ddeb=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -R "$ddeb" "$tree"
package=$(dpkg-deb -f "$ddeb" Package)
mkdir -p "$tree/usr/share/doc"
ln -s "${package%-dbgsym}" "$tree/usr/share/doc/$package"
find "$tree/usr/lib/debug" -type f -name '*.debug' -exec chmod 0644 {} +
(cd "$tree" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$tree/DEBIAN/md5sums"
chmod 0644 "$tree/DEBIAN/md5sums"
# dpkg-deb takes its time stamps from SOURCE_DATE_EPOCH, as cpack does.
dpkg-deb --root-owner-group -Zxz --build "$tree" "$ddeb" >/dev/null
