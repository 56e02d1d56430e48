#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Does nothing when all are present.
# With --fuzz, also clang and the compiler-rt runtime that `-fsanitize=fuzzer` links (Debian 12
# ships libFuzzer in libclang-rt-dev, which clang brings only as a recommendation, skipped here).
# The sanitizer build needs nothing more: g++ brings libasan and libubsan.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libbox2d-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fontconfig
  libsqlite3-dev libsodium-dev libcpp-httplib-dev libssl-dev libpq-dev
  postgresql openssl
  clang-format git python3
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
