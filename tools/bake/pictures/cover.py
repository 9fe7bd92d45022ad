"""Tells the game which parts of a picture it must blend, which it may paint over what lies behind,
and which it may leave out, so that a frame shades few pixels more than the screen has.

The picture is cut into square cells. A cell is clear when no texel that filtering reads for it has
any ink, and solid when every such texel is opaque. Neighbouring cells of a kind join into rectangles,
`[x, y, width, height, solid]` in the page's pixels from the picture's top left, y downwards; clear
ones are left out.
"""

from . import raster

CELL = 8
# How far around a pixel filtering reads, in texels, at any size the game draws a covered picture at.
REACH = 6
CLEAR = 0
BLEND = 1
SOLID = 2
CLEAR_EDGES = "clear"
KEPT_EDGES = "kept"
WRAPPED_EDGES = "wrapped"


def alpha_plane(canvas, area, pad, edges):
    """The alpha of the area grown by `pad` on every side, a row of bytes each. Beyond the canvas it
    is clear on a sheet's page, which has room around each part; a whole picture's edges go on, as
    the game's filtering draws them, and one that repeats side by side wraps around."""
    length = area.width + 2 * pad
    plane = []
    for y in range(area.y - pad, area.y + area.height + pad):
        if edges == CLEAR_EDGES and not 0 <= y < canvas.height:
            plane.append(bytes(length))
            continue
        alpha = canvas.row(min(max(y, 0), canvas.height - 1))[raster.ALPHA_BYTE::raster.PIXEL_BYTES]
        left = area.x - pad
        if edges == WRAPPED_EDGES:
            start = left % canvas.width
            row = (alpha * (2 + length // canvas.width))[start:start + length]
        else:
            before = max(0, -left)
            after = max(0, left + length - canvas.width)
            first, last = (alpha[0], alpha[-1]) if edges == KEPT_EDGES else (0, 0)
            row = bytes([first]) * before + alpha[max(0, left):left + length] + bytes([last]) * after
        plane.append(row)
    return plane


def spans(length):
    return [(start, min(start + CELL, length)) for start in range(0, length, CELL)]


def cell_kinds(plane, width, height):
    """For each row of cells, the kind of each cell. `plane` has REACH more texels on every side."""
    columns = spans(width)
    inked = []
    opaque = []
    for row in plane:
        windows = [row[start:end + 2 * REACH] for start, end in columns]
        inked.append([window.count(0) != len(window) for window in windows])
        opaque.append([window.count(255) == len(window) for window in windows])
    kinds = []
    for top, bottom in spans(height):
        rows = range(top, bottom + 2 * REACH)
        kinds.append([SOLID if all(opaque[y][column] for y in rows)
                      else BLEND if any(inked[y][column] for y in rows) else CLEAR
                      for column in range(len(columns))])
    return kinds


def runs(kinds):
    """Of one row of cells: (first, last + 1, kind) for each run of inked cells of one kind."""
    found = []
    for column, kind in enumerate(kinds):
        if found and found[-1][2] == kind and found[-1][1] == column:
            found[-1] = (found[-1][0], column + 1, kind)
        elif kind != CLEAR:
            found.append((column, column + 1, kind))
    return found


def cover(canvas, area, margin, edges):
    """The rectangles over the area grown by `margin`, which is all that the game draws of it.
    `edges` tells what lies beyond the canvas: see `alpha_plane`."""
    grown = raster.Area(area.x - margin, area.y - margin, area.width + 2 * margin,
                        area.height + 2 * margin)
    plane = alpha_plane(canvas, grown, REACH, edges)
    kinds = cell_kinds(plane, grown.width, grown.height)
    rectangles = []
    open_ones = {}
    for row, row_kinds in enumerate(kinds):
        still_open = {}
        for run in runs(row_kinds):
            rectangle = open_ones.get(run) or [run[0], row, run[1] - run[0], 0, run[2] == SOLID]
            if run not in open_ones:
                rectangles.append(rectangle)
            rectangle[3] += 1
            still_open[run] = rectangle
        open_ones = still_open
    return [[x * CELL - margin, y * CELL - margin,
             min(width * CELL, grown.width - x * CELL), min(height * CELL, grown.height - y * CELL),
             solid]
            for x, y, width, height, solid in rectangles]


def is_whole(rectangles, margin, width, height):
    """Whether it is one rectangle to blend, which the game draws without being told."""
    return rectangles == [[-margin, -margin, width + 2 * margin, height + 2 * margin, False]]
