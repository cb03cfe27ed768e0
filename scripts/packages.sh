# The Debian 12 packages that each job needs, and their installation. Sourced by ./run and ./test.

build_packages=(
  g++ cmake ninja-build ccache
  libglm-dev libfmt-dev nlohmann-json3-dev libstb-dev
  fonts-quicksand fonts-material-design-icons-iconfont
)
desktop_packages=(
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libbullet-dev libopenal-dev libasound2-dev
  libcli11-dev libcurl4-openssl-dev libgtest-dev xdg-utils
)
web_packages=(emscripten python3 openssl xz-utils)
test_packages=(clang-format xvfb xdotool chromium)
# A Node.js from elsewhere brings its own npm, and Debian's would remove it.
command -v npm >/dev/null || test_packages+=(npm)

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ! command -v apt-get >/dev/null; then
    echo "This script installs packages on Debian 12 only. Needed: ${missing[*]}" >&2
    return 1
  fi
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source makes the update fail, and need not stop the installation.
  "${as_root[@]}" apt-get -qq update || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -qq -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0 install --no-install-recommends "${missing[@]}"
}

build_preset() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$@"
}
