# Sourced by the web scripts: what Debian's emscripten needs with this machine's node.
# acorn and friends come from Debian's node modules; node's own fetch would break the loader's .wasm
# fetch (and libsodium's configure).
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
