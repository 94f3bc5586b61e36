#!/usr/bin/python3
"""Writes assets/Sounds/*.wav: every sound effect and the music loop, synthesised with numpy
(sine, square and noise voices under short envelopes), mono 16-bit at 22050 Hz.

  /usr/bin/python3 tools/sound/make_sounds.py [assets-folder]
"""
import os
import sys
import wave

import numpy as np

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
RATE = 22050
NOISE = np.random.default_rng(26)


def t(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def envelope(n, attack=0.005, release=0.08):
    e = np.ones(n)
    a, r = min(n, int(attack * RATE)), min(n, int(release * RATE))
    if a:
        e[:a] = np.linspace(0, 1, a)
    if r:
        e[n - r:] *= np.linspace(1, 0, r) ** 2
    return e


def decay(n, seconds):
    return np.exp(-np.arange(n) / (seconds * RATE))


def tone(freq, seconds, kind="sine", attack=0.005, release=0.08):
    x = t(seconds)
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(freq, x.shape)) / RATE
    wave_ = {"sine": np.sin(phase), "square": np.sign(np.sin(phase)) * 0.6,
             "saw": 2 * ((phase / (2 * np.pi)) % 1) - 1}[kind]
    return wave_ * envelope(len(x), attack, release)


def noise(seconds, smooth=1):
    n = NOISE.uniform(-1, 1, int(seconds * RATE))
    if smooth > 1:
        n = np.convolve(n, np.ones(smooth) / smooth, mode="same") * np.sqrt(smooth)
    return n


def sweep(f0, f1, seconds, kind="sine", **kw):
    return tone(np.linspace(f0, f1, int(seconds * RATE)), seconds, kind, **kw)


def seq(*parts, gap=0.0):
    silence = np.zeros(int(gap * RATE))
    out = []
    for p in parts:
        out += [p, silence]
    return np.concatenate(out[:-1]) if out else np.zeros(0)


def mix(*parts):
    n = max(len(p) for p in parts)
    out = np.zeros(n)
    for p in parts:
        out[:len(p)] += p
    return out


def knock(freq, seconds=0.12, body=0.04):
    n = int(seconds * RATE)
    return (tone(freq, seconds, release=0.02) * decay(n, body) + noise(seconds, 3) * decay(n, 0.008) * 0.6)


def clank(freq, seconds=0.35):
    n = int(seconds * RATE)
    partials = sum(tone(freq * k, seconds, release=0.05) / (i + 1) for i, k in enumerate((1, 2.76, 5.4)))
    return partials * decay(n, 0.09) * 0.7 + noise(seconds) * decay(n, 0.004) * 0.5


def hiss(seconds, smooth=2, level=0.5):
    return noise(seconds, smooth) * envelope(int(seconds * RATE), 0.02, 0.08) * level


def chord(freqs, seconds, kind="sine"):
    return sum(tone(f, seconds, kind, release=seconds * 0.6) for f in freqs) / len(freqs)


def ratchet(clicks, spacing, freq=2400):
    return seq(*[knock(freq, 0.03, 0.006) for _ in range(clicks)], gap=spacing)


C5, E5, G5, C6 = 523.25, 659.25, 783.99, 1046.5

SOUNDS = {
    # Interface and game flow.
    "Tap": knock(1800, 0.05, 0.01) * 0.7,
    "MeterTick": knock(3200, 0.025, 0.004) * 0.5,
    "MeterStop": knock(220, 0.14, 0.05),
    "Win": seq(tone(C5, 0.09, "square"), tone(E5, 0.09, "square"), tone(G5, 0.09, "square"),
               tone(C6, 0.35, "square", release=0.25)) * 0.5,
    "Fail": mix(tone(110, 0.45, "saw", release=0.1), tone(116, 0.45, "saw", release=0.1)) * 0.4,
    "Strike": mix(clank(140, 0.5), knock(70, 0.3, 0.1)) * 0.8,
    "SpeedUp": mix(sweep(300, 1400, 0.45, "square"), sweep(450, 2100, 0.45)) * 0.35,
    "CountdownTick": tone(880, 0.08, "square", release=0.03) * 0.45,
    "JobFill": sweep(400, 900, 0.3, release=0.1) * 0.4,
    "Star": mix(tone(1568, 0.4, release=0.3), tone(2349, 0.4, release=0.3) * 0.5) * decay(int(0.4 * RATE), 0.12) * 0.6,
    "BridgeBuilt": seq(chord((C5, E5, G5), 0.25, "square"), chord((C5, E5, G5), 0.12, "square"),
                       chord((E5 * 1.0, G5, C6), 0.9, "square")) * 0.55,
    "SignIn": seq(tone(G5, 0.1), tone(C6, 0.25, release=0.18)) * 0.5,
    "SignInError": seq(tone(220, 0.14, "square"), tone(196, 0.22, "square"), gap=0.05) * 0.45,
    "Badge": seq(chord((C6, 1318.5, 1568), 0.12), chord((C6, 1318.5, 1568, 2093), 0.6)) * 0.6,
    "Ready": tone(1320, 0.06, release=0.03) * 0.4,
    # The minigames' own actions; games doing the same work share one.
    "Hammer": knock(160, 0.18, 0.05),
    "Weld": hiss(0.35, 1, 0.45) * (0.7 + 0.3 * np.sin(2 * np.pi * 23 * t(0.35))),
    "Pour": (noise(0.6, 40) * envelope(int(0.6 * RATE), 0.05, 0.2) * 0.6),
    "Winch": ratchet(8, 0.035),
    "Wrench": ratchet(4, 0.06, 1700),
    "Rivet": clank(620, 0.3),
    "Stake": knock(300, 0.15, 0.04),
    "Spray": hiss(0.3, 1, 0.35),
    "Twist": mix(sweep(900, 1500, 0.2, "saw", release=0.05) * 0.2, hiss(0.2, 1, 0.15)),
    "Buckle": seq(knock(2600, 0.03, 0.005), knock(1900, 0.04, 0.008), gap=0.03),
    "Dig": mix(noise(0.5, 60) * envelope(int(0.5 * RATE), 0.03, 0.2) * 0.7, tone(55, 0.5, "saw") * 0.25),
    "Laser": sweep(2000, 1200, 0.12, "square", release=0.04) * 0.3,
    "Drop": sweep(600, 180, 0.18, release=0.06) * 0.6,
    "Whistle": tone(2100 + 60 * np.sin(2 * np.pi * 30 * t(0.3)), 0.3, release=0.06) * 0.4,
    "Screw": mix(tone(180 + 40 * np.sin(2 * np.pi * 9 * t(0.3)), 0.3, "saw") * 0.25, hiss(0.3, 4, 0.1)),
    "Thud": knock(90, 0.22, 0.07),
    "Scrub": hiss(0.18, 6, 0.5),
    "Pencil": hiss(0.16, 1, 0.2) * (0.6 + 0.4 * np.sin(2 * np.pi * 40 * t(0.16))),
    "Snap": knock(1200, 0.06, 0.015),
    "Key": knock(2600, 0.035, 0.006) * 0.6,
    "Clamp": clank(330, 0.28),
}


def music():
    """An eight-bar loop at 120 bpm: bass, a plucked chord and a light hat."""
    beat = 0.5
    bars = 8
    total = int(bars * 4 * beat * RATE)
    out = np.zeros(total)
    roots = [130.81, 130.81, 174.61, 196.0, 130.81, 110.0, 174.61, 196.0]
    for bar, root in enumerate(roots):
        for b in range(4):
            start = int((bar * 4 + b) * beat * RATE)
            note = tone(root / 2 if b % 2 == 0 else root, beat * 0.9, "square", release=0.1) * decay(int(beat * 0.9 * RATE), 0.2)
            out[start:start + len(note)] += note * 0.22
            pluck = chord((root * 2, root * 2.5, root * 3), beat * 0.45) * decay(int(beat * 0.45 * RATE), 0.08)
            off = start + int(beat * 0.5 * RATE)
            out[off:off + len(pluck)] += pluck[:max(0, min(len(pluck), total - off))] * 0.18
            hat = noise(0.03) * decay(int(0.03 * RATE), 0.006) * 0.12
            out[start:start + len(hat)] += hat
    return out


def write(name, samples):
    peak = np.max(np.abs(samples)) if len(samples) else 0
    if peak > 0.98:
        samples = samples * (0.98 / peak)
    pcm = np.clip(samples * 32767, -32768, 32767).astype("<i2")
    path = os.path.join(ROOT, "Sounds", name + ".wav")
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(pcm.tobytes())


def main():
    os.makedirs(os.path.join(ROOT, "Sounds"), exist_ok=True)
    for name, samples in SOUNDS.items():
        write(name, samples)
    write("Music", music())


if __name__ == "__main__":
    main()
