#!/usr/bin/env bash
# Runs each fuzz target for a while over a corpus seeded from the shipped client data:
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# The corpora grow in BUILD_DIR/corpus/TARGET; a crash leaves its input in
# BUILD_DIR/crashes/TARGET and ends the run with a failure.
set -euo pipefail
build=$1
seconds=$2
shift 2
repo=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_resscript fuzz_profile fuzz_fsp fuzz_image fuzz_paramlist fuzz_relayed fuzz_scenario)
fi

# The shipped files each target starts from.
seeds() {
  case $1 in
    fuzz_resscript) find "$repo/client" -iname '*.res' ;;
    fuzz_profile) find "$repo/client" -iname '*.ini' ;;
    fuzz_fsp) find "$repo/client" -iname '*.fsp' ;;
    fuzz_image) find "$repo/client" \( -iname '*.tga' -o -iname '*.bmp' \) ;;
    fuzz_scenario) find "$repo/tests/scenarios" "$repo/host/scenarios" -name '*.scn' ;;
    *) ;;  # parameter lists and relayed records start from nothing: no file holds them
  esac
}

failed=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  while IFS= read -r f; do
    # Seeds above the length limit are cut by libFuzzer anyway; big ones only slow it.
    [ "$(stat -c %s "$f")" -le 262144 ] && cp -n "$f" "$corpus/" 2>/dev/null || true
  done < <(seeds "$t")
  echo "== $t: ${seconds}s over $(ls "$corpus" | wc -l) inputs"
  if ! "$build/$t" "$corpus" -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$crashes/" -print_final_stats=1 2> "$build/$t.log"; then
    echo "$t found a fault: see $build/$t.log and $crashes/"
    failed=1
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$build/$t.log" | tail -1 || true
done
exit $failed
