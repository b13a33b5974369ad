#!/usr/bin/env bash
# validate-pages.sh PROGRAM WORK_DIR PAGE_OR_FOLDER...
# Writes every usable map of the pages as a whole page in the HTML5, Responsive and SVG
# styles and runs the Nu Html Checker over all of them: any error or warning fails. A map the
# program cannot export in the classic style (no area, no image) is not expected in
# the others either; every other map must export in every style.
set -euo pipefail

Program=$1
Work=$2
shift 2
Jar="$(cd "$(dirname "$0")" && pwd)/node_modules/vnu-jar/build/dist/vnu.jar"
if [[ ! -f $Jar ]]; then
    echo "The Nu Html Checker is missing: run 'npm ci --prefix tests/validator' (scripts/test does)." >&2
    exit 1
fi

rm -rf "$Work"
mkdir -p "$Work"
Pages=()
for Given in "$@"; do
    if [[ -d $Given ]]; then
        Pages+=("$Given"/*.html)
    else
        Pages+=("$Given")
    fi
done

Written=0
Failed=0
for Page in "${Pages[@]}"; do
    Base=$(basename "$Page" .html)
    while IFS=$'\t' read -r Kind Map; do
        [[ $Kind == usable ]] || continue
        "$Program" --export-map "$Page" --map "$Map" >/dev/null 2>&1 || continue
        Safe=$(printf '%s' "$Map" | tr -c 'A-Za-z0-9_-' _)
        for Style in html5 responsive svg; do
            Out="$Work/$Base--$Safe--$Style.html"
            if "$Program" --export-map "$Page" --map "$Map" --page --style "$Style" >"$Out" 2>"$Out.log"; then
                Written=$((Written + 1))
                rm -f "$Out.log"
            else
                echo "$Page: map \"$Map\" was not written in the $Style style:" >&2
                cat "$Out.log" >&2
                Failed=$((Failed + 1))
            fi
        done
    done < <("$Program" --list-maps "$Page" | sort -u)
done

echo "$Written pages written from ${#Pages[@]} source pages"
((Failed == 0)) || exit 1
((Written > 0)) || { echo "No page was written." >&2; exit 1; }
java -jar "$Jar" --Werror --format gnu "$Work"/*.html
echo "The Nu Html Checker found no error and no warning."
