#!/usr/bin/env bash
# Builds every fuzz harness of fuzz/ and runs each for a fixed time.
# Usage: fuzz.sh <build folder> <seconds per harness> <jobs> [harness...]
# (every harness when none is named).
# The corpus grown by a run stays in <build folder>/corpus/<name>; an input
# that makes a harness fail is saved as <build folder>/trouvailles/<name>-*:
# once the fault is mended, copy it into fuzz/corpus/<name>/ so that ctest
# replays it from then on.
set -euo pipefail
construction=$1
secondes=$2
travaux=$3
source=$(cd "$(dirname "$0")/.." && pwd)

shift 3
if [ $# -gt 0 ]; then
    harnais=("$@")
else
    mapfile -t harnais < <(grep -v '^$' "$construction/harnais.txt")
fi
cibles=()
for nom in "${harnais[@]}"; do cibles+=("fuzz_$nom"); done
cmake --build "$construction" -j "$travaux" --target "${cibles[@]}"

mkdir -p "$construction/trouvailles"
echec=0
for nom in "${harnais[@]}"; do
    corpus=$construction/corpus/$nom
    mkdir -p "$corpus"
    echo "== $nom: $secondes s"
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$construction/fuzz/fuzz_$nom" -max_total_time="$secondes" -print_final_stats=1 \
        -artifact_prefix="$construction/trouvailles/$nom-" \
        "$corpus" "$source/fuzz/corpus/$nom" 2>"$construction/$nom.log"; then
        echec=1
        echo "   FINDING: see $construction/$nom.log and $construction/trouvailles/"
    fi
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb|cov:" "$construction/$nom.log" | tail -3 || true
done
exit $echec
