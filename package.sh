#!/usr/bin/env bash
# Builds the Debian package of Caromix and its debug symbols into
# build-package/, for installing with:
#   sudo apt install ./build-package/caromix_<version>-1_<arch>.deb
# Options are handed to cmake:  ./package.sh [CMAKE_OPTION...]
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
ensure_packages "${caromix_packages[@]}"

# The distribution's hardening, as its own packages get it: the stack
# protector, _FORTIFY_SOURCE, read-only relocations bound at start
# (BIND_NOW); and -ffile-prefix-map, which writes the paths of this tree as
# relative ones, so the program is the same wherever the tree is.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# Only what the package holds is built: the program and the compressed
# documents, not the tools. No precompiled headers: with them the debug
# information differs between a build through ccache and one without.
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCAROMIX_BUILD_TESTS=OFF -DCAROMIX_BUILD_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DCAROMIX_DOCS_FROM_BUILD_TREE=OFF \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
  -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" "$@"
cmake --build build-package -j "$(nproc)" --target caromix caromix_dist
# The same commit gives the same packages, to the byte: every time stamp in
# them is the commit's (or, outside a git tree, the changelog's).
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l dist/changelog -STimestamp)}
export SOURCE_DATE_EPOCH
rm -f build-package/caromix_*.deb build-package/caromix-dbgsym_*.ddeb
(cd build-package && cpack -G DEB)
dist/complete-dbgsym.sh build-package/caromix-dbgsym_*.ddeb
ls build-package/caromix_*.deb build-package/caromix-dbgsym_*.ddeb
