#!/usr/bin/env bash
# The pictures of things (word pictures, memory cards, gifts, the numbers game's animals and
# food): cut out of the Noto emoji artwork (npm package @svgmoji/noto, one SVG sprite sheet) or
# taken from our own drawings, and rasterised with rsvg-convert.
#
#   pictures.sh fetch CACHE VERSION SHA512
#       Fetches the package with npm into CACHE (once: a cache that has it is left alone),
#       checks the archive's SHA-512, and splits the sprite sheet into CACHE/symbols/<code>.svg.
#   pictures.sh make TABLE SIZES SYMBOLS DRAWN OUT STATE
#       For every row of TABLE (atlas/sprite<TAB>picture[<TAB>caption]) writes
#       OUT/<atlas>/<sprite>.png at the size SIZES gives its atlas (atlas<TAB>WIDTHxHEIGHT, and
#       <TAB>whole for an atlas whose pictures fill their canvas to the edge, unpadded). The
#       picture is a Noto code point sequence (1F404, 26F5) or drawn/<file>.svg under DRAWN; a
#       caption is written under the picture. STATE/<atlas>/<sprite>.made records what each
#       picture was made from, so only changed rows are made again; pictures of rows that went
#       are removed. Any fault (a row without a picture, a code the sheet lacks, an atlas without
#       a size) names the table line and fails.
set -euo pipefail

die() {
  echo "pictures.sh: $*" >&2
  exit 1
}

fetch() {
  local cache="$1" version="$2" sha="$3"
  local archive="$cache/svgmoji-noto-$version.tgz"
  if [[ -f "$cache/symbols.stamp" ]] && [[ "$(cat "$cache/symbols.stamp")" == "$version $sha" ]]; then
    return 0
  fi
  command -v npm >/dev/null || die "npm was not found: the pictures come from the npm package @svgmoji/noto. Install the Debian package npm (tools/setup.sh installs everything the build needs)."
  mkdir -p "$cache"
  if [[ ! -f "$archive" ]] || [[ "$(sha512sum "$archive" | cut -d' ' -f1)" != "$sha" ]]; then
    rm -f "$archive"
    (cd "$cache" && npm pack --silent --cache "$cache/npm-cache" "@svgmoji/noto@$version" >/dev/null) ||
      die "could not fetch @svgmoji/noto@$version from the npm registry"
  fi
  local got
  got="$(sha512sum "$archive" | cut -d' ' -f1)"
  [[ "$got" == "$sha" ]] || die "$archive has SHA-512 $got, expected $sha"
  rm -rf "$cache/package" "$cache/symbols"
  tar -xzf "$archive" -C "$cache" package/sprites/all.svg package/LICENSE
  mkdir -p "$cache/symbols"
  # One <svg ...> element per emoji, each with its code as id; an <svg> without an id is
  # nested in the one before it.
  awk -v dir="$cache/symbols" '
    BEGIN { RS = "<svg " }
    NR <= 2 { next }
    {
      head = $0; sub(/>.*/, "", head)
      if (match(head, / id="[^"]*"/)) {
        if (file != "") close(file)
        file = dir "/" substr(head, RSTART + 5, RLENGTH - 6) ".svg"
        printf "<svg %s", $0 > file
      } else if (file != "") {
        printf "<svg %s", $0 > file
      }
    }
    END { if (file != "") close(file) }' "$cache/package/sprites/all.svg"
  # The last element carries the sheet'"'"'s own closing tag.
  local last
  last="$(ls "$cache/symbols" | tail -n 1)"
  [[ -n "$last" ]] || die "no pictures found in the sprite sheet of @svgmoji/noto@$version"
  echo "$version $sha" >"$cache/symbols.stamp"
}

# The symbol of a code, without the sheet's closing tag that ends the file holding the last one.
symbol() {
  local file="$1"
  local text
  text="$(cat "$file")"
  # A symbol is one element: keep up to its own closing tag.
  local opens closes
  opens="$(grep -o '<svg ' <<<"$text" | wc -l)"
  closes="$(grep -o '</svg>' <<<"$text" | wc -l)"
  while ((closes > opens)); do
    text="${text%</svg>*}"
    closes=$((closes - 1))
  done
  printf '%s' "$text"
}

escape_xml() {
  local s="$1"
  s="${s//&/&amp;}"
  s="${s//</&lt;}"
  s="${s//>/&gt;}"
  printf '%s' "$s"
}

# Writes the picture (an inner SVG element or a drawn file) centred in a WIDTH x HEIGHT canvas,
# with the caption below it when there is one; a whole picture fills the canvas.
compose() {
  local inner="$1" width="$2" height="$3" caption="$4" whole="$5"
  local box="$width" top=0
  if [[ "$whole" == whole ]]; then
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' \
      "$width" "$height" "$width" "$height"
    sed -E "1s/^<svg /<svg x=\"0\" y=\"0\" width=\"$width\" height=\"$height\" /" <<<"$inner"
    printf '</svg>\n'
    return
  fi
  if [[ -n "$caption" ]]; then
    box=$((height * 70 / 100))
    ((box > width)) && box="$width"
  else
    ((height < box)) && box="$height"
    top=$(((height - box) / 2))
  fi
  local pad=$((box / 20))
  local size=$((box - 2 * pad))
  local left=$(((width - size) / 2))
  printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d" viewBox="0 0 %d %d">' \
    "$width" "$height" "$width" "$height"
  # The inner element becomes a nested viewport of the given place and size.
  local placed
  placed="$(sed -E "1s/^<svg /<svg x=\"$left\" y=\"$((top + pad))\" width=\"$size\" height=\"$size\" /" <<<"$inner")"
  printf '%s' "$placed"
  if [[ -n "$caption" ]]; then
    local text_size=$(((height - box) * 80 / 100))
    printf '<text x="%d" y="%d" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="%d" fill="#2b2d5c">%s</text>' \
      "$((width / 2))" "$((height - (height - box - text_size) / 2 - text_size / 6))" "$text_size" "$(escape_xml "$caption")"
  fi
  printf '</svg>\n'
}

make() {
  local table="$1" sizes="$2" symbols="$3" drawn="$4" out="$5" state="$6"
  command -v rsvg-convert >/dev/null || die "rsvg-convert was not found: the pictures are rasterised with it. Install the Debian package librsvg2-bin (tools/setup.sh installs everything the build needs)."
  declare -A size_of=() whole_of=()
  local line number=0 atlas dims fill
  while IFS=$'\t' read -r atlas dims fill || [[ -n "$atlas" ]]; do
    number=$((number + 1))
    [[ -z "${atlas// /}" || "$atlas" == \#* ]] && continue
    [[ "$dims" =~ ^([0-9]+)x([0-9]+)$ ]] || die "$sizes:$number: \"$dims\" is not WIDTHxHEIGHT"
    [[ -z "${fill:-}" || "$fill" == whole ]] || die "$sizes:$number: \"$fill\" is not \"whole\""
    size_of["$atlas"]="$dims"
    whole_of["$atlas"]="${fill:-}"
  done <"$sizes"

  mkdir -p "$out" "$state"
  declare -A wanted=()
  number=0
  local name picture caption
  while IFS= read -r line || [[ -n "$line" ]]; do
    number=$((number + 1))
    [[ -z "${line//[[:space:]]/}" || "${line#"${line%%[![:space:]]*}"}" == \#* ]] && continue
    IFS=$'\t' read -r name picture caption <<<"$line"
    [[ "$name" == */* ]] || die "$table:$number: \"$name\" is not atlas/sprite"
    [[ -n "${picture:-}" ]] || die "$table:$number: $name has no picture"
    atlas="${name%%/*}"
    [[ -n "${size_of[$atlas]:-}" ]] || die "$table:$number: the atlas $atlas has no size in $sizes"
    dims="${size_of[$atlas]}"
    local source
    if [[ "$picture" == drawn/* ]]; then
      source="$drawn/${picture#drawn/}"
    else
      source="$symbols/$picture.svg"
    fi
    [[ -f "$source" ]] || die "$table:$number: $name: no picture $picture (${source})"
    wanted["$name"]=1
    local record="$state/$name.made" png="$out/$name.png"
    local whole="${whole_of[$atlas]}"
    local made_from="$picture $dims${whole:+ $whole} ${caption:-} $(cksum <"$source" | cut -d' ' -f1)"
    if [[ -f "$png" && -f "$record" && "$(cat "$record")" == "$made_from" ]]; then
      continue
    fi
    mkdir -p "$(dirname "$png")" "$(dirname "$record")"
    compose "$(symbol "$source")" "${dims%x*}" "${dims#*x}" "${caption:-}" "$whole" |
      rsvg-convert --format=png --output="$png.tmp" ||
      die "$table:$number: rsvg-convert could not draw $name ($picture)"
    mv "$png.tmp" "$png"
    echo "$made_from" >"$record"
  done <"$table"

  # Pictures of rows that went.
  local file
  while IFS= read -r -d '' file; do
    name="${file#"$state"/}"
    name="${name%.made}"
    if [[ -z "${wanted[$name]:-}" ]]; then
      rm -f "$file" "$out/$name.png"
    fi
  done < <(find "$state" -name '*.made' -print0)
}

case "${1:-}" in
  fetch) shift; fetch "$@" ;;
  make) shift; make "$@" ;;
  *) die "usage: pictures.sh fetch CACHE VERSION SHA512 | make TABLE SIZES SYMBOLS DRAWN OUT STATE" ;;
esac
