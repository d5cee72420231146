#!/usr/bin/env python3
"""Synthesises the weapon handling sounds (reload, shells, sights, melee swing, dry click) into this folder.

Built from the same noise and partial helpers as the step sounds; a fixed seed keeps the files
reproducible. Run: python3 make_handling_sounds.py
"""
import random

from make_sounds import RATE, mix, noise, partials, write


def click(rng, brightness):
    """A short metallic click: a burst of filtered noise over a ringing partial."""
    return mix(noise(rng, 0.05, brightness, 0.0005, 0.008, highpass=800), partials(0.05, [2400, 3700], 0.01))


def after(seconds, track):
    return [0.0] * int(seconds * RATE) + track


def main():
    rng = random.Random(23)
    # Magazine out, magazine in, the slide let go.
    write("reload_mag1", mix(click(rng, 4000), after(0.45, click(rng, 5000)), after(0.9, click(rng, 7000))))
    write("reload_shell1", mix(click(rng, 3000), after(0.06, noise(rng, 0.08, 1500, 0.002, 0.03))))
    # The last shell, then the pump worked back and forth.
    write("reload_last1", mix(click(rng, 3000), after(0.35, click(rng, 2500)), after(0.55, click(rng, 3500))))
    write("sights_up1", noise(rng, 0.18, 1200, 0.03, 0.05, highpass=200))
    write("sights_down1", noise(rng, 0.15, 900, 0.02, 0.05, highpass=150))
    write("melee_swing1", noise(rng, 0.3, 700, 0.08, 0.08, highpass=120))
    write("dry_click1", click(rng, 6000))


if __name__ == "__main__":
    main()
