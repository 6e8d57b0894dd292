"""Effects and ambiences: turns a recipe's layers into one finished mono sound."""

import functools
import math
import random

import audio
import midi
import recipes
import synth
from audio import SoundError
from recipes import Words, number

EFFECT_DB = -17
LOOP_DB = -22
AMBIENCE_DB = -31
LAYER_RMS = 0.02
DEFAULT_SECONDS = 0.3
RECIPE_OPTIONS = ("db", "loop", "room")
LAYER_OPTIONS = ("len", "at", "db", "env", "low", "high", "band", "q", "vowel", "vib", "rough", "trem", "drift",
                 "drive", "pitch", "step", "times", "every", "scatter")
SOURCES = (*synth.WAVES, "noise", "crackle", "ring", "gm", "drum")


class Effect:
    def __init__(self, recipe, variant):
        self.recipe = recipe
        self.variant = variant
        self.name = f"{recipe.name}{variant}"
        self.origin = f"{recipe.path}:{recipe.line}"
        self.target = recipe.path.with_name(f"{self.name}.ogg")

    def source_text(self):
        return full_text(self.recipe)

    def render(self):
        samples, options = self.mix()
        looped = "loop" in options.options
        target = AMBIENCE_DB if self.name.startswith("ambience") else LOOP_DB if looped else EFFECT_DB
        return audio.levelled([samples], target + options.number("db", 0), sustained=looped)

    def mix(self):
        rng = random.Random(self.name)
        turn = self.recipe.variants.index(self.variant)
        options = Words(self.recipe.options, RECIPE_OPTIONS, turn, rng)
        if options.plain:
            raise SoundError(f"`{options.plain[0]}` stands before the colon")
        loop = options.number("loop")
        mix = []
        for words in self.recipe.layers:
            for start, layer in repeats(words, turn, loop, rng):
                audio.mix_into(mix, self.play(layer, loop, rng), audio.to_samples(max(0, start)))

        # A loop is run twice over so that the filters enter the kept round already settled.
        length = audio.to_samples(loop or 0)
        mix = audio.folded(mix, length) * 2 if loop else mix
        room = options.number("room")
        reverb = ["pad", 0, 4, "reverb", room, 50, room, 0, 10, -4] if room else []
        mix, = audio.sox([audio.scaled(mix, 0.25 / audio.peak(mix))], "highpass", 30, *reverb)
        return list(mix[length:2 * length]) if loop else audio.faded(audio.trimmed(mix)), options

    def play(self, layer, loop, rng):
        source = layer.argument(0)
        if source in ("gm", "drum") or source not in SOURCES:
            samples = self.recording(layer, rng)
            span, envelope = synth.Span(len(samples) / audio.RATE, False, rng), "flat"
            samples = (samples + [0.0] * span.count)[:span.count]
        else:
            bed = bool(loop) and "len" not in layer.options
            span = synth.Span(layer.number("len", loop or DEFAULT_SECONDS), bed, rng)
            samples, envelope = generate(layer, span), "flat" if bed else "hit"
        samples = shape(colour(samples, layer, span), layer, span, envelope)
        # Every layer is made equally strong first, so that `db` means the same on all of them.
        strength = math.sqrt(max(audio.window_powers(samples, 0.05)))
        if strength == 0:
            raise SoundError(f"the layer `{' '.join(layer.plain)}` is silent")
        return audio.scaled(samples, LAYER_RMS / strength * audio.to_gain(layer.number("db", 0)))

    def recording(self, layer, rng):
        source, seconds = layer.argument(0), layer.number("len")
        if source in SOURCES:
            program = recipes.key_number(layer.argument(1)) if source == "gm" else None
            keys = tuple(map(recipes.key_number, layer.argument(2 if source == "gm" else 1).split(",")))
            samples = sampled(program, keys, layer.number("step", 0), seconds or DEFAULT_SECONDS)
        else:
            recipe, variants = recipes.find(source, self.recipe)
            samples = borrowed(recipe.path.parent, recipe.name, rng.choice(variants))
        if "pitch" in layer.options:
            samples = synth.repitched(samples, layer.number("pitch"))
        if seconds and source != "gm":
            samples = audio.faded(samples[:audio.to_samples(seconds)], fade_out=seconds / 3)
        return samples


@functools.cache
def sampled(program, keys, step, hold):
    return audio.trimmed(midi.play_notes(program, keys, step, hold))


@functools.cache
def borrowed(folder, name, variant):
    return Effect(recipes.read_folder(folder)[name], variant).mix()[0]


def full_text(recipe, users=()):
    """A recipe with all that it borrows, so that a change to either renders it again."""
    if recipe in users:
        raise SoundError(f"{recipe.name} is made of itself")
    names = [name for layer in recipe.layers for name in layer[0].split("|") if name not in SOURCES]
    return repr((recipe.variants, recipe.options, recipe.layers,
                 [full_text(recipes.find(name, recipe)[0], (*users, recipe)) for name in names]))


def repeats(words, turn, loop, rng):
    """Yields (start, words) for each sounding of a layer. Each one picks and draws anew."""
    first = Words(words, LAYER_OPTIONS, turn, rng)
    times, start = max(1, round(first.number("times", 1))), first.number("at", 0)
    for index in range(times):
        layer = Words(words, LAYER_OPTIONS, turn + index, rng) if index else first
        if "scatter" in layer.options:
            yield start + (index + rng.random()) / times * layer.number("scatter"), layer
        else:
            yield start, layer
            start += layer.number("every", loop / times if loop else 0.1)


def points(word):
    return [number(point) for point in word.split(">")]


def generate(layer, span):
    source = layer.argument(0)
    if source == "noise":
        return span.noise()
    ratio = 2 ** (layer.number("pitch", 0) / 12)
    if source == "ring":
        return span.ring([number(word) * ratio for word in layer.argument(1).split(",")])
    frequencies = span.sweep(audio.scaled(points(layer.argument(1)), ratio))
    for key, motion in (("vib", span.wobble), ("rough", span.wander)):
        if key in layer.options:
            rate, semitones = layer.pair(key)
            frequencies = [f * 2 ** (x * semitones / 12) for f, x in zip(frequencies, motion(rate))]
    return span.crackle(frequencies) if source == "crackle" else span.oscillator(source, frequencies)


def colour(samples, layer, span):
    options = layer.options
    if "drive" in options:
        gain = layer.number("drive") / (audio.peak(samples) or 1)
        samples = [math.tanh(x * gain) for x in samples]
    if "vowel" in options:
        samples = span.speak(samples, options["vowel"].split(">"))
    if "band" in options:
        samples = span.resonate(samples, [span.sweep(points(b)) for b in options["band"].split(",")], layer.number("q", 2))
    for kind in ("low", "high"):
        if kind in options:
            samples = span.filter(samples, kind, span.sweep(points(options[kind])), q=0.707)
    return samples


def shape(samples, layer, span, default_envelope):
    name = layer.options.get("env", default_envelope)
    if name not in synth.ENVELOPES and ">" not in name:
        raise SoundError(f"env is a curve such as 0>1>0, or one of {', '.join(synth.ENVELOPES)}")
    if name != "flat":
        samples = synth.shaped(samples, span.curve(points(name)) if ">" in name else span.envelope(name))
    for key, motion in (("trem", span.wobble), ("drift", span.wander)):
        if key in layer.options:
            rate, depth = layer.pair(key)
            samples = synth.shaped(samples, [1 - depth * (1 - x) / 2 for x in motion(rate)])
    return samples if span.cyclic else audio.faded(samples, fade_in=0.0005, fade_out=0.004)
