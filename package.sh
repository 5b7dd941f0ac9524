#!/usr/bin/env bash
# Builds the Debian package of Caromix into build-package/, for installing
# with: sudo apt install ./build-package/caromix_<version>-1_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
ensure_packages "${caromix_packages[@]}"

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAROMIX_BUILD_TESTS=OFF -DCAROMIX_BUILD_BENCH=OFF
cmake --build build-package -j "$(nproc)"
rm -f build-package/caromix_*.deb
(cd build-package && cpack -G DEB)
ls build-package/caromix_*.deb
