#!/usr/bin/env bash
# Installs the Debian packages the browser build and its test need, beyond scripts/install-deps.sh: the
# emscripten toolchain, what the libraries' source builds use (apt sources, autotools for libsodium,
# tcl for SQLite's amalgamation), and chromium with node for the browser test. Asks apt only for what is
# missing. Not used by the native build or CI.
set -euo pipefail
cd "$(dirname "$0")/.."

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

scripts/install-deps.sh "${packages[@]}"
