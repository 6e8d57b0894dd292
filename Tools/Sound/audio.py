"""Sample buffers (lists of floats): mixing, measuring, levelling, and the way to outside programs."""

import math
import subprocess
from array import array
from operator import add, mul

RATE = 44100
CEILING_DB = -2.0  # leaves room for the encoder's overshoot
SQUEEZE_DB = 5.0  # as much as an attack can be rounded off unheard
SILENCE_DB = -54.0  # below a sound's own peak


class SoundError(Exception):
    """A mistake in a source, or a missing program."""


def run(command, data=None):
    try:
        done = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    except FileNotFoundError:
        raise SoundError(f"{command[0]} is not installed (see docs/sound.md)") from None
    if done.returncode:
        raise SoundError(f"{command[0]}: {(done.stderr or done.stdout).decode(errors='replace').strip()}")
    return done.stdout


def raw_format(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def interleave(channels):
    frames = array("f", bytes(4 * len(channels) * len(channels[0])))
    for index, samples in enumerate(channels):
        frames[index::len(channels)] = array("f", samples)
    return frames.tobytes()


def deinterleave(data, count):
    frames = array("f", data)
    return [frames[index::count] for index in range(count)]


def sox(channels, *effects):
    """Runs sox effects. It clips at 1, so hand it something quiet."""
    raw = raw_format(len(channels))
    return deinterleave(run(["sox", "-R", *raw, "-", *raw, "-", *effects], interleave(channels)), len(channels))


def to_samples(seconds):
    return round(seconds * RATE)


def to_gain(db):
    return 10 ** (db / 20)


def to_db(gain):
    return 20 * math.log10(max(gain, 1e-9))


def scaled(samples, gain):
    return [x * gain for x in samples]


def peak(*channels):
    return max(max(max(samples), -min(samples)) for samples in channels)


def mix_into(mix, samples, start=0):
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = map(add, mix[start:end], samples)


def folded(samples, length):
    """Wraps what rings on past a loop's end onto its start."""
    loop = [0.0] * length
    for start in range(0, len(samples), length):
        mix_into(loop, samples[start:start + length])
    return loop


def faded(samples, fade_in=0.001, fade_out=0.008):
    samples = list(samples)
    for seconds, first, step in ((fade_in, 0, 1), (fade_out, -1, -1)):
        count = min(to_samples(seconds), len(samples) // 2)
        for i in range(count):
            samples[first + step * i] *= i / count
    return samples


def trimmed(samples):
    floor = peak(samples) * to_gain(SILENCE_DB)
    heard = [i for i, x in enumerate(samples) if abs(x) >= floor]
    return samples[heard[0]:heard[-1] + 1]


def window_powers(samples, window):
    """Mean square of each window of that many seconds, a quarter of a window apart."""
    hop = to_samples(window / 4)
    blocks = (samples[i:i + hop] for i in range(0, len(samples), hop))
    sums = [sum(map(mul, block, block)) for block in blocks]
    return [sum(sums[i:i + 4]) / (4 * hop) for i in range(max(1, len(sums) - 3))]


def loudness(channels, sustained):
    """About LUFS: the average while it sounds if `sustained`, else that of the loudest 0.2 s."""
    weighted = sox(channels, "gain", -6, "highpass", 60, "treble", 4, 1500)
    each = [window_powers(samples, 0.4 if sustained else 0.2) for samples in weighted]
    powers = [sum(window) for window in zip(*each)]
    power = max(powers)
    if power == 0:
        raise SoundError("it is silent")
    if sustained:
        gate = sum(powers) / len(powers) / 10
        sounding = [p for p in powers if p > gate]
        power = sum(sounding) / len(sounding)
    return to_db(math.sqrt(power)) + 6 - 0.7


def levelled(channels, target_db, sustained):
    """Brings a sound to a loudness, or as near as its peak allows. A sharp attack is rounded off to get there."""
    wanted = to_gain(target_db - loudness(channels, sustained))
    allowed = to_gain(CEILING_DB) / peak(*channels)
    if sustained or wanted <= allowed:
        return [scaled(samples, min(wanted, allowed)) for samples in channels]
    gain = min(wanted, allowed * to_gain(SQUEEZE_DB))
    return [[squeezed(x * gain) for x in samples] for samples in channels]


def squeezed(sample):
    knee = to_gain(CEILING_DB) / 2
    excess = abs(sample) - knee
    return sample if excess <= 0 else math.copysign(knee + knee * math.tanh(excess / knee), sample)
