#!/usr/bin/env python3
"""Synthesises the player's step, landing, splash and rustle sounds into this folder.

Each sound is filtered noise (and for metal and wood a few damped partials) under a short
envelope; a fixed seed makes the files reproducible. Run: python3 make_sounds.py
"""
import math
import random
import struct
import wave

RATE = 22050


def write(name, samples):
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = 0.8 / peak
    with wave.open(name + ".wav", "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def noise(rng, seconds, lowpass, attack, decay, highpass=0.0):
    n = int(seconds * RATE)
    out, lp, hp_prev_in, hp = [], 0.0, 0.0, 0.0
    a = 1.0 - math.exp(-2 * math.pi * lowpass / RATE)
    b = math.exp(-2 * math.pi * highpass / RATE) if highpass > 0 else 0.0
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        x = rng.uniform(-1, 1)
        lp += a * (x - lp)
        y = lp
        if highpass > 0:
            hp = b * (hp + y - hp_prev_in)
            hp_prev_in = y
            y = hp
        out.append(y * env)
    return out


def partials(seconds, freqs, decay):
    n = int(seconds * RATE)
    return [sum(math.sin(2 * math.pi * f * i / RATE) / (k + 1) for k, f in enumerate(freqs)) *
            math.exp(-i / RATE / decay) for i in range(n)]


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] if i < len(t) else 0.0 for t in tracks) for i in range(n)]


def main():
    rng = random.Random(7)
    for k in range(3):
        write(f"step_dirt{k + 1}", noise(rng, 0.16, 900 + 150 * k, 0.004, 0.035))
        write(f"step_grass{k + 1}", noise(rng, 0.22, 3500 + 300 * k, 0.015, 0.05, highpass=600))
        write(f"step_stone{k + 1}", noise(rng, 0.12, 2500 + 200 * k, 0.002, 0.018, highpass=300))
        write(f"step_wood{k + 1}", mix(noise(rng, 0.15, 1200, 0.002, 0.02),
                                       partials(0.15, [180 + 15 * k, 410 + 20 * k], 0.03)))
        write(f"step_metal{k + 1}", mix(noise(rng, 0.25, 4000, 0.001, 0.01),
                                        partials(0.25, [620 + 40 * k, 1480 + 60 * k, 2900], 0.08)))
        write(f"step_water{k + 1}", noise(rng, 0.3, 2200 + 200 * k, 0.03, 0.08, highpass=400))
    write("step_default1", noise(rng, 0.14, 1600, 0.003, 0.025))
    write("step_prone1", noise(rng, 0.4, 1400, 0.08, 0.12, highpass=200))
    write("climb1", mix(noise(rng, 0.14, 1800, 0.002, 0.02), partials(0.14, [300, 760], 0.03)))
    write("land_dirt", noise(rng, 0.3, 700, 0.003, 0.07))
    write("land_wood", mix(noise(rng, 0.3, 900, 0.002, 0.05), partials(0.3, [140, 330], 0.07)))
    write("land_metal", mix(noise(rng, 0.5, 3000, 0.001, 0.02), partials(0.5, [480, 1130, 2300], 0.15)))
    write("land_water", noise(rng, 0.7, 3000, 0.01, 0.18, highpass=250))
    write("rustle_foliage1", noise(rng, 0.6, 5000, 0.08, 0.15, highpass=1500))
    write("rustle_fence1", mix(noise(rng, 0.5, 5000, 0.005, 0.06, highpass=800),
                               partials(0.5, [900, 2100, 3700], 0.12)))
    write("underwater_loop", noise(rng, 2.0, 300, 0.2, 100.0))
    write("jump1", noise(rng, 0.12, 1500, 0.003, 0.03))
    write("gasp1", noise(rng, 0.5, 2500, 0.05, 0.15, highpass=500))


if __name__ == "__main__":
    main()
