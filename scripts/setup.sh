#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the runner need.
# A quick no-op when everything is present; runs apt-get update only when something is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  nlohmann-json3-dev libssl-dev zlib1g-dev libcurl4-openssl-dev libtinyxml2-dev
  libcpp-httplib-dev libsqlite3-dev libvorbis-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  default-jdk-headless
  curl coreutils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
