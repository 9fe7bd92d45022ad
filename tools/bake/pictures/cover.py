"""Tells the game which parts of a picture it must blend, which it may paint over what lies behind,
and which it may leave out, so that a frame shades few pixels more than the screen has.

The picture is cut into square cells. A cell is clear when no texel that filtering reads for it has
any ink, solid when every such texel is opaque, and plain when they are all one opaque colour too.
The cells are covered by rectangles, `[x, y, width, height, solid]` in the page's pixels from the
picture's top left, y downwards: large blocks of plain cells, `[x, y, width, height, true, red,
green, blue]`, which the game paints in their colour without reading the picture; large blocks of
solid cells; and pieces to blend over the other inked cells, which may hold clear or solid ones
where that costs less. A piece costs what it shades and what its edges do, so a few large ones beat
many that hug the outline.
"""

import heapq
import math

from . import raster

CELL = 8
# How far around a pixel filtering reads, in texels, at any size the game draws a covered picture at.
REACH = 6
CLEAR = 0
BLEND = 1
SOLID = 2
OPAQUE = 255
CLEAR_EDGES = "clear"
KEPT_EDGES = "kept"
WRAPPED_EDGES = "wrapped"


def texel_plane(canvas, area, pad, edges, size):
    """The texels of the area grown by `pad` on every side, a row of bytes each: their alpha when
    `size` is 1, their whole pixels when it is `raster.PIXEL_BYTES`. Beyond the canvas it is clear
    on a sheet's page, which has room around each part; a whole picture's edges go on, as the game's
    filtering draws them, and one that repeats side by side wraps around."""
    length = area.width + 2 * pad
    plane = []
    for y in range(area.y - pad, area.y + area.height + pad):
        if edges == CLEAR_EDGES and not 0 <= y < canvas.height:
            plane.append(bytes(length * size))
            continue
        row = canvas.row(min(max(y, 0), canvas.height - 1))
        texels = row[raster.ALPHA_BYTE::raster.PIXEL_BYTES] if size == 1 else row
        left = area.x - pad
        if edges == WRAPPED_EDGES:
            start = left % canvas.width
            line = (texels * (2 + length // canvas.width))[start * size:(start + length) * size]
        else:
            before = max(0, -left)
            after = max(0, left + length - canvas.width)
            first, last = (texels[:size], texels[-size:]) if edges == KEPT_EDGES else (bytes(size),) * 2
            inside = texels[max(0, left) * size:(left + length) * size]
            line = first * before + inside + last * after
        plane.append(line)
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
        opaque.append([window.count(OPAQUE) == len(window) for window in windows])
    kinds = []
    for top, bottom in spans(height):
        rows = range(top, bottom + 2 * REACH)
        kinds.append([SOLID if all(opaque[y][column] for y in rows)
                      else BLEND if any(inked[y][column] for y in rows) else CLEAR
                      for column in range(len(columns))])
    return kinds


def one_colour(window):
    """The pixel that the window is made of alone, if it is opaque, or None."""
    pixel = window[:raster.PIXEL_BYTES]
    is_even = window == pixel * (len(window) // raster.PIXEL_BYTES)
    return pixel if is_even and pixel[raster.ALPHA_BYTE] == OPAQUE else None


def cell_colours(plane, width, height):
    """For each row of cells, the one opaque colour of all that filtering reads for each cell, as a
    pixel's bytes, or None. `plane` holds whole pixels, REACH more on every side."""
    columns = spans(width)
    size = raster.PIXEL_BYTES
    by_row = [[one_colour(row[start * size:(end + 2 * REACH) * size]) for start, end in columns]
              for row in plane]
    colours = []
    for top, bottom in spans(height):
        rows = range(top, bottom + 2 * REACH)
        colours.append([by_row[top][column]
                        if all(by_row[y][column] == by_row[top][column] for y in rows) else None
                        for column in range(len(columns))])
    return colours


# What painting a piece costs, in pixels shaded: its area, the partly covered blocks of pixels along
# each of its triangles' edges, the diagonal that they share among them, and setting it up.
EDGE_COST = 2.5
PIECE_COST = 128


# A pixel painted in one colour costs this share of one read from the picture, and a batch of such
# pieces is a draw call more, which costs about as much as reading a block of 64 by 64.
PLAIN_SHARE = 0.15
DRAW_CALL_COST = 64 * 64


def cost(width, height):
    edges = 2 * (width + height) + math.hypot(width, height)
    return width * height + EDGE_COST * edges + PIECE_COST


def plain_saving(width, height):
    """What painting a block in its colour saves against reading it from the picture, edges and
    all: negative for a small one."""
    return (1 - PLAIN_SHARE) * width * height - (cost(width, height) - width * height)


class Grid:
    """The cells' kinds, with their sizes in texels and sums over them for any block of cells."""

    def __init__(self, kinds, width, height):
        self.kinds = kinds
        self.rows = len(kinds)
        self.columns = len(kinds[0]) if kinds else 0
        self.xs = [start for start, _ in spans(width)] + [width]
        self.ys = [start for start, _ in spans(height)] + [height]

    def texels(self, box):
        left, top, right, bottom = box
        return self.xs[right] - self.xs[left], self.ys[bottom] - self.ys[top]

    def cost(self, box):
        return cost(*self.texels(box))

    def is_solid(self, box):
        left, top, right, bottom = box
        return all(kind == SOLID for row in self.kinds[top:bottom] for kind in row[left:right])


def largest_solid(grid, free):
    """The largest block of free solid cells, as (left, top, right, bottom), or None. `free` tells
    which cells are solid and not yet in a block."""
    best, best_area = None, 0
    xs, ys = grid.xs, grid.ys
    tall = [0] * (grid.columns + 1)
    for row in range(grid.rows):
        for column, is_free in enumerate(free[row]):
            tall[column] = tall[column] + 1 if is_free else 0
        stack = []
        for column, height in enumerate(tall):
            start = column
            while stack and stack[-1][1] >= height:
                start, top_height = stack.pop()
                area = (xs[column] - xs[start]) * (ys[row + 1] - ys[row + 1 - top_height])
                if top_height and area > best_area:
                    best, best_area = (start, row + 1 - top_height, column, row + 1), area
            stack.append((start, height))
    return best


def plain_blocks(grid, colours, free):
    """Large blocks of cells of one colour, each as (box, colour), where painting them so saves
    more than the draw call that they need."""
    blocks = []
    saving = 0
    counts = {}
    for row in colours:
        for colour in row:
            if colour is not None:
                counts[colour] = counts.get(colour, 0) + 1
    for colour in sorted(counts, key=counts.get, reverse=True):
        alike = [[found == colour for found in row] for row in colours]
        while (box := largest_solid(grid, alike)) is not None:
            saved = plain_saving(*grid.texels(box))
            if saved <= 0:
                break
            saving += saved
            blocks.append((box, colour))
            for row in range(box[1], box[3]):
                for column in range(box[0], box[2]):
                    alike[row][column] = False
    if saving < DRAW_CALL_COST:
        return []
    for box, _ in blocks:
        for row in range(box[1], box[3]):
            for column in range(box[0], box[2]):
                free[row][column] = False
    return blocks


def solid_blocks(grid, free):
    """Large blocks of free solid cells, largest first, while each hides more than its edges cost;
    the solid cells left over are blended with their neighbours. A picture that is all solid is
    one block, whatever its size, as it has no other piece to share edges with."""
    inked = sum(kind != CLEAR for row in grid.kinds for kind in row)
    solid_left = [[kind == SOLID and is_free for kind, is_free in zip(kinds, free_row)]
                  for kinds, free_row in zip(grid.kinds, free)]
    blocks = []
    while (box := largest_solid(grid, solid_left)) is not None:
        width, height = grid.texels(box)
        is_all = (box[2] - box[0]) * (box[3] - box[1]) == inked
        if width * height <= grid.cost(box) - width * height and not is_all:
            break
        blocks.append(box)
        for row in range(box[1], box[3]):
            for column in range(box[0], box[2]):
                free[row][column] = solid_left[row][column] = False
    return blocks


def row_runs(grid, free):
    """Each row's runs of free inked cells, as blocks one cell tall."""
    found = []
    for row in range(grid.rows):
        start = None
        for column in range(grid.columns + 1):
            needed = (column < grid.columns and free[row][column]
                      and grid.kinds[row][column] != CLEAR)
            if needed and start is None:
                start = column
            elif not needed and start is not None:
                found.append((start, row, column, row + 1))
                start = None
    return found


def union(first, second):
    return (min(first[0], second[0]), min(first[1], second[1]),
            max(first[2], second[2]), max(first[3], second[3]))


def overlaps(first, second):
    return (first[0] < second[2] and second[0] < first[2]
            and first[1] < second[3] and second[1] < first[3])


def inside(inner, outer):
    return union(inner, outer) == outer


def near(first, second, reach):
    return (first[0] - reach <= second[2] and second[0] - reach <= first[2]
            and first[1] - reach <= second[3] and second[1] - reach <= first[3])


class Blending:
    """Joins the pieces to blend into larger ones wherever that costs less to paint, over clear
    cells too, but never over a solid block: each join is of two pieces and any others that their
    bounding box holds, and the one that saves most goes first."""

    # How many cells apart two pieces may be and still be tried together.
    NEAR = 2

    def __init__(self, grid, solid, pieces):
        self.grid = grid
        self.solid = solid
        self.pieces = dict(enumerate(pieces))
        self.next_id = len(pieces)
        self.queue = []
        ids = list(self.pieces)
        for index, first in enumerate(ids):
            for second in ids[index + 1:]:
                self.offer(first, second)

    def join(self, first, second):
        """The box of joining two pieces, the pieces it swallows, and what it saves; or None."""
        box = union(self.pieces[first], self.pieces[second])
        if any(overlaps(box, block) for block in self.solid):
            return None
        swallowed = []
        for key, piece in self.pieces.items():
            if overlaps(box, piece):
                if not inside(piece, box):
                    return None
                swallowed.append(key)
        saving = sum(self.grid.cost(self.pieces[key]) for key in swallowed) - self.grid.cost(box)
        return box, swallowed, saving

    def offer(self, first, second):
        if not near(self.pieces[first], self.pieces[second], self.NEAR):
            return
        joined = self.join(first, second)
        if joined and joined[2] > 0:
            heapq.heappush(self.queue, (-joined[2], first, second))

    def run(self):
        while self.queue:
            saving, first, second = heapq.heappop(self.queue)
            if first not in self.pieces or second not in self.pieces:
                continue
            joined = self.join(first, second)
            if not joined or joined[2] <= 0:
                continue
            if joined[2] < -saving - 1e-6:
                heapq.heappush(self.queue, (-joined[2], first, second))
                continue
            box, swallowed, _ = joined
            for key in swallowed:
                del self.pieces[key]
            new = self.next_id
            self.next_id += 1
            self.pieces[new] = box
            for other in list(self.pieces):
                if other != new:
                    self.offer(new, other)
        return list(self.pieces.values())


def cover(canvas, area, margin, edges):
    """The rectangles over the area grown by `margin`, which is all that the game draws of it, and
    those to draw when it blends the solid ones too, as it does past the first few pictures of a
    frame: None when these would cost no less. `edges` tells what lies beyond the canvas: see
    `texel_plane`."""
    grown = raster.Area(area.x - margin, area.y - margin, area.width + 2 * margin,
                        area.height + 2 * margin)
    plane = texel_plane(canvas, grown, REACH, edges, 1)
    grid = Grid(cell_kinds(plane, grown.width, grown.height), grown.width, grown.height)
    colours = cell_colours(texel_plane(canvas, grown, REACH, edges, raster.PIXEL_BYTES),
                           grown.width, grown.height)
    free = [[True] * grid.columns for _ in range(grid.rows)]
    plain = plain_blocks(grid, colours, free)
    solid = solid_blocks(grid, free)
    kept = solid + [box for box, _ in plain]
    boxes = [(box, True, colour) for box, colour in plain] + [(box, True, None) for box in solid]
    # A piece of solid cells alone, which were too few for a block of their own, hides what lies
    # behind it all the same.
    boxes += [(box, grid.is_solid(box), None)
              for box in Blending(grid, kept, row_runs(grid, free)).run()]
    blended = None
    if kept and len(boxes) > 1:
        everything = [[True] * grid.columns for _ in range(grid.rows)]
        alone = Blending(grid, [], row_runs(grid, everything)).run()
        painted = sum(grid.cost(box) for box, _, _ in boxes)
        painted -= sum(plain_saving(*grid.texels(box)) for box, _ in plain)
        if sum(map(grid.cost, alone)) < painted:
            blended = [(box, False, None) for box in alone]
    return rectangles(grid, margin, boxes), blended and rectangles(grid, margin, blended)


def rectangles(grid, margin, boxes):
    """`[x, y, width, height, solid]` of each block of cells, top row first, and the red, green
    and blue of those of one colour."""
    boxes = sorted(boxes, key=lambda item: (item[0][1], item[0][0]))
    found = []
    for box, solid, colour in boxes:
        rectangle = [grid.xs[box[0]] - margin, grid.ys[box[1]] - margin, *grid.texels(box), solid]
        if colour is not None:
            blue, green, red, _ = colour
            rectangle += [red, green, blue]
        found.append(rectangle)
    return found


def is_whole(rectangles, margin, width, height):
    """Whether it is one rectangle to blend, which the game draws without being told."""
    return rectangles == [[-margin, -margin, width + 2 * margin, height + 2 * margin, False]]
