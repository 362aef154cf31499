#!/usr/bin/env bash
# Builds, then writes headless a picture of every scene and pop-up, in portrait (720x1280) and landscape
# (1280x720), with the picture tools of app/ (each a fixed play-through that checks its steps), and a
# labelled contact sheet per orientation; fails when a tool fails (a screen that does not open, a check,
# a picture not saved). The four tools of one orientation run at once.
#   scripts/screenshots.sh [OUTPUT_DIR]   (default build/screenshots/all)
#   OUTPUT_DIR/<orientation>/<tool>/*.png, OUTPUT_DIR/<orientation>/<tool>.log, OUTPUT_DIR/<orientation>.png
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/all}"
scripts/build.sh release
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
tools=(garage popup selection results)
declare -A size=([portrait]="720 1280" [landscape]="1280 720")
declare -A tile=([portrait]="216x384" [landscape]="384x216")
declare -A columns=([portrait]=8 [landscape]=5)

rm -rf "$out"
failed=()
for orientation in portrait landscape; do
  mkdir -p "$out/$orientation"
  pids=()
  for tool in "${tools[@]}"; do
    # shellcheck disable=SC2086  # the size is two arguments
    build/release/app/${tool}_pictures "$out/$orientation/$tool" ${size[$orientation]} \
      >"$out/$orientation/$tool.log" 2>&1 &
    pids+=("$!")
  done
  for i in "${!tools[@]}"; do
    if ! wait "${pids[$i]}"; then
      failed+=("$orientation/${tools[$i]}")
      grep -E "FAILED|rror" "$out/$orientation/${tools[$i]}.log" | sed "s|^|$orientation/${tools[$i]}: |" >&2 || true
    fi
  done

  sheet=()
  for tool in "${tools[@]}"; do
    for picture in "$out/$orientation/$tool"/*.png; do
      [ -e "$picture" ] || continue
      name=$(basename "$picture" .png)
      sheet+=(-label "$tool/$name" "$picture")
    done
  done
  montage "${sheet[@]}" -tile "${columns[$orientation]}x" -geometry "${tile[$orientation]}+6+6" \
    -background '#1F2D3A' -fill white -font DejaVu-Sans -pointsize 11 "$out/$orientation.png"
  echo "$orientation: $((${#sheet[@]} / 3)) pictures, contact sheet $out/$orientation.png"
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "failed: ${failed[*]} (their logs are beside their pictures)" >&2
  exit 1
fi
