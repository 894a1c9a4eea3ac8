#!/usr/bin/env bash
# Installs the duplicate finders bench/run.sh compares Pairfind with, and GNU
# time, which reports each run's peak memory. Only the bench needs them; the
# build and the tests do not.
set -euo pipefail

packages=(fdupes jdupes rdfind rmlint duff time)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
