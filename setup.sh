#!/usr/bin/env bash
# Installs every Debian package the project needs, then configures and builds it.
# Run as root on Debian 12:  ./setup.sh
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libbox2d-dev librecast-dev
  libsqlcipher-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev fonts-nanum
  flare-game
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  nlohmann-json3-dev libpng-dev
  libnotify-bin xdg-utils
  clang libclang-rt-14-dev
)

if [ "$(id -u)" = "0" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${PACKAGES[@]}"
else
  echo "setup.sh: not root, skipping package installation" >&2
fi

BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
cmake -S . -B build -DCMAKE_BUILD_TYPE="$BUILD_TYPE"
cmake --build build -j"$(nproc)"
