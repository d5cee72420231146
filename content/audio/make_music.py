#!/usr/bin/env python3
"""Synthesises the menu music loops and the shop's sounds into this folder.

Each loop is a few bars of bass, a soft pad and an arpeggio in a minor key, built from sine and
triangle voices under note envelopes; the notes end inside the loop so it repeats without a seam. The shop
sounds are short tone figures. Nothing random: the files come out the same on every run.
Run: python3 make_music.py
"""
import math
import struct
import wave

RATE = 11025  # music needs little bandwidth here; a small rate keeps the loops small
SOUND_RATE = 22050


def write(name, samples, rate):
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = 0.7 / peak
    with wave.open(name + ".wav", "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def freq(semitone):
    """Equal-tempered pitch, semitones from A4."""
    return 440.0 * 2.0 ** (semitone / 12.0)


def triangle(phase):
    x = phase % 1.0
    return 4.0 * x - 1.0 if x < 0.5 else 3.0 - 4.0 * x


def add_note(buf, rate, start, length, semitone, volume, shape, attack=0.01, release=0.08):
    f = freq(semitone)
    first = int(start * rate)
    count = int(length * rate)
    for i in range(count):
        k = first + i
        if k >= len(buf):
            break
        t = i / rate
        env = min(1.0, t / attack) * min(1.0, (length - t) / release) if length > t else 0.0
        buf[k] += volume * max(0.0, env) * shape(f * t)


def sine(phase):
    return math.sin(2 * math.pi * phase)


# Chord roots (semitones from A4) and the minor triad over each; one chord per bar.
TRACKS = {
    "music_menu1": {"bpm": 84, "roots": [-12, -16, -9, -14], "arp": [0, 3, 7, 12, 7, 3, 0, 3]},
    "music_menu2": {"bpm": 100, "roots": [-7, -10, -14, -12], "arp": [0, 7, 3, 7, 12, 7, 3, 7]},
    "music_menu3": {"bpm": 70, "roots": [-17, -13, -12, -15], "arp": [12, 7, 3, 0, 3, 7, 10, 7]},
}
BARS_PER_LOOP = 4
REPEATS = 1


def track(spec):
    beat = 60.0 / spec["bpm"]
    bar = 4 * beat
    seconds = bar * BARS_PER_LOOP * REPEATS
    buf = [0.0] * int(seconds * RATE)
    for rep in range(REPEATS):
        for b, root in enumerate(spec["roots"]):
            t0 = (rep * BARS_PER_LOOP + b) * bar
            # Bass on beats one and three.
            for beat_index in (0, 2):
                add_note(buf, RATE, t0 + beat_index * beat, beat * 1.8, root - 12, 0.5, triangle)
            # Pad: the triad held through the bar.
            for interval in (0, 3, 7):
                add_note(buf, RATE, t0, bar, root + interval, 0.12, sine, attack=0.3, release=0.4)
            # Arpeggio in eighths.
            level = 0.17
            for step, interval in enumerate(spec["arp"]):
                add_note(buf, RATE, t0 + step * beat / 2, beat / 2, root + 12 + interval, level, sine,
                         attack=0.005, release=0.1)
    return buf


def figure(notes, rate=SOUND_RATE, shape=sine):
    """Tone figure: (start, length, semitone, volume) tuples."""
    end = max(s + l for s, l, _, _ in notes)
    buf = [0.0] * int((end + 0.05) * rate)
    for start, length, semitone, volume in notes:
        add_note(buf, rate, start, length, semitone, volume, shape, attack=0.003, release=0.05)
    return buf


def main():
    for name, spec in TRACKS.items():
        write(name, track(spec), RATE)
    # A bright rising pair: paid.
    write("shop_cash", figure([(0.0, 0.09, 15, 0.6), (0.07, 0.18, 22, 0.6)]), SOUND_RATE)
    # A low falling buzz: refused.
    write("shop_error", figure([(0.0, 0.12, -14, 0.7), (0.1, 0.2, -19, 0.7)], shape=triangle), SOUND_RATE)


if __name__ == "__main__":
    main()
