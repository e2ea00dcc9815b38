#!/usr/bin/env bash
# Runs each fuzz target for a while over a corpus seeded from the shipped client data:
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
# The corpora grow in BUILD_DIR/corpus/TARGET; a fault leaves its input in
# BUILD_DIR/crashes/TARGET and ends the run with a failure, as does a target that is
# not built.
set -euo pipefail
build=$1
seconds=$2
shift 2
repo=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_resscript fuzz_profile fuzz_fsp fuzz_image fuzz_paramlist fuzz_relayed fuzz_scenario
           fuzz_tables fuzz_mfp)
fi

# The layouts as the module reads them: each source in GBK behind the header that
# client/AssembleWindowRes.cmake puts in front of them all.
layouts() {
  local out=$1 key name
  key=$(sed -n 's/^set(text "resscript \\"\([^\\"]*\)\\"\\n")$/\1/p' "$repo/client/AssembleWindowRes.cmake")
  if [ -z "$key" ]; then
    echo "fuzz/run.sh: no layout header in client/AssembleWindowRes.cmake" >&2
    return 1
  fi
  while IFS= read -r f; do
    name=layout-$(echo "${f#"$repo/client/layouts/"}" | tr / -)
    { printf 'resscript "%s"\n\n' "$key"; cat "$f"; } | iconv -f UTF-8 -t GBK > "$out/$name"
  done < <(find "$repo/client/layouts" -name '*.res')
}

# The shipped files each target starts from.
seeds() {
  case $1 in
    fuzz_resscript) find "$repo/client/Data" -iname '*.res' ;;
    fuzz_tables) find "$repo/client/Data" \( -iname '*.res' -o -iname '*.cse' \) ;;
    fuzz_profile) find "$repo/client" "$repo/fuzz/seeds" -iname '*.ini' ;;
    fuzz_fsp) find "$repo/client" -iname '*.fsp' ;;
    fuzz_mfp) find "$repo/client" -iname '*.mfp' ;;
    fuzz_image) find "$repo/client" \( -iname '*.tga' -o -iname '*.bmp' \) ;;
    fuzz_scenario) find "$repo/tests/scenarios" "$repo/host/scenarios" -name '*.scn' ;;
    *) ;;  # parameter lists and relayed records start from nothing: no file holds them
  esac
}

# Each run's own folder for the files its reader takes by path; gone when the run ends,
# whichever way it ends. A memory folder spares the INI writer's flush to disk.
scratch=""
trap '[ -z "$scratch" ] || rm -rf "$scratch"' EXIT

failed=0
for t in "${targets[@]}"; do
  if [ ! -x "$build/$t" ]; then
    echo "no such target: $t (not built in $build)"
    failed=1
    continue
  fi
  corpus="$build/corpus/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  if [ "$t" = fuzz_resscript ]; then layouts "$corpus"; fi
  while IFS= read -r f; do
    # Seeds above the length limit are cut by libFuzzer anyway; big ones only slow it.
    [ "$(stat -c %s "$f")" -le 262144 ] && cp -n "$f" "$corpus/" 2>/dev/null || true
  done < <(seeds "$t")
  # A target's dictionary holds pieces of its formats that mutations seldom make.
  dict=()
  if [ -f "$repo/fuzz/${t#fuzz_}.dict" ]; then dict=(-dict="$repo/fuzz/${t#fuzz_}.dict"); fi
  scratch=$(mktemp -d -p /dev/shm vaskel-fuzz.XXXXXX 2>/dev/null || mktemp -d)
  echo "== $t: ${seconds}s over $(ls "$corpus" | wc -l) inputs"
  if ! TMPDIR=$scratch "$build/$t" "$corpus" -max_total_time="$seconds" -max_len=262144 -timeout=10 \
       -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 "${dict[@]}" 2> "$build/$t.log"; then
    if grep -q "Test unit written to" "$build/$t.log"; then
      echo "$t found a fault: see $build/$t.log and $crashes/"
    else
      echo "$t did not run: see $build/$t.log"
    fi
    failed=1
  fi
  rm -rf "$scratch"
  scratch=""
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$build/$t.log" | tail -1 || true
done
exit $failed
