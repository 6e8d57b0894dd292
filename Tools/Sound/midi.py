"""Just enough of MIDI files to play notes, and one voice of a tune at a time, on sampled instruments."""

import struct
import tempfile
from pathlib import Path

import audio

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_QUARTER = 480
TICKS_PER_SECOND = 960  # at the default tempo
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, PRESSURE, META = 0x80, 0x90, 0xB0, 0xC0, 0xD0, 0xFF
PAN = 10
TEMPO, METRE, END_OF_TRACK = b"\xff\x51", b"\xff\x58", b"\xff\x2f"


def read_number(data, at):
    value = 0
    while data[at] & 0x80:
        value = (value | data[at] & 0x7F) << 7
        at += 1
    return value | data[at], at + 1


def write_number(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(value & 0x7F | 0x80)
    return bytes(reversed(groups))


def read_track(data):
    """Yields (tick, message). abc2midi writes neither running status nor system messages."""
    at = tick = 0
    while at < len(data):
        delta, start = read_number(data, at)
        tick += delta
        if data[start] == META:
            size, at = read_number(data, start + 2)
            at += size
        else:
            at = start + (2 if data[start] & 0xF0 in (PROGRAM, PRESSURE) else 3)
        yield tick, data[start:at]


def read_tracks(data):
    tracks = []
    while data:
        kind, size = struct.unpack(">4sI", data[:8])
        if kind == b"MTrk":
            tracks.append(list(read_track(data[8:8 + size])))
        data = data[8 + size:]
    return tracks


def play(events, end_tick):
    """Plays (tick, message) events without reverb. Returns the left and right samples."""
    if not SOUND_FONT.exists():
        raise audio.SoundError("fluid-soundfont-gm is not installed (see docs/sound.md)")
    events = sorted((e for e in events if not e[1].startswith(END_OF_TRACK)), key=lambda e: e[0])
    track, now = bytearray(), 0
    for tick, message in events + [(end_tick, END_OF_TRACK + b"\0")]:
        track += write_number(tick - now) + message
        now = tick
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_QUARTER, b"MTrk", len(track)) + track)
        audio.run(["fluidsynth", "-niq", "-R0", "-C0", "-g", 0.3, "-r", audio.RATE, "-T", "raw", "-O", "float",
                   "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-F", take, SOUND_FONT, score])
        return audio.deinterleave(take.read_bytes(), 2)


def play_notes(program, keys, step, hold):
    """Plays keys `step` seconds apart, in mono; on the drum kit if `program` is None."""
    velocity, ring_seconds = 100, 3
    channel = DRUM_CHANNEL if program is None else 0
    events = [(0, bytes([PROGRAM | channel, program or 0]))]
    for index, key in enumerate(keys):
        events.append((round(index * step * TICKS_PER_SECOND), bytes([NOTE_ON | channel, key, velocity])))
        events.append((round((index * step + hold) * TICKS_PER_SECOND), bytes([NOTE_OFF | channel, key, 0])))
    left, right = play(events, events[-1][0] + ring_seconds * TICKS_PER_SECOND)
    return [a + b for a, b in zip(left, right)]
