#!/usr/bin/env bash
# Checks that every include between the source folders goes down the layers the build is made
# of (lowest first):
#
#   engine  core  ui  letters|numbers|localisation  services  parents  content  app
#
# A file may include its own folder and the folders of lower layers. The two games and the
# localised pictures share one layer and include nothing of each other. An include that names
# no folder of ours (a system header, a same-folder name without a slash) is not checked.
#
#   tools/check-layers.sh [source root]
#
# Prints one line per include that goes the wrong way and exits 1 when there is any.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

declare -A layer=([engine]=0 [core]=1 [ui]=2 [letters]=3 [numbers]=3 [localisation]=3
                  [services]=4 [parents]=5 [content]=6 [app]=7)
# Folders of the repository that the app's code must never include.
declare -A outside=([tests]=1 [bench]=1 [fuzz]=1 [server]=1 [tools]=1)

if [[ ! -d "$root/engine" ]]; then
    echo "check-layers: no engine/ under $root" >&2
    exit 2
fi

wrong=0
for folder in "${!layer[@]}"; do
    [[ -d "$root/$folder" ]] || continue
    while IFS= read -r hit; do
        file="${hit%%:*}"
        rest="${hit#*:}"
        line="${rest%%:*}"
        [[ "${rest#*:}" =~ \"([^\"]+)\" ]] || continue
        included="${BASH_REMATCH[1]}"
        [[ "$included" == */* ]] || continue
        target="${included%%/*}"
        if [[ -n "${outside[$target]:-}" ]]; then
            echo "${file#"$root"/}:$line: $folder/ includes \"$included\" from $target/, which the app never includes"
            wrong=1
        elif [[ -n "${layer[$target]:-}" && "$target" != "$folder" ]] && ((layer[$target] >= layer[$folder])); then
            echo "${file#"$root"/}:$line: $folder/ includes \"$included\" from $target/, which is not below it"
            wrong=1
        fi
    done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.inl' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/$folder" || true)
done
if ((wrong)); then
    echo "check-layers: includes against the layer order (engine, core, ui, games, services, parents, content, app)"
    exit 1
fi
echo "check-layers: every include goes down the layers"
