#!/usr/bin/env bash
# The performance figures against their goals, each case in its own process: scripts/bench.sh [--repetitions N]
# [--soak] [--only drive|render|start|rss|terrain|soak]. Builds the release preset first; the window cases
# (GL drawing, start-up) run on a private Xvfb (display VELMORA_BENCH_DISPLAY, else a free one).
set -euo pipefail
cd "$(dirname "$0")/.."
VELMORA_JOBS="${VELMORA_JOBS:-4}" scripts/build.sh release >/dev/null
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
if command -v Xvfb >/dev/null; then
  screen=(-screen 0 1280x1280x24 -nolisten tcp)
  if [ -n "${VELMORA_BENCH_DISPLAY:-}" ]; then
    Xvfb ":$VELMORA_BENCH_DISPLAY" "${screen[@]}" 2>/dev/null &
    xvfb_pid=$!
    number="$VELMORA_BENCH_DISPLAY"
    sleep 1
  else
    numberFile="$(mktemp)"
    Xvfb -displayfd 3 "${screen[@]}" 3>"$numberFile" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$numberFile" ] && break; sleep 0.1; done
    number="$(tr -dc 0-9 <"$numberFile")"
    rm -f "$numberFile"
  fi
  export DISPLAY=":$number"
else
  echo "no Xvfb: the window cases are left out" >&2
  unset DISPLAY
fi
python3 scripts/bench_figures.py "$@"
