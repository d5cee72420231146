#!/usr/bin/env python3
"""Synthesises the proving ground's weapon sounds into this folder: one shot per weapon, the bow's
release, the swing of the blades and the bat, the dry click, the switch sound and two shell clinks.

Built from the same noise and partial helpers as the step sounds; a fixed seed keeps the files
reproducible. Run: python3 make_weapon_sounds.py
"""
import random

from make_sounds import mix, noise, partials, write


def main():
    rng = random.Random(23)
    write("weapon_backup", mix(noise(rng, 0.22, 5000, 0.001, 0.035), partials(0.22, [180, 110], 0.04)))
    write("weapon_pistol", mix(noise(rng, 0.25, 6500, 0.001, 0.04), partials(0.25, [160, 95], 0.05)))
    write("weapon_shotgun", mix(noise(rng, 0.6, 2500, 0.001, 0.12), partials(0.6, [70, 52], 0.15)))
    write("weapon_smg", mix(noise(rng, 0.14, 7000, 0.001, 0.025), partials(0.14, [210, 130], 0.03)))
    write("weapon_rifle", mix(noise(rng, 0.3, 5000, 0.001, 0.05), partials(0.3, [120, 75], 0.07)))
    write("weapon_sniper", mix(noise(rng, 0.9, 3500, 0.001, 0.2), partials(0.9, [60, 45], 0.3)))
    write("weapon_minigun", mix(noise(rng, 0.1, 8000, 0.001, 0.02), partials(0.1, [240, 150], 0.025)))
    write("weapon_rocket", mix(noise(rng, 1.0, 1200, 0.02, 0.35), partials(1.0, [55, 82], 0.3)))
    write("weapon_bow", mix(noise(rng, 0.25, 3000, 0.002, 0.03, highpass=400), partials(0.25, [330, 495], 0.06)))
    write("weapon_swing", noise(rng, 0.25, 4500, 0.05, 0.06, highpass=900))
    write("weapon_click", mix(noise(rng, 0.05, 6000, 0.0005, 0.006, highpass=1500), partials(0.05, [2400], 0.008)))
    write("weapon_switch", mix(noise(rng, 0.3, 3000, 0.003, 0.04, highpass=500), partials(0.3, [900, 1350], 0.04)))
    write("weapon_shell1", partials(0.3, [3100, 5200, 7400], 0.05))
    write("weapon_shell2", partials(0.3, [2800, 4700, 6900], 0.045))


if __name__ == "__main__":
    main()
