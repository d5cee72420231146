#!/usr/bin/env python3
"""Synthesises the combat fight's shot, explosion, hit and pickup sounds into this folder.

Built from the same noise and partial helpers as the step sounds; a fixed seed keeps the files
reproducible. Run: python3 make_combat_sounds.py
"""
import random

from make_sounds import mix, noise, partials, write


def main():
    rng = random.Random(11)
    write("combat_shot1", mix(noise(rng, 0.25, 6000, 0.001, 0.04), partials(0.25, [150, 90], 0.05)))
    write("combat_explosion1", mix(noise(rng, 1.4, 500, 0.004, 0.35), partials(1.4, [45, 62], 0.4)))
    write("combat_hit1", noise(rng, 0.2, 1800, 0.002, 0.05, highpass=250))
    # A bright two-note chime for taking a supply box; drawn after the others so their noise stays the same.
    write("combat_pickup1", mix(partials(0.12, [880, 1760], 0.05), [0.0] * 1800 + partials(0.18, [1320, 2640], 0.07)))


if __name__ == "__main__":
    main()
