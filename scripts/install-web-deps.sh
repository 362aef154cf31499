#!/usr/bin/env bash
# Installs the Debian packages the browser build and its test need, beyond scripts/install-deps.sh: the
# emscripten toolchain, what the libraries' source builds use (apt sources, autotools for libsodium,
# tcl for SQLite's amalgamation), and chromium with node for the browser test. Asks apt only for what is
# missing. Not used by the native build or CI.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

packages=(
  emscripten           # compiler, libc++ and the page loader
  dpkg-dev             # apt-get source / dpkg-source for the libraries' Debian sources
  autoconf automake libtool  # libsodium's source has no configure script
  tcl                  # SQLite makes its single-file amalgamation with tclsh
  python3              # serving build/web for the test
  chromium             # the browser test, driven through puppeteer-core
)
# A node with its npm already on the path (from another distribution) serves as well as Debian's.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-web-deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
