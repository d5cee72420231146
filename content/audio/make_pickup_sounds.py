#!/usr/bin/env python3
"""Synthesises the pick-up and hazard sounds into this folder.

A rising two-note chime for a pick-up taken, a short low buzz for one that cannot be taken, and a wet
crunch for the lift's crush. A fixed seed makes the files reproducible. Run: python3 make_pickup_sounds.py
"""
import math
import random

from make_sounds import RATE, mix, noise, write


def tone(seconds, freq, decay, start=0.0):
    n = int((seconds + start) * RATE)
    s0 = int(start * RATE)
    return [0.0 if i < s0 else math.sin(2 * math.pi * freq * (i - s0) / RATE) * math.exp(-(i - s0) / RATE / decay)
            for i in range(n)]


def buzz(seconds, freq):
    n = int(seconds * RATE)
    return [(1.0 if (i * freq / RATE) % 1.0 < 0.5 else -1.0) * min(1.0, i / 200) * (1 - i / n) for i in range(n)]


def main():
    rng = random.Random(11)
    write("pickup_take", mix(tone(0.25, 880, 0.08), tone(0.3, 1320, 0.1, start=0.07)))
    write("pickup_full", buzz(0.18, 110))
    write("crush_squish", mix(noise(rng, 0.5, 500, 0.002, 0.12), tone(0.4, 70, 0.15)))


if __name__ == "__main__":
    main()
