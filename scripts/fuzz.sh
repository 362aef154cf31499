#!/usr/bin/env bash
# Builds the fuzz targets (clang 16, libFuzzer, address and undefined-behaviour sanitizers) and runs each
# for a while, seeded from the game's own resources:
#   scripts/fuzz.sh [seconds per target, default 600] [target ...]   (targets: fuzz/*.cpp but FuzzSupport)
# At most VELMORA_JOBS (default 4) targets run at once. The corpus grows in build/fuzz/corpus/<target>; a
# finding stops its target, leaves its input in build/fuzz/findings/<target>/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
jobs="${VELMORA_JOBS:-4}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do
    name="$(basename "$f" .cpp)"
    [ "$name" != FuzzSupport ] && targets+=("$name")
  done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

out=build/fuzz
bin="$out/fuzz"
# The first byte of an input picks the kind of document in targets that read several.
seed() {  # seed DIR PREFIX-BYTE FILE...
  local dir="$1" prefix="$2"
  shift 2
  for f in "$@"; do
    [ -f "$f" ] || continue
    if [ -n "$prefix" ]; then { printf "\\x$prefix"; cat "$f"; } >"$dir/$(echo "$f" | tr / _)"
    else cp "$f" "$dir/$(echo "$f" | tr / _)"; fi
  done
}
# A real store and a real picture: the game's own, written by a short headless run when a build exists.
sample_dir="$out/samples"
rm -rf "$sample_dir" && mkdir -p "$sample_dir"
if [ -x build/release/app/velmora ]; then
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/app/velmora --headless --frames 30 \
    --data-dir "$sample_dir/data" --screenshot "$sample_dir/frame.png" >/dev/null 2>&1 || true
fi
# Each target names its seeds in its source: "// seeds: PREFIX GLOB..." lines (PREFIX: the first byte in hex,
# or "-" for none; "@samples" is the short game run's folder above).
seeds_for() {  # seeds_for TARGET DIR
  local t="$1" d="$2" prefix globs
  shopt -s nullglob globstar
  while read -r prefix globs; do
    [ "$prefix" = "-" ] && prefix=""
    # shellcheck disable=SC2086 # the globs are meant to expand
    seed "$d" "$prefix" ${globs//@samples/$sample_dir}
  done < <(sed -n 's|^// seeds: ||p' "fuzz/$t.cpp")
  shopt -u nullglob globstar
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
run() {  # run TARGET: one fuzzing session, its log in build/fuzz/logs/TARGET.log
  local t="$1"
  local corpus="$out/corpus/$t" seeds="$out/seeds/$t" findings="$out/findings/$t"
  rm -rf "$seeds" && mkdir -p "$corpus" "$seeds" "$findings" "$out/logs"
  seeds_for "$t" "$seeds"
  "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$seeds" >"$out/logs/$t.log" 2>&1
}

status=0
pids=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run "$t" &
  pids+=("$!")
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz: ${targets[$i]} found a fault: see $out/logs/${targets[$i]}.log and $out/findings/${targets[$i]}/"
    status=1
  fi
done

printf '%-16s %12s %8s %8s %8s\n' target executions exec/s coverage features
for t in "${targets[@]}"; do
  log="$out/logs/$t.log"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
  printf '%-16s %12s %8s %8s %8s\n' "$t" "$execs" "$speed" "$cov" "$ft"
done
exit $status
