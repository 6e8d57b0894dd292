"""Reads recipe files: `name options: layer + layer`. The format is in docs/sound.md."""

import functools
import re
from dataclasses import dataclass
from pathlib import Path

from audio import SoundError

CONTENT = Path(__file__).resolve().parents[2] / "Content"
SHARED = CONTENT / "Shared" / "Sounds"
NOTE = re.compile(r"([A-G])([#b]?)(\d)")
RANGE = re.compile(r"(-?[\d.]+)~(-?[\d.]+)")


@dataclass
class Recipe:
    path: Path
    line: int
    name: str
    variants: list  # the numbers that end its files' names, or [""]
    options: list
    layers: list  # of lists of words


@functools.cache
def read_folder(folder):
    recipes, taken = {}, {tune.stem for tune in folder.glob("*.abc")}
    for path in sorted(folder.glob("*.txt")):
        for line, text in entries(path):
            recipe = parse(path, line, text)
            names = {recipe.name, *(f"{recipe.name}{variant}" for variant in recipe.variants)}
            if names & taken:
                raise SoundError(f"{path}:{line}: there is already a sound called {min(names & taken)}")
            taken |= names
            recipes[recipe.name] = recipe
    return recipes


def entries(path):
    """Returns (line number, text) of each recipe, indented lines joined on and comments dropped."""
    found = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", line).rstrip()
        if line[:1].isspace() and found:
            found[-1][1] += line
        elif line:
            found.append([number, line])
    return found


def parse(path, line, text):
    match = re.fullmatch(r"([a-z][\w-]*?)(?:(\d+)\.\.(\d+))?(\s[^:]*)?:(.*)", text)
    layers = [layer.split() for layer in re.split(r"\s\+\s", match[5])] if match else []
    if not match or not all(layers):
        raise SoundError(f"{path}:{line}: expected `name: layer + layer`")
    variants = list(range(int(match[2]), int(match[3]) + 1)) if match[2] else [""]
    return Recipe(path, line, match[1], variants, (match[4] or "").split(), layers)


def find(name, user):
    """The recipe that `user` means by a name, and the variants it may pick from. Its own folder comes first."""
    for folder in (user.path.parent, SHARED):
        for recipe in read_folder(folder).values():
            named = [v for v in recipe.variants if name in (recipe.name, f"{recipe.name}{v}")]
            if named and recipe is not user:
                return recipe, named
    raise SoundError(f"no source or sound is called {name}")


def key_number(word):
    """The MIDI key of a note's name or number."""
    if note := NOTE.fullmatch(word):
        return 12 * (int(note[3]) + 1) + "C D EF G A B".index(note[1]) + {"#": 1, "b": -1, "": 0}[note[2]]
    if not 0 <= number(word) < 128:
        raise SoundError(f"{word} is outside 0 to 127")
    return round(number(word))


def number(word):
    """A number, or a note's name as its frequency."""
    if NOTE.fullmatch(word):
        return 440 * 2 ** ((key_number(word) - 69) / 12)
    try:
        return float(word)
    except ValueError:
        raise SoundError(f"expected a number, not `{word}`") from None


class Words:
    """One reading of a layer's words, with every `a|b` picked by `turn` and every `a~b` drawn."""

    def __init__(self, words, known_options, turn, rng):
        self.plain, self.options = [], {}
        for word in words:
            key, _, value = word.rpartition("=")
            choices = value.split("|")
            value = RANGE.sub(lambda m: f"{rng.uniform(number(m[1]), number(m[2])):.5f}", choices[turn % len(choices)])
            if not key:
                self.plain.append(value)
            elif key in known_options:
                self.options[key] = value
            else:
                raise SoundError(f"unknown option {key}; here there are {', '.join(known_options)}")

    def argument(self, index):
        if index >= len(self.plain):
            raise SoundError(f"`{' '.join(self.plain)}` needs another word")
        return self.plain[index]

    def number(self, key, default=None):
        return number(self.options[key]) if key in self.options else default

    def pair(self, key):
        values = [number(word) for word in self.options[key].split(",")]
        if len(values) != 2:
            raise SoundError(f"{key} takes a rate and a depth, such as {key}=6,0.5")
        return values
