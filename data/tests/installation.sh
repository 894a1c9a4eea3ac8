#!/usr/bin/env bash
# An installed copy, as a package manager leaves it: installed into a fresh
# prefix, made read-only, and run unattended by a user whose HOME and
# XDG_CONFIG_HOME are temporary folders. The settings must land in the
# user's configuration folder and nothing may be written into the prefix.
# Usage: installation.sh <build folder>
set -euo pipefail
construction=$1
racine=$(mktemp -d)
trap 'chmod -R u+w "$racine"; rm -rf "$racine"' EXIT
prefixe=$racine/prefixe
cmake --install "$construction" --prefix "$prefixe" >/dev/null

echo "Checking the launcher and the metadata"
desktop-file-validate "$prefixe"/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$prefixe"/share/metainfo/*.metainfo.xml
for taille in 16 48 256; do
    test -s "$prefixe/share/icons/hicolor/${taille}x${taille}/apps/org.example.pairfind.Pairfind.png"
done
test -s "$prefixe/share/icons/hicolor/scalable/apps/org.example.pairfind.Pairfind.svg"

echo "Running the installed program unattended"
mkdir -p "$racine/donnees" "$racine/sortie" "$racine/home"
printf 'même contenu' >"$racine/donnees/a.txt"
printf 'même contenu' >"$racine/donnees/b.txt"
avant=$(cd "$prefixe" && find . -printf '%p %s %T@\n' | sort)
chmod -R a-w "$prefixe"
# root writes everywhere: the program runs as an ordinary user, as it
# would from a package.
utilisateur=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$racine"
    chown nobody "$racine/home" "$racine/sortie"
    utilisateur=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
env -i PATH=/usr/bin:/bin HOME="$racine/home" XDG_CONFIG_HOME="$racine/home/config" \
    XDG_DATA_HOME="$racine/home/donnees" XDG_RUNTIME_DIR="$racine/home" LANG=C.UTF-8 \
    "${utilisateur[@]}" "$prefixe/bin/pairfind" hidden "$racine/donnees" "$racine/sortie/liste.csv" \
    2>"$racine/erreurs" || true
cat "$racine/erreurs"
grep -q 'a.txt' "$racine/sortie/liste.csv"
grep -q 'b.txt' "$racine/sortie/liste.csv"
test -s "$racine/home/config/Pairfind/Option.ini"
echo "Loading the installed windows module"
env -i PATH=/usr/bin:/bin HOME="$racine/home" XDG_CONFIG_HOME="$racine/home/config" \
    XDG_DATA_HOME="$racine/home/donnees" XDG_RUNTIME_DIR="$racine/home" LANG=C.UTF-8 \
    "${utilisateur[@]}" "$prefixe/bin/pairfind" 2>"$racine/erreurs" || true
grep -q 'No display' "$racine/erreurs" || { cat "$racine/erreurs"; exit 1; }
apres=$(cd "$prefixe" && find . -printf '%p %s %T@\n' | sort)
if [ "$avant" != "$apres" ]; then
    echo "The installed program changed its own folder:"
    diff <(echo "$avant") <(echo "$apres") || true
    exit 1
fi
