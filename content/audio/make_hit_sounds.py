#!/usr/bin/env python3
"""Synthesises the sounds of hits into this folder: impacts by surface, the bat, a character's death
voice and a blast.

Built from the same noise and partial helpers as the step sounds; a fixed seed keeps the files
reproducible. Run: python3 make_hit_sounds.py
"""
import math
import random

from make_sounds import RATE, mix, noise, partials, write


def groan(seconds, start, end):
    """A falling, rough voice: a glide with a few harmonics under a slow swell and fade."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = start + (end - start) * t
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.15) * (1.0 - t) ** 1.5
        out.append(env * (math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.3 * math.sin(3.1 * phase)))
    return out


def main():
    rng = random.Random(23)
    for k in range(2):
        write(f"hit_flesh{k + 1}", mix(noise(rng, 0.18, 700 + 100 * k, 0.002, 0.04), partials(0.18, [90, 140], 0.03)))
        write(f"hit_wood{k + 1}", mix(noise(rng, 0.2, 1500, 0.001, 0.03), partials(0.2, [240 + 30 * k, 520], 0.04)))
        write(f"hit_metal{k + 1}", mix(noise(rng, 0.35, 5000, 0.001, 0.01),
                                       partials(0.35, [1150 + 90 * k, 2480, 3900], 0.1)))
        write(f"hit_dirt{k + 1}", noise(rng, 0.2, 1100 + 200 * k, 0.002, 0.05))
        write(f"hit_stone{k + 1}", noise(rng, 0.16, 3200 + 300 * k, 0.001, 0.025, highpass=500))
    write("hit_glass1", mix(noise(rng, 0.4, 7000, 0.001, 0.05, highpass=2500), partials(0.4, [2900, 4300], 0.08)))
    write("hit_water1", noise(rng, 0.35, 2600, 0.01, 0.08, highpass=300))
    write("hit_bat1", mix(noise(rng, 0.2, 2000, 0.001, 0.02), partials(0.2, [330, 700], 0.05)))
    write("hit_die1", mix(groan(0.9, 180, 80), noise(rng, 0.9, 900, 0.05, 0.3)))
    write("hit_blast1", mix(noise(rng, 1.6, 420, 0.003, 0.45), partials(1.6, [38, 55], 0.5)))


if __name__ == "__main__":
    main()
