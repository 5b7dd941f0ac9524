#!/usr/bin/env bash
# Checks a Debian package of Caromix as a distribution would: lintian, the
# desktop entry and the AppStream metainfo validated in the unpacked tree,
# the names that they share, the hardening of the program, its debug-symbols
# package beside it, what makes the packages the same for the same commit,
# and the unpacked program itself: its version, its options in the man
# page, and the documents that its About box opens.
#   tools/check_package.sh build-package/caromix_<version>-1_<arch>.deb
set -euo pipefail
deb=$1
tree=$(realpath "$(dirname "$0")/..")
shopt -s nullglob
dbgsym=("$(dirname "$deb")"/caromix-dbgsym_"$(dpkg-deb -f "$deb" Version)"_*.ddeb)
[ "${#dbgsym[@]}" -eq 1 ] || { echo "no debug-symbols package beside $deb" >&2; exit 1; }

# Accepted warning: initial-upload-closes-no-bugs, since the package is not
# uploaded to Debian, so there is no bug asking for it to close. Any other
# warning or error fails, and so does any hardening tag, which lintian gives
# only as information.
lintian_report=$(lintian --pedantic --display-info --fail-on error,warning \
  --suppress-tags initial-upload-closes-no-bugs "$deb" "${dbgsym[0]}") || { echo "$lintian_report"; exit 1; }
echo "$lintian_report"
! grep -E '^[EWIP]: .*hardening-' <<<"$lintian_report" || { echo "lintian finds the program unhardened" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"

# The metainfo file is valid and finds its desktop entry; the entry is valid.
appstreamcli validate-tree --no-net "$scratch"
entries=("$scratch"/usr/share/applications/*.desktop)
[ "${#entries[@]}" -eq 1 ] || { echo "expected one desktop entry, found ${#entries[@]}" >&2; exit 1; }
desktop-file-validate "${entries[0]}"

# Entry, metainfo and icons share one id.
id=$(basename "${entries[0]}" .desktop)
metainfo=$scratch/usr/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || { echo "$metainfo does not have the id $id" >&2; exit 1; }
grep -qx "Icon=$id" "${entries[0]}" || { echo "the desktop entry's icon is not named $id" >&2; exit 1; }
# Docks tie the window (WM_CLASS "caromix", "Caromix") to its launcher.
grep -qx "StartupWMClass=Caromix" "${entries[0]}" || { echo "the desktop entry does not name the window's class" >&2; exit 1; }
# The icon at the sizes of panels, menus, docks and software centres, and
# scalable; the metainfo names it for the software centre.
for size in 16 24 32 48 64 128 256; do
  [ -f "$scratch/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] || { echo "no $size-pixel icon $id" >&2; exit 1; }
done
[ -f "$scratch/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || { echo "no scalable icon $id" >&2; exit 1; }
grep -q "<icon type=\"stock\">$id</icon>" "$metainfo" || { echo "$metainfo does not name the icon $id" >&2; exit 1; }

# The program is hardened as the distribution's are: relocations bound at
# start and then read-only, the stack protector, and _FORTIFY_SOURCE's
# checked functions.
program=$scratch/usr/bin/caromix
readelf -d "$program" | grep -qE 'FLAGS.*BIND_NOW' || { echo "the program is not linked with BIND_NOW" >&2; exit 1; }
readelf -lW "$program" | grep -q GNU_RELRO || { echo "the program has no read-only relocations" >&2; exit 1; }
symbols=$(readelf --dyn-syms -W "$program")
grep -q ' __stack_chk_fail' <<<"$symbols" || { echo "the program has no stack protector" >&2; exit 1; }
grep -qE ' __[a-z]+_chk@' <<<"$symbols" || { echo "the program calls no checked function of _FORTIFY_SOURCE" >&2; exit 1; }

# The debug-symbols package holds the program's full debug information,
# under its build id, and the program in the package none.
debug_tree=$scratch/dbgsym
dpkg-deb -x "${dbgsym[0]}" "$debug_tree"
build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
debug_file=$debug_tree/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
[ -f "$debug_file" ] || { echo "the debug-symbols package has no file for build id '$build_id'" >&2; exit 1; }
[ "$(dpkg-deb -f "${dbgsym[0]}" Build-Ids)" = "$build_id" ] || { echo "the debug-symbols package names other build ids" >&2; exit 1; }
readelf -SW "$debug_file" 2>/dev/null | grep -q ' \.debug_info ' || { echo "$debug_file has no .debug_info" >&2; exit 1; }
{ readelf --debug-dump=info "$debug_file" 2>/dev/null || true; } | grep -q DW_TAG_variable || { echo "$debug_file holds no variables: not full debug information" >&2; exit 1; }
! readelf -SW "$program" | grep -q ' \.debug_' || { echo "the packaged program is not stripped" >&2; exit 1; }

# The same commit gives the same bytes: every time stamp in both packages is
# the commit's, and no file in them names the tree they were built in (the
# other thing that differs between two builds).
commit_time=$(git -C "$tree" log -1 --format=%ct)
for package in "$deb" "${dbgsym[0]}"; do
  stamps=$(for part in --ctrl-tarfile --fsys-tarfile; do dpkg-deb "$part" "$package" | tar -tv --full-time; done |
    awk '{print $4 " " $5}' | sort -u | while read -r stamp; do date -u -d "$stamp UTC" +%s; done | sort -u)
  [ "$stamps" = "$commit_time" ] || { echo "$(basename "$package") has time stamps $stamps, not the commit's $commit_time" >&2; exit 1; }
done
# The program keeps its texts as wide strings, four bytes a character.
wide_tree=$(printf '%s' "$tree" | iconv -t UTF-32LE | od -An -tx1 | tr -d ' \n' | sed 's/../\\x&/g')
if grep -rlF "$tree" "$scratch" || LC_ALL=C grep -rlaP "$wide_tree" "$scratch"; then
  echo "files of the packages name the tree $tree" >&2
  exit 1
fi

# The unpacked program answers --version with the package's version, with
# no display to open.
expected="Caromix $(dpkg-deb -f "$deb" Version | sed 's/-[^-]*$//')"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version 2>/dev/null)
[ "$answer" = "$expected" ] || { echo "--version said '$answer', not '$expected'" >&2; exit 1; }

# The man page names every option that --help lists.
manual=$(zcat "$scratch/usr/share/man/man1/caromix.1.gz" | sed 's/\\-/-/g')
for option in $(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help 2>/dev/null | grep -oE '^ +(-[a-z], )?--[a-z-]*' | tr -d ,); do
  grep -qe "$option" <<<"$manual" || { echo "the man page does not name $option" >&2; exit 1; }
done
for section in "EXIT STATUS" SIGNALS ENVIRONMENT FILES "SEE ALSO"; do
  grep -q "^\.SH $section\$" <<<"$manual" || { echo "the man page has no $section" >&2; exit 1; }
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
