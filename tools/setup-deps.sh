#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing, then configures a build folder.
# Usage: tools/setup-deps.sh BUILD_DIR [cmake options...]
set -euo pipefail

PACKAGES=(cmake g++ make pkg-config libsdl2-dev zlib1g-dev libjpeg-dev libogg-dev libvorbis-dev
          libcsv-dev libfreetype-dev fonts-dejavu-core googletest libgtest-dev libbenchmark-dev)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

cannot_install() {
  echo "Cannot install the missing packages ($1). Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
  elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
    # Without a cached password sudo asks for one on the terminal.
    SUDO=(sudo)
  else
    cannot_install "not root, and no sudo that can run here"
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq || true
  "${SUDO[@]}" apt-get install -y -qq "${missing[@]}" || cannot_install "apt-get failed"
fi

build="$1"; shift
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$root/$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$root/$build" "$@"
fi
