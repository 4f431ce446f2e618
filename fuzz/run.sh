#!/usr/bin/env bash
# Runs every fuzz target for a fixed time from its seeds (fuzz/seeds/NAME/)
# with its dictionary (fuzz/NAME.dict); the tables' target also starts from
# the shipped tables of data/. Stops at the first finding, whose input is left
# in BUILD/fuzz/findings/ (rerun it: BUILD/fuzz/NAME FILE).
#
#   fuzz/run.sh [BUILD] [SECONDS]     defaults: build-fuzz 20
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-20}
targets=(fuzz_record fuzz_tables fuzz_settings fuzz_script fuzz_version_page fuzz_schedule)

mkdir -p "$build/fuzz/findings"
for target in "${targets[@]}"; do
  corpus="$build/fuzz/corpus/$target"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  time=$seconds
  if [ "$target" = fuzz_tables ]; then
    # One seed per shipped table: its name (path under data/, no .tsv), then its text.
    while IFS= read -r file; do
      name=${file#data/}
      name=${name%.tsv}
      { printf '%s\n' "$name"; cat "$file"; } > "$corpus/shipped_${name//\//_}"
    done < <(find data -name '*.tsv' | sort)
    # And every animation file of the art package, where it is installed.
    art=/usr/share/games/flare/mods/fantasycore
    if [ -d "$art/animations" ]; then
      while IFS= read -r file; do
        name=${file#"$art"/}
        { printf 'anim\n'; cat "$file"; } > "$corpus/package_${name//\//_}"
      done < <(find "$art/animations" -name '*.txt' | sort)
    fi
    # It covers every table loader: three times the others' share.
    time=$((seconds * 3))
  fi
  echo "fuzz: $target for ${time} s"
  log="$build/fuzz/$target.log"
  if ! "$build/fuzz/$target" -max_total_time="$time" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
      -dict="fuzz/$target.dict" -artifact_prefix="$build/fuzz/findings/$target-" -print_final_stats=1 \
      "$corpus" "fuzz/seeds/$target" > "$log" 2>&1; then
    tail -80 "$log"
    echo "fuzz: $target found a fault (its input is in $build/fuzz/findings/)" >&2
    exit 1
  fi
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
done
echo "fuzz: every target ran clean"
