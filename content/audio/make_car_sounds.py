#!/usr/bin/env python3
"""Writes the car sounds (mono 16-bit WAV, 22050 Hz): engine loops, start, gear change, wind, brake."""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
HERE = Path(__file__).parent


def write(name, samples):
    with wave.open(str(HERE / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def engine(base, seconds, rough):
    # Whole cycles of the firing tone so the loop joins without a click.
    n = int(RATE * seconds)
    cycles = round(base * seconds)
    f = cycles / seconds
    return [0.45 * math.sin(2 * math.pi * f * i / RATE) + 0.25 * math.sin(4 * math.pi * f * i / RATE + 1.0)
            + rough * math.sin(2 * math.pi * f * 0.5 * i / RATE) for i in range(n)]


def noise(seconds, gain, smooth, seed):
    rnd = random.Random(seed)
    out, y = [], 0.0
    for _ in range(int(RATE * seconds)):
        y += (rnd.uniform(-1, 1) - y) * smooth
        out.append(y * gain)
    return out


def main():
    write("car_engine_on", engine(110, 1.0, 0.15))
    write("car_engine_off", engine(55, 1.0, 0.25))
    start = engine(40, 1.0, 0.3)
    write("car_start", [s * min(1.0, i / (RATE * 0.6)) for i, s in enumerate(start)])
    click = noise(0.12, 0.8, 0.6, 7)
    write("car_gear", [s * (1 - i / len(click)) for i, s in enumerate(click)])
    write("car_wind", noise(1.0, 0.5, 0.08, 3))
    write("car_brake", [0.3 * math.sin(2 * math.pi * 1800 * i / RATE) for i in range(RATE)])


if __name__ == "__main__":
    main()
