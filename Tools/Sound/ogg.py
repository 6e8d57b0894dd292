"""The rendered files. Each carries a stamp of its source, so no list of what is current has to be kept."""

import audio

SERIAL = 1
QUALITY = {1: 3, 2: 2}  # by channel count
HEADER_BYTES = 512
CHANNELS_OFFSET = 39
SUSTAINED_SECONDS = 8


def has_stamp(path, stamp):
    return path.exists() and f"source={stamp}".encode() in path.read_bytes()[:HEADER_BYTES]


def write(path, channels, stamp):
    wave = audio.run(["sox", "-D", *audio.raw_format(len(channels)), "-", "-t", "s16", "-"],
                     audio.interleave(channels))
    path.write_bytes(audio.run(["oggenc", "--quiet", "--raw", "--raw-chan", len(channels), "--raw-rate", audio.RATE,
                                "--quality", QUALITY[len(channels)], "--serial", SERIAL,
                                "--comment", f"source={stamp}", "-"], wave))


def read(path):
    count = path.read_bytes()[CHANNELS_OFFSET]
    return audio.deinterleave(audio.run(["sox", path, *audio.raw_format(count), "-"]), count)


def describe(path):
    """Measures the file as a player will decode it."""
    channels = read(path)
    seconds = len(channels[0]) / audio.RATE
    return (f"{seconds:6.2f} s   peak {audio.to_db(audio.peak(*channels)):5.1f} dB   "
            f"loudness {audio.loudness(channels, seconds >= SUSTAINED_SECONDS):5.1f}   "
            f"{path.stat().st_size / 1000:4.0f} kB")
