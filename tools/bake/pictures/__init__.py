"""Bakes an SVG drawing into PNG pages and an index of the sprites on them.

The index, `<address>.sprites`, is YAML. `rect` is in the page's pixels; `size`, `pivot` (from the
top left), `place` (the pivot on the sheet) and `border` are in drawn pixels with y downwards.
The one sprite of a drawing that is not a sheet has the empty name. A picture that repeats side by
side may have `plain: [top, bottom, rows, top alpha, bottom alpha, top red, green, blue, bottom
red, green, blue]`: so many drawn pixels at its top and bottom are one colour, straight rather than
premultiplied, and the page keeps that many rows of each. `cover`, where a sprite has it, tells which of its pixels to blend, and `blended` how to
draw it when the solid ones are blended too: see `cover`. A whole picture whose rows are each one
colour has `shade` in their place: see `shade`.
"""

import json
import math
import os
from dataclasses import dataclass, replace

from . import atlas, cover, raster, shade
from .drawing import Drawing, Part

# A stroke's mitre and a blur reach beyond the measured outline, in drawn pixels.
OUTLINE_REACH = 4
FILTER_REACH = 96
# Of each plain end, as many rows as keep their colour in the smallest copy that the game makes.
PLAIN_ROWS_KEPT = atlas.CELL
# The game draws this much of the empty page around a part of a sheet, so that its edge is smooth.
ATLAS_MARGIN = 4


@dataclass
class Sprite:
    part: Part
    canvas: raster.Canvas
    area: raster.Area  # The painted pixels of the canvas.
    size: tuple
    pivot: tuple


def paint_whole(drawing):
    part = drawing.whole()
    left, top, width, height = drawing.view_box
    size = (max(1, round(width * part.scale)), max(1, round(height * part.scale)))
    canvas = raster.paint(drawing.document(part, drawing.view_box), *size)
    return Sprite(part, canvas, raster.Area(0, 0, *size), (width, height), (-left, -top))


def paint_part(drawing, part):
    """Paints the part on a pixel grid that runs through its pivot, and trims it."""
    sheet_left, sheet_top, *sheet_size = drawing.view_box
    x, y, width, height = raster.measure(drawing.document(part, drawing.view_box), *sheet_size)
    reach = FILTER_REACH if drawing.has_filters else OUTLINE_REACH
    scale = part.scale
    left = math.floor((sheet_left + x - reach - part.place[0]) * scale)
    top = math.floor((sheet_top + y - reach - part.place[1]) * scale)
    size = [math.ceil((length + 2 * reach) * scale) + 1 for length in (width, height)]
    corner = (part.place[0] + left / scale, part.place[1] + top / scale)
    canvas = raster.paint(drawing.document(part, (*corner, size[0] / scale, size[1] / scale)), *size)
    # A part that paints nothing still marks a joint.
    area = canvas.painted_area() or raster.Area(0, 0, 1, 1)
    pivot = (-(left + area.x) / scale, -(top + area.y) / scale)
    return Sprite(part, canvas, area, (area.width / scale, area.height / scale), pivot)


def placement(sprite, page, x, y):
    return {
        "page": page,
        "rect": [x, y, sprite.area.width, sprite.area.height],
        "size": [round(value, 3) for value in sprite.size],
        "pivot": [round(value, 3) for value in sprite.pivot],
        "place": sprite.part.place,
        "border": sprite.part.border,
    }


def describe(sprite, page, x, y, margin=0, edges=cover.KEPT_EDGES):
    entry = placement(sprite, page, x, y)
    rectangles, blended = cover.cover(sprite.canvas, sprite.area, margin, edges)
    if not cover.is_whole(rectangles, margin, sprite.area.width, sprite.area.height):
        entry["cover"] = rectangles
        if blended:
            entry["blended"] = blended
    return entry


def bake_whole(drawing):
    sprite = paint_whole(drawing)
    stops = shade.shade(sprite.canvas)
    if stops is None:
        return [sprite.canvas], {"": describe(sprite, 0, 0, 0)}
    return [sprite.canvas], {"": {**placement(sprite, 0, 0, 0), "shade": stops}}


def plain_run(canvas, rows):
    """How many of the rows, in this order, are one colour alike the first."""
    first = canvas.row(rows[0])
    if first != first[:raster.PIXEL_BYTES] * canvas.width:
        return 0
    return next((count for count, y in enumerate(rows) if canvas.row(y) != first), len(rows))


def bake_across(drawing):
    """Keeps a few of the plain rows at either end, which are often most of a landscape."""
    sprite = paint_whole(drawing)
    canvas = sprite.canvas
    height = canvas.height
    ends = [plain_run(canvas, range(height)), plain_run(canvas, range(height - 1, -1, -1))]
    # The rows that the kept ones stand for, at each end that has enough to cut.
    stretched = [run if run > 2 * PLAIN_ROWS_KEPT else 0 for run in ends]
    if sum(ends) >= height or not any(stretched):
        return [canvas], {"": describe(sprite, 0, 0, 0, edges=cover.WRAPPED_EDGES)}
    kept = [PLAIN_ROWS_KEPT if run else 0 for run in stretched]
    body = raster.Area(0, stretched[0], canvas.width, height - sum(stretched))
    page = raster.Canvas(canvas.width, kept[0] + body.height + kept[1])
    page.copy(canvas, raster.Area(0, 0, canvas.width, kept[0]), 0, 0)
    page.copy(canvas, body, 0, kept[0])
    foot = raster.Area(0, body.y + body.height, canvas.width, kept[1])
    page.copy(canvas, foot, 0, page.height - kept[1])
    drawn_per_row = sprite.size[1] / height
    kept_sprite = replace(sprite, canvas=page, area=raster.Area(0, 0, page.width, page.height))
    entry = describe(kept_sprite, 0, 0, 0, edges=cover.WRAPPED_EDGES)
    plain = [round(run * drawn_per_row, 3) for run in stretched]
    # Each end is one colour, which the game paints without reading the page.
    *top, top_alpha = shade.row_colour(canvas, 0)
    *bottom, bottom_alpha = shade.row_colour(canvas, height - 1)
    ends = [*plain, PLAIN_ROWS_KEPT, top_alpha, bottom_alpha, *top, *bottom]
    return [page], {"": {**entry, "plain": ends}}


def bake_sheet(drawing):
    sprites = [paint_part(drawing, part) for part in drawing.parts()]
    sizes = [(sprite.area.width, sprite.area.height) for sprite in sprites]
    alone = [drawing.is_loose or sprite.part.alone for sprite in sprites]
    page_sizes, spots = atlas.pack(sizes, alone, drawing.is_together)
    pages = [raster.Canvas(*size) for size in page_sizes]
    entries = {}
    for sprite, spot in zip(sprites, spots):
        pages[spot.page].copy(sprite.canvas, sprite.area, spot.x, spot.y)
        entries[sprite.part.name] = describe(sprite, spot.page, spot.x, spot.y, ATLAS_MARGIN,
                                             cover.CLEAR_EDGES)
    return pages, entries


def bake(source, target):
    drawing = Drawing(source)
    if drawing.is_sheet:
        pages, entries = bake_sheet(drawing)
    elif drawing.tiles_across:
        pages, entries = bake_across(drawing)
    else:
        pages, entries = bake_whole(drawing)
    page_paths = [f"{target}.{number}.png" for number in range(len(pages))]
    for page, path in zip(pages, page_paths):
        page.save(path)
    index = {
        "sheet": drawing.is_sheet,
        "pages": [
            {"file": os.path.basename(path), "size": [page.width, page.height]}
            for page, path in zip(pages, page_paths)
        ],
        "sprites": entries,
    }
    index_path = target + ".sprites"
    with open(index_path, "w", encoding="utf-8") as file:
        json.dump(index, file)
    return [*page_paths, index_path]
