"""Paints SVG documents with librsvg and cairo, called in-process: a sheet has hundreds of parts."""

import ctypes
import sys
from collections import namedtuple
from contextlib import contextmanager
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_uint32, c_void_p

Area = namedtuple("Area", "x y width height")

LARGEST_SIDE = 4096
PIXEL_BYTES = 4
ALPHA_BYTE = 3 if sys.byteorder == "little" else 0
FORMAT_ARGB32 = 0


class Rectangle(ctypes.Structure):
    _fields_ = [(name, c_double) for name in Area._fields]


class Error(ctypes.Structure):
    _fields_ = [("domain", c_uint32), ("code", c_int), ("message", c_char_p)]


def bind(library, name, result, *arguments):
    return ctypes.CFUNCTYPE(result, *arguments)((name, ctypes.CDLL(library)))


RSVG = "librsvg-2.so.2"
CAIRO = "libcairo.so.2"
open_document = bind(RSVG, "rsvg_handle_new_from_data", c_void_p, c_char_p, c_size_t, c_void_p)
render_document = bind(RSVG, "rsvg_handle_render_document", c_int, *[c_void_p] * 4)
get_geometry = bind(RSVG, "rsvg_handle_get_geometry_for_layer", c_int, *[c_void_p] * 6)
close_document = bind("libgobject-2.0.so.0", "g_object_unref", None, c_void_p)
create_surface = bind(CAIRO, "cairo_image_surface_create_for_data", c_void_p, c_void_p, *[c_int] * 4)
destroy_surface = bind(CAIRO, "cairo_surface_destroy", None, c_void_p)
write_png = bind(CAIRO, "cairo_surface_write_to_png", c_int, c_void_p, c_char_p)
create_context = bind(CAIRO, "cairo_create", c_void_p, c_void_p)
destroy_context = bind(CAIRO, "cairo_destroy", None, c_void_p)


def checked(function, *arguments):
    error = POINTER(Error)()
    result = function(*arguments, byref(error))
    if not result:
        raise ValueError(error.contents.message.decode() if error else "cannot be painted")
    return result


@contextmanager
def owned(handle, release):
    try:
        yield handle
    finally:
        release(handle)


def opened(document):
    return owned(checked(open_document, document, len(document)), close_document)


class Canvas:
    """Pixels in cairo's layout, transparent at first."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._stride = width * PIXEL_BYTES
        self._pixels = bytearray(self._stride * height)

    def surface(self):
        memory = (ctypes.c_char * len(self._pixels)).from_buffer(self._pixels)
        handle = create_surface(memory, FORMAT_ARGB32, self.width, self.height, self._stride)
        return owned(handle, destroy_surface)

    def painted_area(self):
        """The smallest area that holds every visible pixel, or None."""
        alpha = bytes(self._pixels[ALPHA_BYTE::PIXEL_BYTES])
        rows = [alpha[y * self.width:(y + 1) * self.width] for y in range(self.height)]
        ends = [len(row.rstrip(b"\0")) for row in rows]
        painted = [y for y, end in enumerate(ends) if end]
        if not painted:
            return None
        left = self.width - max(len(rows[y].lstrip(b"\0")) for y in painted)
        return Area(left, painted[0], max(ends) - left, painted[-1] + 1 - painted[0])

    def row(self, y):
        return bytes(self._pixels[self._offset(0, y):self._offset(0, y + 1)])

    def copy(self, source, area, x, y):
        length = area.width * PIXEL_BYTES
        for row in range(area.height):
            read = source._offset(area.x, area.y + row)
            write = self._offset(x, y + row)
            self._pixels[write:write + length] = source._pixels[read:read + length]

    def save(self, path):
        with self.surface() as surface:
            if write_png(surface, path.encode()) != 0:
                raise OSError(f"cannot write {path}")

    def _offset(self, x, y):
        return y * self._stride + x * PIXEL_BYTES


def measure(document, width, height):
    """The outline of what the document paints when it is shown at this size."""
    ink = Rectangle()
    with opened(document) as handle:
        checked(get_geometry, handle, None, byref(Rectangle(0, 0, width, height)), byref(ink), None)
    return Area(ink.x, ink.y, ink.width, ink.height)


def paint(document, width, height):
    if max(width, height) > LARGEST_SIDE:
        raise ValueError(f"{width}x{height} pixels is over {LARGEST_SIDE}: lower its data-scale")
    canvas = Canvas(width, height)
    with opened(document) as handle, canvas.surface() as surface:
        with owned(create_context(surface), destroy_context) as context:
            checked(render_document, handle, context, byref(Rectangle(0, 0, width, height)))
    return canvas
