#!/usr/bin/env bash
# Pictures of the game without a display (SDL's offscreen driver): one of each of the 12 stages,
# levels 1, 25, 50, 75 and 100 during play, and the front end's main menu, hero selection and
# level select. Usage: screenshots.sh ZSTREET OUT_DIR [WxH]
set -uo pipefail
exe=$1
out=$2
size=${3:-1280x720}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

failed=0
shot() {  # name frames [options...]; $dir: the data folder (default: the one the levels share)
  local name=$1 frames=$2
  shift 2
  if "$exe" --data-dir "${dir:-$data}" --window "$size" --screenshot "$out/$name.png" --frames "$frames" "$@" \
      >"$data/last.log" 2>&1; then
    echo "screenshots: $out/$name.png"
  else
    echo "screenshots: $name not taken: $(grep -m1 -v '^{' "$data/last.log")" >&2
    failed=1
  fi
}

# The first story level of each stage, from the level table of the content generator.
mapfile -t firsts < <(cd "$here/../tools" && python3 -c '
from gen import table
first = {}
for n in range(1, 101):
    first.setdefault(table.row(n).stage, n)
for s in sorted(first):
    print(s, first[s])')
[ ${#firsts[@]} -eq 12 ] || { echo "screenshots: the level table does not name 12 stages" >&2; exit 1; }
for line in "${firsts[@]}"; do
  read -r stage level <<<"$line"
  shot "$(printf 'stage-%02d' "$stage")" 780 --level "$level"
done

for level in 1 25 50 75 100; do
  shot "$(printf 'level-%03d' "$level")" 744 --level "$level" --script "$here/screenshots/play.txt"
done

# The front end's screens, each from a first start on a data folder of its own, reached by clicks
# (scripts/screenshots/NAME.txt) and taken FRAMES in.
while read -r screen frames; do
  dir="$data/$screen"
  mkdir -p "$dir"
  if [ -f "$here/screenshots/$screen.txt" ]; then
    shot "$screen" "$frames" --script "$here/screenshots/$screen.txt"
  else
    echo "screenshots: $screen not taken: no script $here/screenshots/$screen.txt to reach it" >&2
    failed=1
  fi
  unset dir
done <<'SCREENS'
main-menu 1140
hero-select 1200
level-select 1260
settings 1140
survival 1140
SCREENS
exit $failed
