"""Finds the pictures whose every row is one colour, such as a sky. The game paints such a picture
from a few colours at their heights, which costs far less than reading a texture for every pixel.

`shade` is a list of `[offset, red, green, blue, alpha]`, offset 0 at the top and 1 at the bottom,
the colour straight rather than premultiplied. Between two of them the colour changes evenly, and
nowhere does it differ from the picture's by more than `TOLERANCE`.
"""

from . import raster

TOLERANCE = 1


def row_colour(canvas, y):
    """The straight colour of a row whose pixels are all alike, or None."""
    row = canvas.row(y)
    pixel = row[:raster.PIXEL_BYTES]
    if row != pixel * canvas.width:
        return None
    blue, green, red, alpha = pixel
    if alpha == 0:
        return (0, 0, 0, 0)
    return tuple(round(channel * 255 / alpha) for channel in (red, green, blue)) + (alpha,)


def fits(points, first, last):
    """Whether every point between the two lies on the line between them, give or take."""
    (start, start_colour), (end, end_colour) = points[first], points[last]
    for offset, colour in points[first + 1:last]:
        share = (offset - start) / (end - start)
        for low, high, channel in zip(start_colour, end_colour, colour):
            if abs(low + (high - low) * share - channel) > TOLERANCE:
                return False
    return True


def shade(canvas):
    """The stops of a picture of even rows, or None. Filtering holds the first and last rows' colours
    to the picture's edges, and blends those between their middles."""
    colours = [row_colour(canvas, y) for y in range(canvas.height)]
    if None in colours:
        return None
    points = [(0.0, colours[0])]
    points += [((y + 0.5) / canvas.height, colour) for y, colour in enumerate(colours)]
    points.append((1.0, colours[-1]))
    stops = [0]
    while stops[-1] < len(points) - 1:
        first = stops[-1]
        last = first + 1
        while last + 1 < len(points) and fits(points, first, last + 1):
            last += 1
        stops.append(last)
    return [[round(points[index][0], 5), *points[index][1]] for index in stops]
