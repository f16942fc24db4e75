#!/usr/bin/env bash
# Renders the game's music: every score assets/audio/bgm/src/<id>.abc becomes the loop
# assets/audio/bgm/<id>.ogg.
#
#   tools/render-music.sh [--force] [id ...]
#
# abc2midi turns the score into MIDI, fluidsynth plays it with the FluidR3 General MIDI
# sound font, and oggenc encodes the loop. One pass of the score is the whole loop: what
# rings on after the last bar (releases, the hall) is laid over the first bars, exactly as
# it sounds when the player wraps from the end to the start, so the seam has no click and
# no gap. Every track is brought to the same K-weighted level and must keep its peaks below
# -1 dBFS. A track is rendered again only when its score, this script or the sound font
# changed (the hash of all three is kept in the .ogg's comments); --force renders all.
# The tools are installed on demand; the game's build needs none of them.
set -euo pipefail
export SOX_OPTS="-V1 -R"

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SRC_DIR="$ROOT/assets/audio/bgm/src"
OUT_DIR="$ROOT/assets/audio/bgm"
SOUND_FONT="/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE=44100
# K-weighted RMS every track is brought to, in dB (about -21 LUFS: room for the sounds).
TARGET_DB=-20.0
# Loudest sample allowed before encoding, in dBFS; the encoder may add a little.
PEAK_LIMIT_DB=-1.8
VORBIS_QUALITY=3

die() { echo "render-music: $*" >&2; exit 1; }

need_tools() {
    local missing=()
    command -v abc2midi >/dev/null || missing+=(abcmidi)
    command -v mftext >/dev/null || missing+=(abcmidi)
    command -v fluidsynth >/dev/null || missing+=(fluidsynth)
    [[ -f "$SOUND_FONT" ]] || missing+=(fluid-soundfont-gm)
    command -v oggenc >/dev/null || missing+=(vorbis-tools)
    command -v vorbiscomment >/dev/null || missing+=(vorbis-tools)
    command -v sox >/dev/null || missing+=(sox)
    ((${#missing[@]} == 0)) && return 0
    local sudo=()
    [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
    echo "render-music: installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get install -y "${missing[@]}" >&2 || die "could not install ${missing[*]}"
}

source_hash() {
    { cat "$1" "${BASH_SOURCE[0]}"; stat -c %s "$SOUND_FONT"; } | sha256sum | cut -c1-16
}

stored_hash() {
    [[ -f "$1" ]] || return 0
    vorbiscomment -l "$1" 2>/dev/null | sed -n 's/^SOURCE_HASH=//p'
}

# Length of one pass of the score in samples: the end of its MIDI rounded to whole quarter
# notes (abc2midi closes its tracks a few ticks late), at the MIDI's own tempo.
loop_samples() {
    mftext "$1" | awk -v rate="$RATE" '
        /^Header/ { for (i = 1; i <= NF; ++i) if ($i ~ /^division=/) { split($i, a, "="); div = a[2] } }
        /Tempo, microseconds-per-MIDI-quarter-note=/ {
            split($0, a, "="); t = a[3] + 0
            if (tempo && t != tempo) { print "tempo changes" > "/dev/stderr"; exit 1 }
            tempo = t
        }
        /end of track/ { sub(/^Time=/, "", $1); if ($1 + 0 > end) end = $1 + 0 }
        END {
            if (!div || !tempo) exit 1
            quarters = int(end / div + 0.5)
            printf "%d\n", int(quarters * tempo / 1e6 * rate + 0.5)
        }'
}

db_of() { sox "$1" -n "${@:2}" stats 2>&1 | awk -v key="$KEY" '$0 ~ key { print $(NF-2) }'; }

render_one() {
    local id="$1" abc="$SRC_DIR/$1.abc" out="$OUT_DIR/$1.ogg"
    [[ -f "$abc" ]] || die "no score $abc"
    local hash
    hash="$(source_hash "$abc")"
    if [[ "$FORCE" -eq 0 && "$(stored_hash "$out")" == "$hash" ]]; then
        echo "$id: up to date"
        return
    fi
    local work="$TMP/$id"
    mkdir -p "$work"
    abc2midi "$abc" -o "$work/score.mid" >"$work/abc2midi.log" 2>&1 || { cat "$work/abc2midi.log" >&2; die "$id: abc2midi failed"; }
    if grep -qi "error" "$work/abc2midi.log"; then
        cat "$work/abc2midi.log" >&2
        die "$id: the score has errors"
    fi
    local n
    n="$(loop_samples "$work/score.mid")" || die "$id: cannot read the score's length"
    fluidsynth -ni -q -r "$RATE" -g 0.5 -o audio.file.format=float -o synth.reverb.active=1 \
        -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.35 -o synth.reverb.width=0.9 \
        -o synth.reverb.level=0.7 -o synth.chorus.active=1 -F "$work/pass.wav" "$SOUND_FONT" "$work/score.mid" >/dev/null 2>&1 \
        || die "$id: fluidsynth failed"
    local have
    have="$(soxi -V1 -s "$work/pass.wav")"
    ((have >= n)) || die "$id: the render is shorter than the score"
    # The loop: the pass up to the end of its last bar, with what rings on afterwards laid
    # over its beginning.
    sox "$work/pass.wav" "$work/body.wav" trim 0s "${n}s"
    if ((have > n)); then
        sox "$work/pass.wav" "$work/ring.wav" trim "${n}s"
        local ring
        ring="$(soxi -V1 -s "$work/ring.wav")"
        ((ring < n)) || die "$id: the ring-out is longer than the loop"
        sox -m -v 1 "$work/body.wav" -v 1 "$work/ring.wav" "$work/loop.wav"
    else
        cp "$work/body.wav" "$work/loop.wav"
    fi
    local level gain peak
    KEY="RMS lev dB" level="$(db_of "$work/loop.wav" highpass 38 treble 4 1500)"
    gain="$(awk -v t="$TARGET_DB" -v l="$level" 'BEGIN { printf "%.3f", t - l }')"
    sox "$work/loop.wav" -e signed-integer -b 16 "$work/level.wav" gain "$gain" dither -s
    KEY="Pk lev dB" peak="$(db_of "$work/level.wav")"
    if awk -v p="$peak" -v m="$PEAK_LIMIT_DB" 'BEGIN { exit !(p > m) }'; then
        die "$id: peak ${peak} dBFS at the common level is above ${PEAK_LIMIT_DB} dBFS; soften the score"
    fi
    oggenc -Q -s 1 -q "$VORBIS_QUALITY" -c "TITLE=$id" -c "SOURCE_HASH=$hash" -o "$work/out.ogg" "$work/level.wav"
    mv -f "$work/out.ogg" "$out"
    printf '%s: %.2f s, K-weighted %.1f dB before levelling, peak %s dBFS\n' \
        "$id" "$(awk -v n="$n" -v r="$RATE" 'BEGIN { print n / r }')" "$level" "$peak"
}

FORCE=0
IDS=()
for arg in "$@"; do
    case "$arg" in
        --force) FORCE=1 ;;
        -h|--help) sed -n '2,5p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) die "unknown option $arg" ;;
        *) IDS+=("$arg") ;;
    esac
done
if ((${#IDS[@]} == 0)); then
    for f in "$SRC_DIR"/*.abc; do
        [[ -e "$f" ]] || die "no scores in $SRC_DIR"
        IDS+=("$(basename "$f" .abc)")
    done
fi

need_tools
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
for id in "${IDS[@]}"; do
    render_one "$id"
done
