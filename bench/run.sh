#!/usr/bin/env bash
# Pairfind against other duplicate finders, in one run, warm or cold cache.
#
#   bench/run.sh [CORPUS...] [--cold] [--runs N] [--tools a,b] [--timeout S]
#
# --cold drops the page cache before every run (root only; the output says
# when it cannot). The million corpus is written and timed only when named.
# Builds the bench tools (and Pairfind when it is part of the build), writes
# the corpora into bench/out/ unless they are already there for the seed, then
# times every tool on them (bench/run.py). Peers: bench/install-peers.sh.
set -euo pipefail

ici="$(cd "$(dirname "$0")" && pwd)"
racine="$(dirname "$ici")"
construction="${PAIRFIND_BUILD:-$racine/build}"
sortie="${PAIRFIND_BENCH_OUT:-$ici/out}"
graine="${PAIRFIND_BENCH_SEED:-1}"

corpus=()
for argument in "$@"; do
    case "$argument" in
        small|large|samesize|samesize_late|million) corpus+=("$argument") ;;
    esac
done

if [ ! -f "$construction/CMakeCache.txt" ]; then
    cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cibles=(pairfind-corpus pairfind-readall)
connues="$(cmake --build "$construction" --target help)"
for cible in pairfind-bench Pairfind; do
    # Makefiles list "... name", Ninja "name: phony".
    if grep -q -E "^(\.\.\. )?$cible(: |\$)" <<<"$connues"; then
        cibles+=("$cible")
    fi
done
cmake --build "$construction" -j2 --target "${cibles[@]}"

"$construction/bench/pairfind-corpus" --out "$sortie" --seed "$graine" "${corpus[@]}"
exec python3 "$ici/run.py" --out "$sortie" --build "$construction" "$@"
