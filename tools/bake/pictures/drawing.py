"""Reads an SVG file by the rules of content/README.md and splits a sheet into its parts."""

import copy
import math
import os
import re
from dataclasses import dataclass, replace
from xml.etree import ElementTree

from . import borrowing
from .borrowing import SVG

DEFINITIONS = {"defs", "style", "linearGradient", "radialGradient", "clipPath", "mask", "filter",
               "pattern", "symbol", "marker"}
FORBIDDEN = {"text": "text", "image": "bitmaps"}
REFERENCE = re.compile(r"""(?:href="|url\(\s*['"]?)#([^"')\s]+)""")
TRANSLATION = re.compile(r"\s*translate\(([^()]*)\)\s*")


def kind(element):
    return element.tag.removeprefix(SVG)


def markup(element):
    return ElementTree.tostring(element, encoding="unicode")


def numbers(text, counts, what):
    try:
        values = [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) not in counts or not all(math.isfinite(value) for value in values):
        raise ValueError(f'{what} must be {counts[-1]} number(s), not "{text}"')
    return values


@dataclass
class Part:
    """One sprite to bake."""

    name: str
    markup: str
    scale: float
    border: list
    place: list
    alone: bool = False


class Drawing:
    """An SVG file, from which a document that shows just one part can be made."""

    def __init__(self, path):
        try:
            self._root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            raise ValueError(str(error)) from None
        if self._root.tag != SVG + "svg":
            raise ValueError(f'the root must be <svg xmlns="{SVG[1:-1]}">')
        self.view_box = numbers(self._root.get("viewBox", ""), [4], "viewBox")
        if min(self.view_box[2:]) <= 0:
            raise ValueError("the viewBox is empty")
        self.is_sheet = "data-sheet" in self._root.attrib
        self.is_loose = self._root.get("data-sheet") == "loose"
        self.is_together = self._root.get("data-sheet") == "together"
        self.is_tile = "data-tile" in self._root.attrib
        self.tiles_across = self._root.get("data-tile") == "across"
        if self.is_sheet and self.is_tile:
            raise ValueError("a sheet cannot be a tile")
        borrowing.resolve(self._root, os.path.dirname(path))
        kinds = {kind(element) for element in self._root.iter()}
        for forbidden in kinds & FORBIDDEN.keys():
            raise ValueError(f"pictures hold no {FORBIDDEN[forbidden]}")
        self.has_filters = "filter" in kinds
        self._groups = self._find_groups() if self.is_sheet else []
        self._markup = {element: markup(element) for element in self._root}
        self._owners = {inner.get("id"): element for element in self._root for inner in element.iter()}

    def whole(self):
        return self._part("", self._root, "".join(self._markup.values()), [0, 0])

    def parts(self):
        for group in self._groups:
            name = group.get("id")
            part = self._part(name, group, self._with_definitions(group), self._place(group))
            yield part
            for variant in group.get("data-variants", "").split():
                dressed = copy.deepcopy(group)
                dressed.set("class", self._variant_class(group, variant))
                yield replace(part, name=f"{name}@{variant}", markup=self._with_definitions(dressed))

    def document(self, part, view_box):
        """The part alone, with `view_box` stretched over whatever it is painted on."""
        root = ElementTree.Element(self._root.tag, self._root.attrib)
        root.set("viewBox", " ".join(str(value) for value in view_box))
        root.set("width", "100%")
        root.set("height", "100%")
        root.set("preserveAspectRatio", "none")
        root.set("xmlns", SVG[1:-1])
        root.text = "\0"
        return markup(root).replace("\0", part.markup).encode()

    def _find_groups(self):
        groups = [element for element in self._root if kind(element) == "g" and element.get("id")]
        if not groups:
            raise ValueError("the sheet has no top-level <g> with an id")
        names = set()
        for group in groups:
            if group.get("id") in names:
                raise ValueError(f'two parts are called "{group.get("id")}"')
            names.add(group.get("id"))
            group.attrib.pop("display", None)
        return groups

    def _part(self, name, element, text, place):
        def setting(attribute, default, count):
            value = element.get(attribute, self._root.get(attribute, default))
            return numbers(value, [count], f"{attribute} of {name or 'the picture'}")

        (scale,) = setting("data-scale", "1", 1)
        if scale <= 0:
            raise ValueError(f"data-scale of {name or 'the picture'} must be above 0")
        border = setting("data-border", "0 0 0 0", 4)
        return Part(name, text, scale, border, place, "data-alone" in element.attrib)

    @staticmethod
    def _place(group):
        name = group.get("id")
        match = TRANSLATION.fullmatch(group.get("transform", "translate(0 0)"))
        if not match:
            raise ValueError(f"the transform of {name} must be one translate(x y)")
        return (numbers(match[1], [1, 2], f"the translation of {name}") + [0])[:2]

    @staticmethod
    def _variant_class(group, variant):
        """The variant takes the place of the one that the part wears on the sheet, if any."""
        variants = group.get("data-variants").split()
        others = [word for word in group.get("class", "").split() if word not in variants]
        return " ".join([*others, variant])

    def _with_definitions(self, group):
        """The group, after the sheet's definitions and the other parts that those two refer to."""
        needed = [element for element in self._root if kind(element) in DEFINITIONS]
        own = markup(group)
        unread = [own, *(self._markup[element] for element in needed)]
        while unread:
            for name in REFERENCE.findall(unread.pop()):
                owner = self._owners.get(name)
                if owner is None:
                    raise ValueError(f'nothing has the id "{name}"')
                if owner not in needed and owner.get("id") != group.get("id"):
                    needed.append(owner)
                    unread.append(self._markup[owner])
        return f"<defs>{''.join(self._markup[element] for element in needed)}</defs>{own}"
