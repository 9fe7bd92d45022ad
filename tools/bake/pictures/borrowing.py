"""Replaces each `<use>` of another file with the shapes that it names; see content/README.md."""

import os
import re
from xml.etree import ElementTree

SVG = "{http://www.w3.org/2000/svg}"
LOCAL_REFERENCE = re.compile(r"""(url\(\s*['"]?)#""")
CLASS_SELECTOR = re.compile(r"\.(?=[A-Za-z])")
FRAME_ATTRIBUTES = {"viewBox", "width", "height"}


def borrowing_uses(root):
    return [use for use in root.iter(SVG + "use") if not use.get("href", "#").startswith("#")]


def read_lender(folder, file):
    try:
        lender = ElementTree.parse(os.path.join(folder, file)).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise ValueError(f'cannot borrow from "{file}": {error}') from None
    if borrowing_uses(lender):
        raise ValueError(f'cannot borrow from "{file}", which itself borrows')
    return lender


def find_part(lender, name, file):
    part = lender.find(f"{SVG}g[@id='{name}']")
    if part is None:
        raise ValueError(f'"{file}" has no part "{name}"')
    return part


def keep_only(lender, part):
    """Puts the part at the origin, and all else among the definitions, as it may refer to them."""
    definitions = ElementTree.Element(SVG + "defs")
    definitions.extend(element for element in lender if element is not part)
    part.attrib.pop("transform", None)
    part.attrib.pop("display", None)
    lender[:] = [definitions, part]


def prefix_names(lender, prefix):
    """Keeps the lender's ids and classes apart from those of every other drawing in the picture."""
    for element in lender.iter():
        for key, value in element.items():
            if key in ("id", "class"):
                element.set(key, " ".join(prefix + word for word in value.split()))
            elif key.endswith("href"):
                element.set(key, value.replace("#", "#" + prefix))
            else:
                element.set(key, LOCAL_REFERENCE.sub(rf"\1#{prefix}", value))
        if element.tag == SVG + "style":
            rules = CLASS_SELECTOR.sub("." + prefix, element.text or "")
            element.text = LOCAL_REFERENCE.sub(rf"\1#{prefix}", rules)


def borrow(use, folder, prefix):
    file, _, name = use.attrib.pop("href").partition("#")
    lender = read_lender(folder, file)
    for shown in use.get("data-show", "").split():
        find_part(lender, shown, file).attrib.pop("display", None)
    for hidden in use.get("data-hide", "").split():
        find_part(lender, hidden, file).set("display", "none")
    if name:
        keep_only(lender, find_part(lender, name, file))
    prefix_names(lender, prefix)
    lender.tag = SVG + "g"
    lender.attrib = {key: value for key, value in lender.items() if key not in FRAME_ATTRIBUTES}
    lender.set("transform", f"translate({use.get('x', 0)} {use.get('y', 0)})")
    use.tag = SVG + "g"
    use.append(lender)


def resolve(root, folder):
    for number, use in enumerate(borrowing_uses(root)):
        borrow(use, folder, f"borrowed-{number}-")
