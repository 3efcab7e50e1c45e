#!/usr/bin/env bash
# Installs the Debian packages the build needs, those that are missing only.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev
  libpng-dev zlib1g-dev
  qt6-base-dev qt6-translations-l10n fonts-liberation fonts-liberation2 fontconfig poppler-utils locales
  libsdl2-dev console-setup-linux libhersheyfont-dev hershey-fonts-data
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
