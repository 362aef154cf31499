#!/usr/bin/env bash
# Builds the browser build (scripts/web.sh, cached), checks its compatibility headers under node, and
# plays it in Debian's chromium through puppeteer-core: serves build/web/ on 127.0.0.1 and runs
# web/test/browser-test.js, which writes its screenshots and figures to build/web-test/screenshots/.
# Not part of CI (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh

# What stands in for the toolchain's missing standard library parts, built as the game is.
(source scripts/web/emscripten-env.sh
 em++ -std=c++20 -O1 -fexceptions -Wno-deprecated-experimental-coroutine -isystem engine/web/compat \
   web/test/compat-check.cpp -o build/web-test-compat.js
 node build/web-test-compat.js)

# The test's node modules live under build/, from the committed lock file.
test_dir=build/web-test
mkdir -p "$test_dir"
cp web/test/package.json web/test/package-lock.json web/test/browser-test.js "$test_dir/"
if ! cmp -s web/test/package-lock.json "$test_dir/node_modules/.package-lock.json.installed" 2>/dev/null; then
  (cd "$test_dir" && npm ci --no-audit --no-fund --silent)
  cp web/test/package-lock.json "$test_dir/node_modules/.package-lock.json.installed"
fi

port="${VELMORA_WEB_PORT:-8731}"
python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >"$test_dir/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request as u; u.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done
rm -rf "$test_dir/screenshots"
node "$test_dir/browser-test.js" "http://127.0.0.1:$port/index.html" "$test_dir/screenshots"
