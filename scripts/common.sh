# Shared by ./run and ./test: install what is missing, then configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"

PACKAGES=(cmake ninja-build g++ pkg-config sqlite3 libsqlite3-dev qt6-base-dev qt6-base-dev-tools
          libcups2-dev cups libsimpleini-dev libfreexl-dev libzip-dev fonts-dejavu-core)
# What the tests use beside the program's own packages.
TEST_PACKAGES=(python3 python3-xlrd python3-xlwt python3-openpyxl poppler-utils)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=Release)

# build [target...]: all targets when none is named.
build() {
  cmake -S "$ROOT" -B "$BUILD" -G Ninja "${CMAKE_ARGS[@]}" >/dev/null
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$BUILD" --parallel "$(nproc)" "${targets[@]}"
}

# print_skipped LOG: the cases a ctest run skipped (ctest names only their programs), with
# the reasons the programs gave.
print_skipped() {
  local skipped
  skipped="$(grep -h '^SKIP   : ' "$1" 2>/dev/null || true)"
  [ -n "$skipped" ] || return 0
  echo
  echo "Cases skipped, not checked in this run:"
  printf '%s\n' "$skipped" | sed 's/^/  /'
}
