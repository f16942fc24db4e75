#!/usr/bin/env bash
# Makes the sounds that exist only as files: assets/audio/sfx/<name>.ogg.
#
#   tools/make-sfx.sh [name ...]
#
# Every sound is shaped from sox's noise and tone generators in repeatable mode, so the
# same script always makes the same files. Each starts at once (no silence before the
# attack), lasts well under 0.8 s and peaks at -3 dBFS or lower. sox is installed on demand; the
# game's build needs none of this.
set -euo pipefail
export SOX_OPTS="-V1 -R"

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT_DIR="$ROOT/assets/audio/sfx"
RATE=44100
PEAK_DB=-3
ALL=(enemy_hit enemy_die paper_ui paper_open weapon_swap throw swing dash water)

die() { echo "make-sfx: $*" >&2; exit 1; }

need_sox() {
    command -v sox >/dev/null && sox -h 2>&1 | grep -qw vorbis && return 0
    local sudo=()
    [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
    echo "make-sfx: installing sox" >&2
    "${sudo[@]}" apt-get install -y sox libsox-fmt-all >&2 || die "could not install sox"
}

# gen <out> <seconds> <generator and effects...>: one layer, mono at RATE.
gen() {
    local out="$1" len="$2"
    shift 2
    sox -R -n -r "$RATE" -c 1 -b 16 "$W/$out.wav" synth "$len" "$@"
}

# at <layer> <seconds>: the layer delayed by silence in front.
at() { sox "$W/$1.wav" "$W/$1.at.wav" pad "$2" 0 && mv "$W/$1.at.wav" "$W/$1.wav"; }

# finish <name> <peak dBFS> <layer...>: mixes the layers at full level, brings the peak
# to the given level (no louder than PEAK_DB) and encodes. Sounds heard at every step of
# play (a throw, a swing, a dash) sit lower than the rarer ones.
finish() {
    local name="$1" peak="$2"
    shift 2
    awk -v p="$peak" -v m="$PEAK_DB" 'BEGIN { exit !(p <= m) }' || die "$name: peak $peak dBFS is above $PEAK_DB"
    local args=()
    for layer in "$@"; do args+=(-v 1 "$W/$layer.wav"); done
    if (($# > 1)); then
        sox -m "${args[@]}" "$W/$name.mix.wav"
    else
        cp "$W/$1.wav" "$W/$name.mix.wav"
    fi
    sox "$W/$name.mix.wav" -C 5 "$W/$name.ogg" gain -n "$peak"
    mv -f "$W/$name.ogg" "$OUT_DIR/$name.ogg"
    printf '%s: %.3f s\n' "$name" "$(soxi -D "$OUT_DIR/$name.ogg")"
}

# A flat hand of paper against a body: a bright crack of noise over a short low thump.
make_enemy_hit() {
    gen hit_crack 0.14 whitenoise band 2400 2000 fade l 0.001 0.14 0.13
    gen hit_thump 0.11 sine 170-80 fade l 0.002 0.11 0.10 gain -4
    finish enemy_hit -3 hit_crack hit_thump
}

# A sheet crushed in a fist (a run of small crackles of different sizes), then torn.
make_enemy_die() {
    local i=0 t=0 len band
    local crackles=("0.045 3200" "0.03 1800" "0.06 2600" "0.025 4200" "0.05 2200" "0.035 3600" "0.04 1500")
    local gaps=(0.012 0.02 0.008 0.025 0.01 0.018 0.0)
    local parts=()
    for c in "${crackles[@]}"; do
        read -r len band <<<"$c"
        gen "die_c$i" "$len" whitenoise band "$band" 1400 fade l 0.001 "$len" "$len" gain "-$((i % 3 * 2))"
        at "die_c$i" "$t"
        parts+=("die_c$i")
        t="$(awk -v t="$t" -v l="$len" -v g="${gaps[$i]}" 'BEGIN { print t + l + g }')"
        i=$((i + 1))
    done
    gen die_tear 0.3 whitenoise highpass 1800 lowpass 7500 tremolo 60 70 fade t 0.09 0.3 0.02 gain -2
    at die_tear 0.34
    gen die_body 0.36 brownnoise lowpass 900 fade l 0.003 0.36 0.3 gain -10
    finish enemy_die -3 "${parts[@]}" die_tear die_body
}

# A button: the soft flick of a page corner.
make_paper_ui() {
    gen ui_flick 0.11 pinknoise highpass 1400 lowpass 6500 fade l 0.002 0.11 0.1
    gen ui_tick 0.006 whitenoise highpass 3000 fade l 0 0.006 0.005 gain -6
    finish paper_ui -4 ui_flick ui_tick
}

# A page lifted and turned: a rustle that flutters, over the push of air beneath it.
make_paper_open() {
    gen open_rustle 0.46 pinknoise highpass 900 lowpass 6500 tremolo 23 50 fade t 0.012 0.46 0.22
    gen open_air 0.34 pinknoise lowpass 420 fade t 0.08 0.34 0.2 gain -3
    finish paper_open -4 open_rustle open_air
}

# A playing card snapped into the hand: two sharp clicks, the second ringing a little.
make_weapon_swap() {
    gen swap_click 0.006 whitenoise highpass 2500 fade l 0 0.006 0.005
    gen swap_snap 0.06 whitenoise band 2800 900 fade l 0 0.06 0.058
    gen swap_ring 0.07 sine 1900 fade l 0 0.07 0.068 gain -12
    at swap_snap 0.042
    at swap_ring 0.042
    finish weapon_swap -4 swap_click swap_snap swap_ring
}

# Paint sloshing out of a jug: low wobbling liquid noise and a short glug.
make_throw() {
    gen throw_slosh 0.32 brownnoise lowpass 1400 tremolo 17 75 fade t 0.004 0.32 0.22
    gen throw_wet 0.22 whitenoise band 1800 1200 tremolo 31 60 fade l 0.002 0.22 0.2 gain -9
    gen throw_glug 0.12 sine 240-110 fade l 0.002 0.12 0.11 gain -6
    finish throw -9 throw_slosh throw_wet throw_glug
}

# The roller swung through the air: a whoosh that swells and bends upward.
make_swing() {
    gen swing_air 0.38 pinknoise band 1000 1400 bend 0,500,0.3 fade t 0.09 0.38 0.25
    gen swing_edge 0.3 whitenoise highpass 3500 fade t 0.06 0.3 0.2 gain -12
    finish swing -7 swing_air swing_edge
}

# A dash: a quick, bright swish that falls away.
make_dash() {
    gen dash_swish 0.2 whitenoise highpass 1600 lowpass 9000 bend 0,-400,0.18 fade t 0.015 0.2 0.16
    gen dash_body 0.16 pinknoise band 700 600 fade t 0.01 0.16 0.13 gain -5
    finish dash -6 dash_swish dash_body
}

# Water: a splash of noise with droplets chirping after it.
make_water() {
    gen water_splash 0.48 whitenoise lowpass 3800 fade l 0.002 0.48 0.45
    gen water_body 0.3 brownnoise lowpass 700 fade l 0.002 0.3 0.28 gain -4
    local parts=(water_splash water_body) i=0
    for d in "0.07 760-1500" "0.15 620-1250" "0.22 900-1800" "0.31 700-1400" "0.4 820-1650"; do
        local start sweep
        read -r start sweep <<<"$d"
        gen "water_drop$i" 0.045 sine "$sweep" fade l 0.001 0.045 0.04 gain -8
        at "water_drop$i" "$start"
        parts+=("water_drop$i")
        i=$((i + 1))
    done
    finish water -4 "${parts[@]}"
}

NAMES=("$@")
((${#NAMES[@]} == 0)) && NAMES=("${ALL[@]}")
for name in "${NAMES[@]}"; do
    declare -F "make_$name" >/dev/null || die "unknown sound $name (known: ${ALL[*]})"
done
need_sox
mkdir -p "$OUT_DIR"
W="$(mktemp -d)"
trap 'rm -rf "$W"' EXIT
for name in "${NAMES[@]}"; do
    "make_$name"
done
