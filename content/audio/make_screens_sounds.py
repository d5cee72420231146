#!/usr/bin/env python3
"""Synthesises the intro's two sounds into this folder: a two-tone siren loop under the story panels
and a short news jingle for the report. Run: python3 make_screens_sounds.py
"""
import math
import struct
import wave

RATE = 22050


def write(name, samples):
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = 0.7 / peak
    with wave.open(name + ".wav", "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def siren(seconds=2.0):
    # A wail that sweeps between two pitches once per second; the loop point falls on a full sweep.
    out, phase = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        freq = 650 + 350 * (0.5 - 0.5 * math.cos(2 * math.pi * t))
        phase += 2 * math.pi * freq / RATE
        out.append(math.sin(phase) + 0.3 * math.sin(3 * phase))
    return out


def jingle():
    # Three rising notes and a held chord.
    notes = [(523.25, 0.18), (659.25, 0.18), (783.99, 0.18), (1046.5, 0.9)]
    out = []
    for freq, length in notes:
        n = int(length * RATE)
        for i in range(n):
            t = i / RATE
            env = min(1.0, t / 0.01) * math.exp(-t / (length * 0.6))
            out.append(env * (math.sin(2 * math.pi * freq * t) + 0.5 * math.sin(2 * math.pi * freq * 1.5 * t)))
    return out


write("intro_siren", siren())
write("intro_jingle", jingle())
