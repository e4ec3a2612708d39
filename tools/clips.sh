#!/usr/bin/env bash
# shellcheck disable=SC2016  # the clip worker is quoted whole; its arguments expand when it runs
# Makes the sound clips of one script of content/Audio (run by the build, one call per script):
#   tools/clips.sh voice SCRIPT OUT_DIR STATE LANG   espeak-ng speaks each line: OUT_DIR/<clip>_<LANG>.wav
#   tools/clips.sh sound SCRIPT OUT_DIR STATE        sox synthesises each line: OUT_DIR/<name>.wav
#   tools/clips.sh measure WAV                        prints the clip's peak and loudness in dBFS
#                                                     and how long its sound is held in seconds
# A script line is `name<TAB>text` (voice) or `name<TAB>sox arguments` (sound); blank lines and
# lines whose first non-blank character is '#' are skipped. Clip names are unique ignoring case
# (the sound service looks them up so).
#
# Every voice clip is brought to one loudness, so that a held "mmm" sounds as loud as a spoken
# word (espeak-ng speaks continuants 15-27 dB quieter than vowels). Loudness is the power of the
# clip's 50 ms blocks, gated like EBU R128 (blocks under -70 dBFS, then those 10 dB under the
# mean of the rest, are left out) but without its frequency weighting. A voice clip whose speech
# is silent, or that cannot be brought to within LOUDNESS_TOLERANCE of the target, fails the
# build; so does a sound that is silent. So does a voice clip whose sound is held for less than
# SHORTEST_HELD: the gate leaves the quiet rest out, so a 25 ms click (espeak-ng's [[m:]]) would
# pass for a loud "mmm". Held is the time of the clip's 10 ms blocks within 20 dB of its loudest.
#
# STATE.manifest remembers what every clip was made from, so only clips whose line changed (or
# whose file is missing) are made again, and the clips of deleted lines are removed. STATE.stamp
# is what the build tracks: it is written only on success and dated at the start of the run, so
# a line appended to the script while this runs makes the next build run it again.
set -euo pipefail
# Names are compared ignoring case in every script (Cyrillic too), numbers written with a point.
export LC_ALL=C.UTF-8

usage() { echo "usage: $0 voice SCRIPT OUT_DIR STATE LANG | sound SCRIPT OUT_DIR STATE | measure WAV" >&2; exit 2; }
# Bumped whenever the way clips are made changes, so every clip is made again.
format="clips-2"

# Files are dated by a clock that may lag the one `date` reads by a tick; the margin keeps a
# change made just after this point newer than the stamp.
started=$(date +%s.%N)
started=$(awk -v t="$started" 'BEGIN { printf "%.3f", t - 0.02 }')

fail() { echo "clips: $*" >&2; exit 1; }

LOUDNESS_TARGET=-20     # dBFS, gated block power
LOUDNESS_TOLERANCE=1.5  # dB either side
SILENT_BELOW=-50        # dBFS: a clip whose gated loudness is lower holds no sound to speak of
PEAK_CEILING=-1         # dBFS: normalising never drives a peak above this
SHORTEST_HELD=0.075     # seconds: a voice clip held shorter is a click, not a sound

# Prints "PEAK LOUDNESS HELD" of a WAV file: dBFS (-999 for digital silence), and seconds.
measure() {
  sox -t wav "$1" -t dat - 2>/dev/null | awk '
    function db(power) { return power > 0 ? 10 * log(power) / log(10) : -999 }
    /^;/ { if ($2 == "Sample" && $3 == "Rate") { size = int($4 * 0.05); small = int($4 * 0.01) }; next }
    {
      a = $2 < 0 ? -$2 : $2
      if (a > peak) peak = a
      sum += $2 * $2
      if (++n == size) { power[blocks++] = sum / n; sum = 0; n = 0 }
      smallSum += $2 * $2
      if (++m == small) { held[smallBlocks++] = smallSum / m; smallSum = 0; m = 0 }
    }
    END {
      if (n > 0) power[blocks++] = sum / n
      if (m > 0) held[smallBlocks++] = smallSum / m
      loudest = 0
      for (i = 0; i < smallBlocks; i++) if (held[i] > loudest) loudest = held[i]
      heldBlocks = 0
      for (i = 0; i < smallBlocks; i++) if (loudest > 0 && held[i] >= loudest * 0.01) heldBlocks++
      gate = 1e-7
      for (pass = 0; pass < 2; pass++) {
        total = 0; count = 0
        for (i = 0; i < blocks; i++) if (power[i] > gate) { total += power[i]; count++ }
        mean = count ? total / count : 0
        gate = mean * 0.1
      }
      printf "%.2f %.2f %.2f\n", db(peak * peak), db(mean), heldBlocks * 0.01
    }'
}

# Brings the voice clip RAW to the loudness target as OUT; says why when it cannot.
normalise() {
  local raw=$1 out=$2 peak loudness held gain
  read -r peak loudness held < <(measure "$raw")
  if awk -v l="$loudness" -v s="$SILENT_BELOW" 'BEGIN { exit !(l < s) }'; then
    echo "is silent (loudness $loudness dBFS, peak $peak dBFS): espeak-ng says nothing for its text"
    return 1
  fi
  gain=$(awk -v l="$loudness" -v p="$peak" -v t="$LOUDNESS_TARGET" -v c="$PEAK_CEILING" \
    'BEGIN { g = t - l; if (p + g > c) g = c - p; printf "%.2f", g }')
  if awk -v h="$held" -v s="$SHORTEST_HELD" 'BEGIN { exit !(h < s) }'; then
    echo "holds its sound for $held s only, less than $SHORTEST_HELD s: a click, not a sound (repeat a continuant, [[m:m:m:]])"
    return 1
  fi
  sox -t wav "$raw" -t wav "$out" gain "$gain" || return 1
  read -r peak loudness held < <(measure "$out")
  if awk -v l="$loudness" -v t="$LOUDNESS_TARGET" -v d="$LOUDNESS_TOLERANCE" \
    'BEGIN { exit !(l < t - d || l > t + d) }'; then
    echo "is $loudness dBFS loud after normalising (peak $peak dBFS), off the target $LOUDNESS_TARGET ± $LOUDNESS_TOLERANCE dB"
    return 1
  fi
}

# Fails when the sound file holds no sound.
audible() {
  local peak loudness held
  read -r peak loudness held < <(measure "$1")
  if awk -v l="$loudness" -v s="$SILENT_BELOW" 'BEGIN { exit !(l < s) }'; then
    echo "is silent (loudness $loudness dBFS, peak $peak dBFS)"
    return 1
  fi
}

if [[ ${1-} == measure ]]; then
  (($# == 2)) || usage
  measure "$2"
  exit
fi

(($# >= 4)) || usage
kind=$1 script=$2 out_dir=$3 state=$4
manifest=$state.manifest stamp=$state.stamp

case $kind in
  voice)
    (($# == 5)) || usage
    lang=$5
    # The espeak-ng voice of a language code: EN speaks American English, SV_FI Swedish.
    voice=${lang%%_*}
    voice=${voice,,}
    [[ $voice == en ]] && voice=en-us
    if ! espeak-ng --voices | awk 'NR > 1 { print $2 }' | grep -qx -- "$voice"; then
      fail "$script: espeak-ng has no voice '$voice' for language $lang (see espeak-ng --voices); install one or remove the script"
    fi
    # A voice for small children: slower than the engine's 175 words a minute, a little higher
    # and warmer (the female variant f3), with a short pause between words.
    case $voice in
      ja) tuning="-s 120 -p 60 -g 4" ;;
      ru | fi) tuning="-s 125 -p 58 -g 4" ;;
      *) tuning="-s 130 -p 60 -g 4" ;;
    esac
    voice+="+f3"
    settings="$format espeak-ng $voice $tuning loudness $LOUDNESS_TARGET"
    suffix="_$lang.wav"
    ;;
  sound)
    (($# == 4)) || usage
    settings="$format sox -r 22050 -c 1 -b 16"
    suffix=".wav"
    ;;
  *) usage ;;
esac

[[ -r $script ]] || fail "$script cannot be read"
# espeak-ng's Japanese voice speaks kana only: it says "Chinese letter" for every kanji.
if [[ $kind == voice && ${voice%%+*} == ja ]] &&
  kanji=$(LC_ALL=C.utf8 grep -m1 -nP '^\s*[^#\s][^\t]*\t.*[\x{4E00}-\x{9FFF}]' "$script"); then
  fail "$script:${kanji%%:*}: the text has kanji, which espeak-ng cannot read; write it in kana"
fi
mkdir -p "$out_dir" "$(dirname "$state")"
rm -f "$stamp" "$out_dir"/*.part "$out_dir"/*.log  # the leftovers of an interrupted run

# What the previous run made: name -> settings and text.
declare -A made=()
if [[ -r $manifest ]]; then
  while IFS=$'\t' read -r name recipe; do
    [[ -n $name ]] && made[$name]=$recipe
  done <"$manifest"
fi

# Sets trimmed to the text without its leading and trailing blanks (no subshell: scripts are long).
trim() {
  trimmed=${1#"${1%%[![:space:]]*}"}
  trimmed=${trimmed%"${trimmed##*[![:space:]]}"}
}

# Read the script once; a helper appending to it meanwhile is picked up by the next build.
declare -A wanted=() where=() first=() spelled=()
names=()
jobs=()
number=0
while IFS= read -r line || [[ -n $line ]]; do
  number=$((number + 1))
  line=${line%$'\r'}
  trim "$line"
  [[ -z $trimmed || $trimmed == \#* ]] && continue
  [[ $line == *$'\t'* ]] || fail "$script:$number: expected 'name<TAB>...', found no tab in: $line"
  trim "${line%%$'\t'*}"
  name=$trimmed
  trim "${line#*$'\t'}"
  text=$trimmed
  [[ -n $name ]] || fail "$script:$number: the line has no name"
  [[ $name != */* && $name != .* ]] || fail "$script:$number: '$name' cannot be a file name"
  [[ -n $text ]] || fail "$script:$number: clip '$name' has nothing after its tab"
  folded=${name,,}
  if [[ -n ${first[$folded]+set} ]]; then
    fail "$script:$number: clip '$name' is also line ${first[$folded]} ('${spelled[$folded]}'): clip names are looked up ignoring case, so one would hide the other"
  fi
  first[$folded]=$number
  spelled[$folded]=$name
  names+=("$name")
  wanted[$name]="$settings"$'\t'"$text"
  where[$name]=$number
done <"$script"

# Clips whose line is gone.
for name in "${!made[@]}"; do
  [[ -n ${wanted[$name]+set} ]] || rm -f "$out_dir/$name$suffix"
done

# Clips to make: a changed line or a missing file. Each job is file, text, where it comes from.
kept=()
for name in "${names[@]}"; do
  file="$out_dir/$name$suffix"
  if [[ ${made[$name]-} == "${wanted[$name]}" && -s $file ]]; then
    kept+=("$name")
  else
    jobs+=("$file" "${wanted[$name]#*$'\t'}" "$script:${where[$name]}: clip '$name'")
  fi
done

write_manifest() {
  local name
  for name in "$@"; do printf '%s\t%s\n' "$name" "${wanted[$name]}"; done >"$manifest.part"
  mv -f "$manifest.part" "$manifest"
}

if ((${#jobs[@]})); then
  export voice tuning LOUDNESS_TARGET LOUDNESS_TOLERANCE SILENT_BELOW PEAK_CEILING SHORTEST_HELD
  export -f measure normalise audible
  # One worker per clip: the file is written under a temporary name and moved into place whole.
  case $kind in
    voice) worker='printf "%s" "$2" | espeak-ng -v "$voice" $tuning -w "$1.speech.part" 2>"$1.log" &&
      normalise "$1.speech.part" "$1.part" >"$1.log" 2>&1 && rm -f "$1.speech.part"' ;;
    sound) worker='set -f; sox -n -r 22050 -c 1 -b 16 -t wav "$1.part" $2 2>"$1.log" && audible "$1.part" >"$1.log"' ;;
  esac
  worker+=' && mv -f "$1.part" "$1" && rm -f "$1.log" ||
    { echo "clips: $3 (${2}) was not made: $(cat "$1.log" 2>/dev/null)" >&2; rm -f "$1".*part "$1.log"; exit 1; }'
  if ! printf '%s\0' "${jobs[@]}" | xargs -0 -n 3 -P "$(nproc)" bash -c "$worker" clip; then
    # Keep what is known to be good, so the next run retries only the failed and changed clips.
    write_manifest "${kept[@]}"
    exit 1
  fi
  echo "clips: $script: made $((${#jobs[@]} / 3)) of ${#names[@]} clips"
fi

write_manifest "${names[@]}"
touch -d "@$started" "$stamp"
