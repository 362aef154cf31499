#!/usr/bin/env python3
"""Writes the placeholder sounds of resources/Audio: short synthesised tones, 8-bit mono WAV at 11025 Hz,
one per sound key. Run it again after changing a recipe; the files are committed."""
import math
import os
import random
import struct
import wave

RATE = 11025
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Audio")


def tone(freq, seconds, shape="sine", volume=0.6, end_freq=None):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = freq if end_freq is None else freq + (end_freq - freq) * i / max(n - 1, 1)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * p)
        elif shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "triangle":
            v = 4 * abs(p - 0.5) - 1
        else:  # noise
            v = random.uniform(-1, 1)
        attack = min(1.0, i / (RATE * 0.005))
        release = min(1.0, (n - i) / (RATE * 0.03))
        out.append(v * volume * attack * release)
    return out


def seq(*parts):
    return [s for part in parts for s in part]


def write(name, samples):
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(int(max(-1, min(1, s)) * 127 + 128) for s in samples))


def main():
    random.seed(7)
    os.makedirs(OUT, exist_ok=True)
    notes = {"C5": 523, "D5": 587, "E5": 659, "G5": 784, "A5": 880, "B5": 988, "C6": 1047, "E6": 1319, "G6": 1568}
    write("CoinCollect", seq(tone(notes["B5"], 0.06), tone(notes["E6"], 0.12)))
    write("FuelCollect", tone(300, 0.25, "triangle", end_freq=900))
    write("ShurikenCut", tone(0, 0.15, "noise", 0.4))
    write("ButtonClick", tone(1200, 0.03, "square", 0.3))
    write("Countdown", tone(notes["E5"], 0.2))
    write("CountdownFinish", tone(notes["A5"], 0.4))
    write("CoinReward", seq(tone(notes["G5"], 0.08), tone(notes["B5"], 0.08), tone(1175, 0.12)))
    write("LevelCompleted", seq(*(tone(notes[n], 0.12) for n in ("C5", "E5", "G5", "C6"))))
    write("LevelCompleteStar", tone(notes["A5"], 0.25))
    write("LevelCompleteStar1", tone(notes["A5"], 0.25))
    write("LevelCompleteStar2", tone(notes["C6"], 0.25))
    write("LevelCompleteStar3", tone(notes["E6"], 0.3))
    write("LevelFailed", tone(440, 0.6, "triangle", end_freq=220))
    write("StarCollect", tone(notes["G6"], 0.15))
    write("Woohoo", tone(400, 0.4, "triangle", end_freq=1200))
    write("Woosh", tone(0, 0.35, "noise", 0.25))
    write("Ready", tone(notes["C5"], 0.25))
    write("Set", tone(notes["D5"], 0.25))
    write("Go", tone(notes["G5"], 0.4))
    melody = ("C5", "E5", "G5", "E5", "D5", "G5", "C5", "E5")
    write("MainMenuBackground", seq(*(tone(notes[n] / 2, 0.3, "triangle", 0.35) for n in melody)))


if __name__ == "__main__":
    main()
