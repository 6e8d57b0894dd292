"""Tunes: each voice of an ABC file is played alone, levelled, and mixed into a loop in a hall."""

import re
import tempfile
from pathlib import Path

import audio
import midi
from audio import SoundError

MUSIC_DB = -23
VOICE_DB = -32  # low enough that the sum cannot clip
TAIL_TICKS = 8 * midi.TICKS_PER_QUARTER
SEATS = (60, 42, 64, 86, 74, 36, 92)  # pan of the first voice, the second, ...
DEFAULT_HALL = 55


class Tune:
    def __init__(self, path):
        self.origin = path
        self.target = path.with_suffix(".ogg")

    def source_text(self):
        return self.origin.read_text()

    def render(self):
        text = self.source_text()
        tracks = compile_abc(self.origin)
        timing = sorted(e for track in tracks for e in track if e[1].startswith((midi.TEMPO, midi.METRE)))
        voices = [track for track in tracks if any(m[0] & 0xF0 == midi.NOTE_ON for _, m in track)]
        end_tick = common_end(voices)
        levels = voice_levels(text)
        mix = [[], []]
        for index, voice in enumerate(voices):
            seat = [(0, bytes([midi.CONTROL | channel, midi.PAN, SEATS[index % len(SEATS)]])) for channel in range(16)]
            take = midi.play(timing + seat + voice, end_tick + TAIL_TICKS)
            level = VOICE_DB + (levels[index] if index < len(levels) else 0)
            for side, samples in zip(mix, audio.levelled(take, level, sustained=True)):
                audio.mix_into(side, samples)

        hall = re.search(r"^%\s*hall\s+(\d+)", text, re.M)
        mix = audio.sox(mix, "highpass", 35, "pad", 0, 3, "reverb", hall[1] if hall else DEFAULT_HALL, 55, 100, 90, 18, -3)
        length = audio.to_samples(seconds_at(end_tick, timing))
        return audio.levelled([audio.folded(side, length) for side in mix], MUSIC_DB, sustained=True)


def compile_abc(path):
    with tempfile.TemporaryDirectory() as folder:
        score = Path(folder, "tune.mid")
        log = audio.run(["abc2midi", path, "-o", score]).decode(errors="replace")
        complaints = [line for line in log.splitlines() if line.startswith(("Error", "Warning"))]
        if complaints or not score.exists():
            raise SoundError("\n  ".join(complaints) or "no tune in it")
        return midi.read_tracks(score.read_bytes())


def voice_levels(text):
    """The decibels noted as `V:2 % harp -6`, in the order in which the voices first appear."""
    levels = {}
    for name, rest in re.findall(r"^V:\s*(\w+)(.*)", text, re.M):
        level = re.search(r"%.*?([-+]\d+)\s*$", rest)
        levels.setdefault(name, int(level[1]) if level else 0)
    return list(levels.values())


def common_end(voices):
    eighth = midi.TICKS_PER_QUARTER // 2
    ends = [round(voice[-1][0] / eighth) for voice in voices]  # abc2midi ends a track a few ticks late
    if len(set(ends)) != 1:
        raise SoundError(f"the voices must be equally long, but have {ends} eighths")
    return ends[0] * eighth


def seconds_at(end_tick, timing):
    seconds, now, per_tick = 0.0, 0, 1 / midi.TICKS_PER_SECOND
    for tick, message in timing:
        if message.startswith(midi.TEMPO):
            seconds += (tick - now) * per_tick
            now, per_tick = tick, int.from_bytes(message[3:], "big") / 1e6 / midi.TICKS_PER_QUARTER
    return seconds + (end_tick - now) * per_tick
