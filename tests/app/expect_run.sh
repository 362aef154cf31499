#!/usr/bin/env bash
# expect_run.sh VELMORA RC TEXT [ARG...]: runs the game with the arguments and checks its exit code and that
# its output holds TEXT. "@EMPTY@" stands for a fresh empty folder, "@DATA@" for a fresh data folder.
set -uo pipefail
velmora="$1" rc="$2" text="$3"
shift 3
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/empty"
args=()
for a in "$@"; do
  a="${a//@EMPTY@/$scratch/empty}"
  args+=("${a//@DATA@/$scratch/data}")
done
output="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$velmora" "${args[@]}" 2>&1)"
got=$?
if [ "$got" != "$rc" ]; then echo "exit code $got, expected $rc; output:"; echo "$output"; exit 1; fi
if ! grep -qF -- "$text" <<<"$output"; then echo "output lacks '$text':"; echo "$output"; exit 1; fi
