#!/usr/bin/env python3
"""Writes every sound of resources/Audio, one per sound key, at 44.1 kHz, 16-bit mono.

The effects are synthesised here (oscillators with envelopes, layered partials, filters, a small room)
and written as WAV: they are short, and a WAV needs no decoding when it plays. The two music tracks are
rendered from the score below as seamless loops (what rings past the end sounds again at the start, and
the room runs round the loop twice) and encoded to OGG Vorbis with sox (`scripts/install-deps.sh sox`),
a tenth of a WAV's size. Only the standard library is needed besides sox. Every file is mixed to a
loudness of its kind, and its peak and RMS are printed. Run it again after changing a recipe or the
score; the files are committed, so a build never needs sox.
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Audio")
TAU = 2 * math.pi


# ---------------------------------------------------------------------------------------------------------
# Building blocks: a sound is a list of floats in -1 .. 1.

def n_of(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * n_of(seconds)


def freq_of(note):
    """'A4' -> 440, 'C#5', 'Bb3'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[note[0]]
    rest = note[1:]
    if rest[0] == "#":
        semis, rest = semis + 1, rest[1:]
    elif rest[0] == "b":
        semis, rest = semis - 1, rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def _blep(t, dt):
    """Band-limits the jump of a saw or a square at phase 0 (a polynomial step)."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1
    if t > 1 - dt:
        t = (t - 1) / dt
        return t * t + t + t + 1
    return 0.0


def osc(kind, freq, seconds, freq_end=None, vibrato=(0, 0), vibrato_delay=0.0, phase=0.0):
    """A sine, triangle, saw, square or noise; the pitch glides exponentially to freq_end."""
    n = n_of(seconds)
    out = [0.0] * n
    sin, rnd = math.sin, random.random
    glide = (freq_end / freq) ** (1 / max(n - 1, 1)) if freq_end else 1.0
    vib_rate, vib_depth = vibrato
    f = freq
    for i in range(n):
        fi = f
        if vib_depth and i > vibrato_delay * RATE:
            fi *= 1 + vib_depth * sin(TAU * vib_rate * i / RATE)
        dt = fi / RATE
        if kind == "sine":
            v = sin(TAU * phase)
        elif kind == "tri":
            v = 4 * abs(phase - 0.5) - 1
        elif kind == "saw":
            v = 2 * phase - 1 - _blep(phase, dt)
        elif kind == "square":
            v = (1.0 if phase < 0.5 else -1.0) + _blep(phase, dt) - _blep((phase + 0.5) % 1, dt)
        else:
            v = 2 * rnd() - 1
        out[i] = v
        phase += dt
        if phase >= 1:
            phase -= 1
        f *= glide
    return out


def env(x, attack=0.005, decay=None, sustain=1.0, release=0.02, hold=None):
    """Shapes x: a linear attack, an exponential fall (time constant `decay`) to `sustain` after `hold`,
    and a linear release at the end."""
    n = len(x)
    a, r = max(1, n_of(attack)), max(1, n_of(release))
    h = n_of(hold) if hold is not None else 0
    k = math.exp(-1 / (decay * RATE)) if decay else 1.0
    level, out = 1.0, [0.0] * n
    for i in range(n):
        g = 1.0
        if i < a:
            g = i / a
        elif i >= a + h:
            level = sustain + (level - sustain) * k
            g = level
        if i >= n - r:
            g *= (n - i) / r
        out[i] = x[i] * g
    return out


def lowpass(x, cutoff, cutoff_end=None):
    """One-pole low-pass; the cutoff glides exponentially to cutoff_end."""
    n, out, y = len(x), [0.0] * len(x), 0.0
    glide = (cutoff_end / cutoff) ** (1 / max(n - 1, 1)) if cutoff_end else 1.0
    c, exp = cutoff, math.exp
    for i in range(n):
        a = 1 - exp(-TAU * c / RATE)
        y += a * (x[i] - y)
        out[i] = y
        c *= glide
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def bandpass(x, centre, q=2.0, centre_end=None):
    """A resonant band-pass (two-pole, constant peak gain); the centre glides to centre_end."""
    n, out = len(x), [0.0] * len(x)
    glide = (centre_end / centre) ** (1 / max(n - 1, 1)) if centre_end else 1.0
    x1 = x2 = y1 = y2 = 0.0
    f = centre
    b0 = a1 = a2 = 0.0
    for i in range(n):
        if i % 32 == 0:  # the coefficients follow the glide in steps
            w = TAU * min(f, RATE * 0.45) / RATE
            alpha = math.sin(w) / (2 * q)
            norm = 1 + alpha
            b0, a1, a2 = alpha / norm, -2 * math.cos(w) / norm, (1 - alpha) / norm
        v = x[i]
        y = b0 * v - b0 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
        f *= glide
    return out


def gain(x, g):
    return [v * g for v in x]


def mix(*layers, length=None):
    """Adds (sound, offset seconds, gain) layers."""
    end = max(n_of(at) + len(s) for s, at, _ in layers)
    out = [0.0] * (length or end)
    for s, at, g in layers:
        o = n_of(at)
        for i, v in enumerate(s):
            if o + i < len(out):
                out[o + i] += v * g
    return out


def mix_into(dst, src, at, g=1.0, wrap=False):
    """Adds src into dst at sample `at`; with wrap, what passes the end sounds again at the start."""
    n = len(dst)
    for i, v in enumerate(src):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * g


def room(x, wet=0.2, size=1.0, damp=0.35, tail=0.8, cyclic=False):
    """A small Schroeder room: four damped combs in parallel, two all-passes in series. A cyclic room runs
    over the loop twice and keeps the second pass, so its start hears the end's echoes."""
    src = x + x if cyclic else x + [0.0] * n_of(tail)
    combs = [int(d * size) for d in (1557, 1617, 1491, 1422)]
    feedback = 0.72 + 0.06 * size
    acc = [0.0] * len(src)
    for d in combs:
        buf, idx, store = [0.0] * d, 0, 0.0
        for i, v in enumerate(src):
            y = buf[idx]
            store = y * (1 - damp) + store * damp
            buf[idx] = v + store * feedback
            idx = idx + 1 if idx + 1 < d else 0
            acc[i] += y
    for d in (225, 556):
        buf, idx = [0.0] * d, 0
        for i, v in enumerate(acc):
            b = buf[idx]
            buf[idx] = v + b * 0.5
            acc[i] = b - v
            idx = idx + 1 if idx + 1 < d else 0
    if cyclic:
        n = len(x)
        return [x[i] + wet * 0.25 * acc[n + i] for i in range(n)]
    dry = src
    return [dry[i] + wet * 0.25 * acc[i] for i in range(len(src))]


def fade_tail(x, seconds=0.01):
    r = n_of(seconds)
    n = len(x)
    for i in range(max(0, n - r), n):
        x[i] *= (n - i) / r
    return x


def trim_silence(x, below_peak_db=-54.0):
    """Drops the tail once it has fallen this far under the peak: an effect holds a channel as long as it lasts."""
    floor = peak(x) * 10 ** (below_peak_db / 20)
    end = len(x)
    while end > 1 and abs(x[end - 1]) < floor:
        end -= 1
    return x[:end]


# ---------------------------------------------------------------------------------------------------------
# Measuring and writing.

def peak(x):
    return max(abs(v) for v in x) or 1e-9


def rms(x):
    return math.sqrt(sum(v * v for v in x) / max(len(x), 1)) or 1e-9


def loudest_rms(x, window=0.1):
    """RMS of the loudest window: what an ear calls the loudness of a short sound."""
    w = max(1, n_of(window))
    if len(x) <= w:
        return rms(x)
    total = sum(v * v for v in x[:w])
    best = total
    for i in range(w, len(x)):
        total += x[i] * x[i] - x[i - w] * x[i - w]
        best = max(best, total)
    return math.sqrt(max(best, 0) / w)


def db(v):
    return 20 * math.log10(max(v, 1e-9))


def level(x, loudness_db, whole=False, peak_db=-1.0):
    """Scales x so its loudest tenth of a second (or, `whole`, all of it) has RMS `loudness_db`, its peak
    never above `peak_db`."""
    loudness = rms(x) if whole else loudest_rms(x)
    g = min(10 ** (loudness_db / 20) / loudness, 10 ** (peak_db / 20) / peak(x))
    return [v * g for v in x]


def write_wav(path, x):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in x))


REPORT = []


def save(name, x, loudness_db, ogg=False):
    x = level(x, loudness_db, whole=ogg)
    if ogg:
        with tempfile.TemporaryDirectory() as tmp:
            raw = os.path.join(tmp, name + ".wav")
            write_wav(raw, x)
            subprocess.run(["sox", raw, "-C", "5", os.path.join(OUT, name + ".ogg")], check=True)
    else:
        write_wav(os.path.join(OUT, name + ".wav"), x)
    REPORT.append((name + (".ogg" if ogg else ".wav"), len(x) / RATE, db(peak(x)), db(rms(x)), db(loudest_rms(x))))


# ---------------------------------------------------------------------------------------------------------
# Instruments.

def bell(freq, seconds, bright=1.0):
    """A struck metal bar: inharmonic partials, the high ones dying first."""
    parts = [(1.0, 1.0, seconds * 0.45), (2.76, 0.45 * bright, seconds * 0.22), (5.4, 0.25 * bright, seconds * 0.1),
             (8.93, 0.12 * bright, seconds * 0.05)]
    return mix(*((env(osc("sine", freq * ratio, seconds), 0.002, decay), 0, amp) for ratio, amp, decay in parts))


def epiano(freq, seconds):
    """A soft electric piano: a two-operator FM tone whose brightness fades, a faint tine on top."""
    n = n_of(seconds)
    out = [0.0] * n
    sin, exp = math.sin, math.exp
    for i in range(n):
        t = i / RATE
        index = 1.6 * exp(-t * 3.0) + 0.25
        out[i] = sin(TAU * freq * t + index * sin(TAU * freq * t)) * exp(-t * 1.1)
        out[i] += 0.12 * sin(TAU * freq * 7.0 * t) * exp(-t * 12)
    return env(out, 0.004, release=0.08)


def pluck_bass(freq, seconds):
    saw = osc("saw", freq, seconds)
    body = lowpass(saw, 1400, 180)
    sub = osc("sine", freq, seconds)
    return env(mix((body, 0, 0.7), (sub, 0, 0.6)), 0.004, decay=0.5, sustain=0.35, release=0.05)


def lead(freq, seconds, bright=2600):
    tone = mix((osc("saw", freq, seconds, vibrato=(5.5, 0.006), vibrato_delay=0.18), 0, 0.5),
               (osc("square", freq * 1.003, seconds, vibrato=(5.5, 0.006), vibrato_delay=0.18), 0, 0.3))
    return env(lowpass(tone, bright), 0.012, decay=0.6, sustain=0.7, release=0.07)


def pad(freq, seconds):
    tone = mix(*((osc("saw", freq * d, seconds, phase=p), 0, 0.3) for d, p in ((1.0, 0.0), (1.004, 0.3), (0.996, 0.7))))
    return env(lowpass(tone, 900), attack=0.35, release=0.4)


def pluck(freq, seconds):
    return env(lowpass(osc("saw", freq, seconds), 3500, 500), 0.002, decay=0.12, sustain=0.0, release=0.02)


def kick():
    body = env(osc("sine", 150, 0.35, freq_end=42), 0.001, decay=0.12)
    click = env(lowpass(osc("noise", 0, 0.01), 4000), 0.0005, decay=0.003)
    return mix((body, 0, 1.0), (click, 0, 0.4))


def snare():
    noise = env(bandpass(osc("noise", 0, 0.22), 2200, 0.8), 0.001, decay=0.06)
    tone = env(osc("sine", 190, 0.12, freq_end=160), 0.001, decay=0.04)
    return mix((noise, 0, 1.6), (tone, 0, 0.6))


def hat(open_=False):
    return env(highpass(osc("noise", 0, 0.25 if open_ else 0.06), 7000), 0.001, decay=0.09 if open_ else 0.012)


def engine_hum(seconds, rpm_from, rpm_to):
    """An engine revving: a pulse train at the firing rate with its harmonics, through a low-pass."""
    firing = osc("saw", rpm_from / 60 * 2, seconds, freq_end=rpm_to / 60 * 2)
    growl = osc("square", rpm_from / 60, seconds, freq_end=rpm_to / 60)
    rumble = lowpass(mix((firing, 0, 0.7), (growl, 0, 0.4)), 700, 1500)
    return lowpass(rumble, 1800)


# ---------------------------------------------------------------------------------------------------------
# The effects.

def coin_collect():
    return room(mix((bell(freq_of("B5"), 0.35), 0, 0.6), (bell(freq_of("E6"), 0.5), 0.07, 0.8)), wet=0.15, size=0.6)


def fuel_collect():
    """A can filling up: gulps of rising pitch over a glugging band of noise."""
    glugs = [env(osc("sine", 260 * 1.25 ** k, 0.09, freq_end=420 * 1.25 ** k), 0.004, decay=0.03) for k in range(4)]
    gurgle = env(bandpass(osc("noise", 0, 0.45), 500, 3, 1600), 0.02, decay=0.2)
    layers = [(g, 0.08 * k, 0.8) for k, g in enumerate(glugs)] + [(gurgle, 0, 0.7), (bell(freq_of("A5"), 0.3, 0.5), 0.3, 0.35)]
    return room(mix(*layers), wet=0.12, size=0.5)


def shuriken_cut():
    """A blade slicing past: a fast swish of high noise, then the ring of metal."""
    swish = env(bandpass(osc("noise", 0, 0.2), 3000, 1.5, 8000), 0.03, decay=0.05)
    ring = mix(*((env(osc("sine", f, 0.5), 0.001, decay=d), 0, a)
                 for f, d, a in ((2350, 0.12, 0.4), (3710, 0.08, 0.3), (5130, 0.05, 0.2))))
    thud = env(osc("sine", 120, 0.12, freq_end=70), 0.001, decay=0.04)
    return room(mix((swish, 0, 1.0), (ring, 0.05, 0.6), (thud, 0.05, 0.5)), wet=0.15, size=0.7)


def button_click():
    tick = env(highpass(osc("noise", 0, 0.012), 2500), 0.0003, decay=0.002)
    blip = env(osc("sine", 1750, 0.05, freq_end=1400), 0.001, decay=0.012)
    return mix((tick, 0, 0.6), (blip, 0, 0.8))


def beep(note, seconds, bright=1.0):
    f = freq_of(note)
    tone = mix((osc("sine", f, seconds), 0, 0.7), (osc("tri", f * 2, seconds), 0, 0.2 * bright),
               (osc("sine", f * 3, seconds), 0, 0.08 * bright))
    return room(env(tone, 0.004, decay=seconds * 0.6, sustain=0.3, release=0.05), wet=0.12, size=0.6)


def countdown():
    knock = env(bandpass(osc("noise", 0, 0.05), 1200, 2), 0.001, decay=0.01)
    return mix((beep("E5", 0.22), 0, 0.9), (knock, 0, 0.5))


def countdown_finish():
    buzz = env(lowpass(mix((osc("saw", 220, 0.7), 0, 0.5), (osc("saw", 221.5, 0.7), 0, 0.5)), 1800),
               0.005, decay=0.5, sustain=0.2, release=0.1)
    return mix((buzz, 0, 0.8), (beep("A5", 0.7), 0, 0.6))


def coin_reward():
    notes = ["E6", "G6", "B5", "E6", "G6", "B6", "E7"]
    layers = [(bell(freq_of(n), 0.45), 0.06 * k + random.uniform(0, 0.01), 0.55) for k, n in enumerate(notes)]
    return room(mix(*layers), wet=0.2, size=0.8)


def brass(note, seconds):
    f = freq_of(note)
    tone = mix((osc("saw", f, seconds, vibrato=(5, 0.004), vibrato_delay=0.2), 0, 0.5),
               (osc("saw", f * 1.005, seconds), 0, 0.4))
    return env(lowpass(tone, 800, 2600), 0.03, decay=0.8, sustain=0.6, release=0.12)


def fanfare(chords, beat=0.16, last=1.0):
    """Brass chords in a rhythm, a timpani thud under the last."""
    layers = []
    t = 0.0
    for k, chord in enumerate(chords):
        length = last if k == len(chords) - 1 else beat * 0.9
        layers += [(brass(n, length), t, 0.35) for n in chord]
        t += beat
    timpani = env(osc("sine", 98, 0.8, freq_end=88), 0.003, decay=0.25)
    layers.append((timpani, t - beat, 0.8))
    return room(mix(*layers), wet=0.25, size=1.0)


def level_completed():
    return fanfare([("C4", "E4", "G4"), ("C4", "E4", "G4"), ("C4", "E4", "G4"), ("E4", "G4", "C5"),
                    ("F4", "A4", "C5"), ("G4", "B4", "D5"), ("G4", "C5", "E5")], beat=0.15, last=1.2)


def star(k):
    """The k-th star of the results: a chime a third higher each time with one more sparkle, the third
    with a chord under it; star 0, the plain chime the others grow from."""
    f = freq_of({0: "A5", 1: "C6", 2: "E6", 3: "G6"}[k])
    sparkle = [(bell(f * r, 0.3, 0.6), 0.04 * j, 0.3) for j, r in enumerate((1.5, 2.0, 3.0)[:k])]
    layers = [(bell(f, 0.9), 0, 0.8)] + sparkle
    if k == 3:
        layers += [(brass(n, 0.9), 0.05, 0.25) for n in ("C4", "E4", "G4", "C5")]
    return room(mix(*layers), wet=0.25, size=0.9)


def level_failed():
    """A crash thud, then a sad falling 'wah-wah'."""
    thud = mix((env(osc("sine", 90, 0.5, freq_end=35), 0.001, decay=0.12), 0, 1.0),
               (env(lowpass(osc("noise", 0, 0.4), 900, 200), 0.001, decay=0.08), 0, 0.8),
               (env(bandpass(osc("noise", 0, 0.3), 2500, 1.2), 0.001, decay=0.03), 0.01, 0.3))
    layers = [(thud, 0, 1.0)]
    for k, (note, length) in enumerate((("G4", 0.3), ("F#4", 0.3), ("F4", 0.3), ("E4", 0.8))):
        f = freq_of(note)
        tone = osc("saw", f, length, freq_end=f * (0.94 if k == 3 else 0.99), vibrato=(6, 0.01), vibrato_delay=0.1)
        wah = env(bandpass(tone, 500, 1.5, 1400 if k < 3 else 400), 0.02, decay=0.3, sustain=0.5, release=0.1)
        layers.append((wah, 0.45 + 0.32 * k, 1.8))
    return room(mix(*layers), wet=0.2, size=0.9)


def star_collect():
    f = freq_of("G6")
    gliss = [(bell(freq_of(n), 0.35, 0.7), 0.035 * k, 0.35) for k, n in enumerate(("C6", "E6", "G6", "C7", "E7"))]
    shimmer = env(highpass(osc("noise", 0, 0.5), 9000), 0.05, decay=0.12)
    return room(mix(*gliss, (bell(f, 0.6), 0.18, 0.6), (shimmer, 0, 0.15)), wet=0.2, size=0.8)


def voice(pitch_from, pitch_to, seconds, vowels):
    """A sung vowel: a buzzing glottis through two formants gliding between vowels."""
    src = osc("saw", pitch_from, seconds, freq_end=pitch_to, vibrato=(5.5, 0.015), vibrato_delay=0.05)
    (f1a, f2a), (f1b, f2b) = vowels
    shaped = mix((bandpass(src, f1a, 5, f1b), 0, 1.0), (bandpass(src, f2a, 8, f2b), 0, 0.5))
    return env(shaped, 0.03, decay=seconds, sustain=0.6, release=0.08)


def woohoo():
    woo = voice(330, 520, 0.32, ((300, 870), (700, 1100)))
    hoo = voice(560, 760, 0.45, ((320, 800), (450, 900)))
    return room(mix((woo, 0, 1.0), (hoo, 0.3, 1.0)), wet=0.2, size=0.8)


def woosh():
    air = bandpass(osc("noise", 0, 0.55), 400, 1.2, 3200)
    return env(air, attack=0.25, decay=0.12, release=0.05, hold=0.05)


def ready():
    return beep("A4", 0.35)


def set_():
    return beep("D5", 0.35)


def go():
    """The start: a bright chord over an engine revving up."""
    rev = env(engine_hum(1.1, 1400, 5200), 0.05, decay=0.5, sustain=0.4, release=0.2)
    chord = mix(*((beep(n, 0.7), 0, 0.5) for n in ("A5", "C#6", "E6")))
    return mix((rev, 0, 0.6), (chord, 0, 0.8))


# ---------------------------------------------------------------------------------------------------------
# The music: a score per track, rendered as a loop.

def parse_line(text):
    """'E5:1.5 D5:.5 -:1' -> [(note or None, beats)]."""
    out = []
    for token in text.split():
        note, beats = token.split(":")
        out.append((None if note == "-" else note, float(beats)))
    return out


CHORDS = {
    "C": ("C", "E", "G"), "G": ("G", "B", "D"), "Am": ("A", "C", "E"), "F": ("F", "A", "C"),
    "Em": ("E", "G", "B"), "Dm": ("D", "F", "A"), "E": ("E", "G#", "B"),
}


def chord_notes(name, octave):
    root = CHORDS[name][0]
    notes = []
    last = None
    for pitch in CHORDS[name]:
        f = freq_of(pitch + str(octave))
        while last is not None and f <= last:
            f *= 2
        notes.append(f)
        last = f
    return root, notes


class Track:
    def __init__(self, bpm, bars):
        self.beat = n_of(60 / bpm)
        self.length = self.beat * 4 * bars
        self.buses = {}
        self.cache = {}

    def bus(self, name):
        return self.buses.setdefault(name, [0.0] * self.length)

    def note(self, bus, instrument, freq, beats, at_beat, g, tail=0.0):
        key = (instrument.__name__, round(freq, 2), beats, tail)
        if key not in self.cache:
            self.cache[key] = instrument(freq, beats * self.beat / RATE + tail)
        mix_into(self.bus(bus), self.cache[key], int(round(at_beat * self.beat)), g, wrap=True)

    def hit(self, bus, sound, at_beat, g):
        mix_into(self.bus(bus), sound, int(round(at_beat * self.beat)), g, wrap=True)

    def line(self, bus, instrument, text, at_bar, g, tail=0.1):
        t = at_bar * 4
        for note, beats in parse_line(text):
            if note:
                self.note(bus, instrument, freq_of(note), beats, t, g, tail)
            t += beats

    def render(self, gains, wet):
        out = [0.0] * self.length
        for name, g in gains.items():
            mix_into(out, self.bus(name), 0, g)
        return room(out, wet=wet, size=1.0, cyclic=True)


def menu_music():
    """MainMenuBackground: a relaxed tune in C, 112 beats a minute, 32 bars (68.6 s): an intro of piano
    and bass, the tune with drums, the tune again an octave up on bells, a quieter bridge back."""
    t = Track(112, 32)
    verse = ["C", "G", "Am", "F", "C", "G", "F", "G"]
    progression = verse + ["Am", "F", "C", "G", "Am", "F", "G", "G"] + verse + ["F", "G", "Em", "Am", "Dm", "F", "G", "G"]
    tune_a = ["E5:1.5 D5:.5 C5:1 G4:1", "B4:1.5 C5:.5 D5:2", "C5:1.5 B4:.5 A4:1 E5:1", "F5:2 E5:1 D5:1",
              "E5:1.5 D5:.5 C5:1 E5:1", "G5:1.5 F5:.5 D5:2", "C5:1 D5:1 E5:1 F5:1", "D5:3 -:1"]
    tune_b = ["A5:1 G5:.5 E5:.5 E5:2", "F5:1 E5:.5 C5:.5 C5:2", "E5:1 D5:.5 C5:.5 D5:1 E5:1", "D5:3 -:1",
              "A5:1 B5:.5 C6:.5 B5:1 A5:1", "A5:1 G5:.5 F5:.5 F5:1 E5:1", "D5:1 E5:1 F5:1 G5:1", "B5:2 -:2"]
    bridge = ["A4:2 C5:2", "B4:2 D5:2", "G5:2 E5:2", "C5:3 -:1", "D5:1 F5:1 A5:1 F5:1", "C6:2 A5:2",
              "B5:1 A5:1 G5:1 F5:1", "D5:2 G4:2"]
    up = lambda bar: " ".join(f"{n[:-1]}{int(n[-1]) + 1}:{b}" if n != "-" else f"-:{b}"
                              for n, b in (tok.split(":") for tok in bar.split()))
    for bar, name in enumerate(progression):
        root, notes = chord_notes(name, 4)
        for beat in (0, 2):
            for f in notes:
                t.note("keys", epiano, f, 2, bar * 4 + beat, 0.22, tail=0.6)
        r = freq_of(root + "2")
        for beats, at, mult in ((1.5, 0, 1), (0.5, 1.5, 1), (1, 2, 1.5), (1, 3, 2)):
            t.note("bass", pluck_bass, r * mult, beats, bar * 4 + at, 0.5)
        section = bar // 8
        if section in (1, 2):
            for beat in range(4):
                if beat in (0, 2):
                    t.hit("drums", kick(), bar * 4 + beat, 0.8)
                if beat in (1, 3):
                    t.hit("drums", snare(), bar * 4 + beat, 0.35)
            for e in range(8):
                t.hit("drums", hat(open_=e == 7), bar * 4 + e / 2, 0.22 if e % 2 else 0.3)
        elif section == 3:
            t.hit("drums", kick(), bar * 4, 0.6)
            for e in range(0, 8, 2):
                t.hit("drums", hat(), bar * 4 + e / 2 + 0.5, 0.2)
        if section == 3:
            t.note("pad", pad, freq_of(root + "3"), 4, bar * 4, 0.25, tail=0.4)
    for k in range(8):
        t.line("lead", lead, tune_a[k], k, 0.16)
        t.line("lead", lead, tune_b[k], 8 + k, 0.2)
        t.line("bells", lambda f, s: bell(f, s + 0.6), up(tune_a[k]), 16 + k, 0.22)
        t.line("lead", lead, tune_a[k], 16 + k, 0.1)
        t.line("bells", lambda f, s: bell(f, s + 0.6), bridge[k], 24 + k, 0.2)
    return t.render({"keys": 1.0, "bass": 0.9, "drums": 0.8, "lead": 1.0, "bells": 0.8, "pad": 0.6}, wet=0.3)


def drive_music():
    """DriveBackground: an upbeat drive in A minor, 140 beats a minute, 40 bars (68.6 s): drums, bass and an
    arpeggio, the tune, a second tune rising to E major, the tune again, and a breakdown back."""
    t = Track(140, 40)
    main = ["Am", "F", "C", "G"] * 2
    second = ["Dm", "Am", "F", "G", "Dm", "Am", "E", "E"]
    progression = main + main + second + main + main
    tune_a = ["A4:.5 C5:.5 E5:1 D5:.5 C5:.5 E5:1", "F5:1.5 E5:.5 C5:1 A4:1", "G4:.5 C5:.5 E5:1 G5:1 E5:1",
              "D5:2 B4:1 G4:1", "A4:.5 C5:.5 E5:1 A5:1 G5:1", "F5:1 E5:.5 F5:.5 A5:1 F5:1",
              "E5:1 G5:1 C6:1 B5:.5 A5:.5", "B5:3 -:1"]
    tune_b = ["D5:1 F5:1 A5:1.5 G5:.5", "E5:2 C5:1 E5:1", "F5:1 A5:1 C6:1 A5:1", "G5:2 D5:2",
              "F5:1 E5:1 D5:1 F5:1", "E5:1 C5:1 A4:1 C5:1", "B4:1 D5:1 G#5:1 B5:1", "G#5:2 E5:1 -:1"]
    for bar, name in enumerate(progression):
        root, notes = chord_notes(name, 4)
        section = bar // 8
        r = freq_of(root + "2")
        for e in range(8):
            t.note("bass", pluck_bass, r * (2 if e % 2 else 1), 0.5, bar * 4 + e / 2, 0.45)
        arp = [notes[0], notes[1], notes[2], notes[0] * 2, notes[2], notes[1], notes[0], notes[1]]
        for e, f in enumerate(arp):
            t.note("arp", pluck, f * (2 if section == 4 else 1), 0.5, bar * 4 + e / 2, 0.18, tail=0.15)
        if section in (1, 3, 4):
            t.note("pad", pad, freq_of(root + "3"), 4, bar * 4, 0.12 if section != 4 else 0.25, tail=0.3)
        for beat in range(4):
            if section != 4 or beat == 0:
                t.hit("drums", kick(), bar * 4 + beat, 0.85)
            if beat in (1, 3) and section != 4:
                t.hit("drums", snare(), bar * 4 + beat, 0.5)
        if section != 4:
            for e in range(8):
                t.hit("drums", hat(open_=e == 7), bar * 4 + e / 2, 0.3 if e % 2 else 0.18)
        if bar % 8 == 7 and section != 4:  # a fill into the next part
            for s in range(4):
                t.hit("drums", snare(), bar * 4 + 3 + s / 4, 0.2 + 0.08 * s)
    for k in range(8):
        t.line("lead", lead, tune_a[k], 8 + k, 0.2)
        t.line("lead", lead, tune_b[k], 16 + k, 0.2)
        t.line("lead", lead, tune_a[k], 24 + k, 0.2)
    return t.render({"bass": 0.9, "arp": 0.8, "pad": 0.7, "drums": 0.8, "lead": 1.0}, wet=0.2)


# ---------------------------------------------------------------------------------------------------------

EFFECT_DB = -14.0  # the loudest tenth of a second of every effect
QUIET_DB = -20.0   # clicks and ticks, heard often
MUSIC_DB = -20.0   # the music's RMS over the whole loop, under the effects


def main():
    random.seed(7)
    os.makedirs(OUT, exist_ok=True)
    if not shutil.which("sox"):
        sys.exit("make-sounds: the music is encoded with sox: install it with scripts/install-deps.sh sox")
    effects = {
        "CoinCollect": (coin_collect, EFFECT_DB), "FuelCollect": (fuel_collect, EFFECT_DB),
        "ShurikenCut": (shuriken_cut, EFFECT_DB), "ButtonClick": (button_click, QUIET_DB),
        "Countdown": (countdown, EFFECT_DB - 2), "CountdownFinish": (countdown_finish, EFFECT_DB),
        "CoinReward": (coin_reward, EFFECT_DB), "LevelCompleted": (level_completed, EFFECT_DB),
        "LevelCompleteStar": (lambda: star(0), EFFECT_DB), "LevelCompleteStar1": (lambda: star(1), EFFECT_DB),
        "LevelCompleteStar2": (lambda: star(2), EFFECT_DB), "LevelCompleteStar3": (lambda: star(3), EFFECT_DB),
        "LevelFailed": (level_failed, EFFECT_DB), "StarCollect": (star_collect, EFFECT_DB),
        "Woohoo": (woohoo, EFFECT_DB), "Woosh": (woosh, EFFECT_DB - 2), "Ready": (ready, EFFECT_DB - 2),
        "Set": (set_, EFFECT_DB - 2), "Go": (go, EFFECT_DB),
    }
    only = set(sys.argv[1:])
    for name, (recipe, loudness) in effects.items():
        if not only or name in only:
            save(name, fade_tail(trim_silence(recipe())), loudness)
    for name, recipe in (("MainMenuBackground", menu_music), ("DriveBackground", drive_music)):
        if not only or name in only:
            save(name, recipe(), MUSIC_DB, ogg=True)
    print(f"{'file':28} {'seconds':>8} {'peak dBFS':>10} {'RMS dBFS':>9} {'loudest 0.1 s':>14}")
    for name, seconds, p, r, loud in REPORT:
        print(f"{name:28} {seconds:8.2f} {p:10.1f} {r:9.1f} {loud:14.1f}")


if __name__ == "__main__":
    main()
