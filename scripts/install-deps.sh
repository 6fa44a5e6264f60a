#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, and only those missing.
# Safe to run again: with everything present it does nothing and exits 0.
# Usage: install-deps.sh [--sanitize]
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev libbox2d-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev ca-certificates libcpp-httplib-dev
  libfreetype-dev fonts-dejavu-core libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
# --sanitize: also what the sanitize and fuzz path needs: g++'s ASan, UBSan and TSan runtimes,
# clang with its runtimes (libFuzzer among them) and llvm-symbolizer for the fuzzers' stack traces.
if [ "${1:-}" = "--sanitize" ]; then
  packages+=(libasan8 libubsan1 libtsan2 clang-14 libclang-rt-14-dev llvm-14)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run as root:" >&2
    echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends "${missing[@]}"; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
