#!/usr/bin/env bash
# Checks a Debian package of Caromix as a distribution would: lintian, the
# desktop entry and the AppStream metainfo validated in the unpacked tree,
# the names that they share, and the unpacked program itself: its version,
# its options in the man page, and the documents that its About box opens.
#   tools/check_package.sh build/caromix_<version>-1_<arch>.deb
set -euo pipefail
deb=$1

# Accepted warning: initial-upload-closes-no-bugs, since the package is not
# uploaded to Debian, so there is no bug asking for it to close. Any other
# warning or error fails.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"

# The metainfo file is valid and finds its desktop entry; the entry is valid.
appstreamcli validate-tree --no-net "$scratch"
shopt -s nullglob
entries=("$scratch"/usr/share/applications/*.desktop)
[ "${#entries[@]}" -eq 1 ] || { echo "expected one desktop entry, found ${#entries[@]}" >&2; exit 1; }
desktop-file-validate "${entries[0]}"

# Entry, metainfo and icons share one id.
id=$(basename "${entries[0]}" .desktop)
metainfo=$scratch/usr/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || { echo "$metainfo does not have the id $id" >&2; exit 1; }
grep -qx "Icon=$id" "${entries[0]}" || { echo "the desktop entry's icon is not named $id" >&2; exit 1; }
for size in 16 24 32 48; do
  [ -f "$scratch/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] || { echo "no $size-pixel icon $id" >&2; exit 1; }
done

# The unpacked program answers --version with the package's version, with
# no display to open.
program=$scratch/usr/bin/caromix
expected="Caromix $(dpkg-deb -f "$deb" Version | sed 's/-[^-]*$//')"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version 2>/dev/null)
[ "$answer" = "$expected" ] || { echo "--version said '$answer', not '$expected'" >&2; exit 1; }

# The man page names every option that --help lists.
manual=$(zcat "$scratch/usr/share/man/man1/caromix.1.gz" | sed 's/\\-/-/g')
for option in $(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help 2>/dev/null | grep -oE '^ +(-[a-z], )?--[a-z-]+' | tr -d ,); do
  grep -qe "$option" <<<"$manual" || { echo "the man page does not name $option" >&2; exit 1; }
done
# The unpacked program's About box opens the documents of the unpacked tree,
# not those of the source tree that it was built from.
mapfile -t opened < <("$(dirname "$0")/about_links.sh" "$program")
[ "${#opened[@]}" -eq 3 ] || { echo "the About box's links opened ${#opened[@]} addresses: ${opened[*]}" >&2; exit 1; }
for url in "${opened[@]}"; do
  file=${url#file://}
  [[ "$file" == "$scratch/usr/share/doc/caromix/"* && -f "$file" ]] || { echo "an About box link opened $url" >&2; exit 1; }
done
echo "Package checked: $(basename "$deb")"
