"""Oscillators, noise, envelopes and filters."""

import math
from itertools import accumulate
from operator import add, mul

import audio
from audio import RATE, SoundError

TAU = 2 * math.pi
BLOCK = 32  # samples between two settings of a swept filter
FORMANTS = {"a": (850, 1350, 2900), "e": (550, 2100, 2900), "i": (330, 2600, 3300),
            "o": (520, 900, 2800), "u": (350, 750, 2600), "m": (260, 420, 900)}
ENVELOPES = {
    "hit": lambda t: math.exp(-6 * t) * (1 - t ** 4),
    "soft": lambda t: min(1, t / 0.12) ** 1.5 * (1 - t) ** 2,
    "swell": lambda t: math.sin(math.pi * t) ** 2,
    "rise": lambda t: t * t * min(1, (1 - t) / 0.06),
    "hold": lambda t: min(1, t / 0.08, (1 - t) / 0.2),
    "flat": lambda t: 1,
}


def saw(phase, step):
    """The jump is rounded off, or it would alias."""
    if phase < step:
        return 2 * phase - 1 + (1 - phase / step) ** 2
    if phase > 1 - step:
        return 2 * phase - 1 - (1 - (1 - phase) / step) ** 2
    return 2 * phase - 1


WAVES = {
    "sine": lambda phase, step: math.sin(TAU * phase),
    "tri": lambda phase, step: 4 * abs((phase + 0.75) % 1 - 0.5) - 1,
    "saw": saw,
    "square": lambda phase, step: saw(phase, step) - saw((phase + 0.5) % 1, step),
    "ticks": lambda phase, step: float(phase < step),
}


class Span:
    """The samples that a layer fills. In a cyclic one every signal ends where it began."""

    def __init__(self, seconds, cyclic, rng):
        self.count = max(BLOCK, audio.to_samples(seconds))
        self.seconds = self.count / RATE
        self.cyclic = cyclic
        self.rng = rng

    def curve(self, points):
        """Glides through evenly spaced points."""
        if len(points) == 1:
            return points * self.count
        points = points + points[:1] if self.cyclic and points[0] != points[-1] else points
        values, legs = [], len(points) - 1
        for leg, (a, b) in enumerate(zip(points, points[1:])):
            count = self.count * (leg + 1) // legs - len(values)
            values += [a + (b - a) * i / count for i in range(count)]
        return values

    def sweep(self, frequencies):
        if min(frequencies) <= 0:
            raise SoundError("a frequency must be above 0")
        return list(map(math.exp, self.curve([math.log(f) for f in frequencies])))

    def wobble(self, rate):
        return self.oscillator("sine", [rate] * self.count)

    def wander(self, rate):
        """Moves at random between -1 and 1."""
        return self.curve([self.rng.uniform(-1, 1) for _ in range(max(2, round(rate * self.seconds)))])

    def envelope(self, name):
        shape = ENVELOPES[name]
        return [shape(i / self.count) for i in range(self.count)]

    def oscillator(self, wave, frequencies):
        cycles = sum(frequencies) / RATE
        stretch = max(1, round(cycles)) / cycles if self.cyclic else 1
        steps = audio.scaled(frequencies, stretch / RATE)
        return [WAVES[wave](phase % 1, step) for phase, step in zip(accumulate(steps, initial=0), steps)]

    def noise(self):
        return [self.rng.random() * 2 - 1 for _ in range(self.count)]

    def crackle(self, rates):
        draw = self.rng.random
        return [(draw() * 2 - 1) ** 3 if draw() * RATE < rate else 0.0 for rate in rates]

    def ring(self, frequencies):
        """A struck body: each later partial is weaker and dies sooner."""
        body = [0.0] * self.count
        for order, frequency in enumerate(frequencies):
            turn, decay = TAU * frequency / RATE, -2.5 * order / self.count
            body = [x + math.sin(turn * i) * math.exp(decay * i) * 0.75 ** order for i, x in enumerate(body)]
        return body

    def filter(self, samples, kind, cutoffs, q):
        """A state-variable filter; `kind` is low, band or high."""
        lead = min(self.count, RATE // 2) if self.cyclic else 0  # settles on the loop's end first
        if lead:
            samples, cutoffs = samples[-lead:] + samples, cutoffs[-lead:] + cutoffs
        damping = 1 / q
        dry, of_band, of_low = {"low": (0, 0, 1), "band": (0, damping, 0), "high": (1, -damping, -1)}[kind]
        out, state1, state2 = [], 0.0, 0.0
        for start in range(0, len(samples), BLOCK):
            g = math.tan(math.pi * min(cutoffs[start] / RATE, 0.45))
            a = 1 / (1 + g * (g + damping))
            for x in samples[start:start + BLOCK]:
                band = a * (state1 + g * (x - state2))
                low = state2 + g * band
                state1, state2 = 2 * band - state1, 2 * low - state2
                out.append(dry * x + of_band * band + of_low * low)
        return out[lead:]

    def resonate(self, samples, sweeps, q):
        out = [0.0] * len(samples)
        for cutoffs in sweeps:
            out = list(map(add, out, self.filter(samples, "band", cutoffs, q)))
        return out

    def speak(self, samples, vowels):
        if not set(vowels) <= set(FORMANTS):
            raise SoundError(f"the vowels are {' '.join(FORMANTS)}")
        return self.resonate(samples, [self.sweep(list(f)) for f in zip(*(FORMANTS[v] for v in vowels))], q=6)


def shaped(samples, gains):
    return list(map(mul, samples, gains))


def repitched(samples, semitones):
    step = 2 ** (semitones / 12)
    places = (i * step for i in range(int((len(samples) - 1) / step)))
    return [samples[int(p)] + (samples[int(p) + 1] - samples[int(p)]) * (p % 1) for p in places]
