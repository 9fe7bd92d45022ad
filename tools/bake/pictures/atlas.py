"""Packs the parts of a sheet onto pages.

Small parts share as few pages as possible, so that they draw in one batch. A large one gets a page
of its own, so that it takes memory only while it is shown, and only for the size it is shown at,
unless the sheet's parts always show together, as a character's do. Every part of a loose sheet
gets a page of its own too, and so does a part that is also shown apart from the others.
"""

import math
from collections import namedtuple

Spot = namedtuple("Spot", "page x y")

PAGE_SIDE = 2048
# Parts start on this grid, a whole cell apart, so that they stay apart in the first three halvings
# of the page. The game samples no smaller copy of a sheet.
CELL = 8
LARGE_PART_PIXELS = 256 * 256


def cells(length):
    return math.ceil(length / CELL) + 1


def lowest_spot(skyline, width):
    starts = [x for x in range(len(skyline) - width + 1) if x == 0 or skyline[x] != skyline[x - 1]]
    return min((max(skyline[x:x + width]), x) for x in starts)


def pack_at_width(sizes, page_width):
    """Drops the boxes, tallest first, to the lowest place of the first page with room. In cells."""
    skylines = []
    extents = []
    spots = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = sizes[index]
        for page, skyline in enumerate(skylines):
            y, x = lowest_spot(skyline, width)
            if y + height < PAGE_SIDE // CELL:
                break
        else:
            page, x, y = len(skylines), 0, 0
            skylines.append([0] * page_width)
            extents.append((0, 0))
        skylines[page][x:x + width] = [y + height] * width
        extents[page] = (max(extents[page][0], x + width), max(extents[page][1], y + height))
        spots[index] = Spot(page, (x + 1) * CELL, (y + 1) * CELL)
    return [((width + 1) * CELL, (height + 1) * CELL) for width, height in extents], spots


def cost(packing):
    pages, _ = packing
    return len(pages), sum(width * height for width, height in pages)


def pack_together(sizes):
    boxes = [(cells(width), cells(height)) for width, height in sizes]
    narrowest = max(width for width, _ in boxes)
    widest = max(narrowest, PAGE_SIDE // CELL - 1)
    widths = range(widest, narrowest - 1, -16)
    return min((pack_at_width(boxes, width) for width in widths), key=cost)


def pack(sizes, apart, together=False):
    """Returns the size of each page and the spot of each box, in pixels. A box that `apart` marks
    gets a page of its own, and so does a large one unless the boxes are shown `together`."""
    alone = [index for index, size in enumerate(sizes)
             if apart[index] or (math.prod(size) > LARGE_PART_PIXELS and not together)]
    shared = [index for index in range(len(sizes)) if index not in alone]
    pages = []
    spots = [None] * len(sizes)
    for group in filter(None, [shared, *([index] for index in alone)]):
        group_pages, group_spots = pack_together([sizes[index] for index in group])
        for index, spot in zip(group, group_spots):
            spots[index] = spot._replace(page=len(pages) + spot.page)
        pages += group_pages
    return pages, spots
