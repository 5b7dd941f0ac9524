# Installs the Debian packages that the build needs, or says how to.
# Sourced by run.sh, test.sh and bench.sh.

# What the build, the tests and run.sh use, and no more. libclang-rt-dev is
# the sanitizer and libFuzzer runtime of whichever clang the clang package
# installs; ccache makes test.sh's repeated builds cheap.
caromix_packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libgtest-dev
  clang libclang-rt-dev
  libx11-dev libxcb1-dev libxext-dev
  xvfb xauth xdotool imagemagick x11-utils x11-xserver-utils openbox
  qt6-wayland weston qt6-base-private-dev libwayland-dev libxkbcommon-dev
  fonts-dejavu-core
  dbus at-spi2-core python3-pyatspi
  dpkg-dev file lintian appstream desktop-file-utils
)

caromix_missing_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ "${#missing[@]}" -eq 0 ] || printf '%s\n' "${missing[@]}"
}

# ensure_packages PKG...: installs what is missing (as root), or prints the
# exact command and fails.
ensure_packages() {
  local missing
  mapfile -t missing < <(caromix_missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
}
