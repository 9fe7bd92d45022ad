"""Runs the real baker on small drawings."""

import json
import math
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[3] / "tools/bake/bake.py"
SHEET = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" data-sheet="">{}</svg>'
BOX = '<rect x="-10" y="-30" width="20" height="30"/>'
# How far around a texel filtering reads, as the baker looks.
REACH = 6


class PictureBaking(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source = folder / "content/things.svg"
        self.source.parent.mkdir()
        self.out = folder / "baked"

    def bake(self, parts=None):
        if parts is not None:
            self.source.write_text(SHEET.format(parts))
        command = [sys.executable, "-B", BAKE, self.source.parent, self.out]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def test_parts_are_trimmed_around_their_pivots(self):
        self.bake(f"""<style>.big rect {{stroke: red; stroke-width: 4}}</style>
            <rect width="100" height="100"/>
            <g id="box" transform="translate(50 60)" data-scale="2" data-variants="big">{BOX}</g>
            <g id="spare" transform="translate(-500 7)" display="none">{BOX}</g>""")
        sprites = json.loads((self.out / "things.sprites").read_text())["sprites"]
        facts = {name: (it["rect"][2:], it["size"], it["pivot"], it["place"])
                 for name, it in sprites.items()}
        self.assertEqual(facts, {
            "box": ([40, 60], [20, 30], [10, 30], [50, 60]),
            "box@big": ([48, 68], [24, 34], [12, 32], [50, 60]),
            "spare": ([20, 30], [20, 30], [10, 30], [-500, 7]),
        })

    def test_a_large_part_or_one_shown_apart_has_a_page_of_its_own(self):
        parts = f"""<g id="box">{BOX}</g><g id="tower"><rect width="200" height="900"/></g>
            <g id="crate">{BOX}</g><g id="coin" data-alone="">{BOX}</g>"""
        # Unless the parts always show together: then only the one shown apart is alone.
        for sheet, pages in (("", {"box": 0, "tower": 1, "crate": 0, "coin": 2}),
                             ("together", {"box": 0, "tower": 0, "crate": 0, "coin": 1})):
            with self.subTest(sheet=sheet):
                self.source.write_text(SHEET.replace('data-sheet=""', f'data-sheet="{sheet}"')
                                       .format(parts))
                self.bake()
                sprites = json.loads((self.out / "things.sprites").read_text())["sprites"]
                self.assertEqual({name: it["page"] for name, it in sprites.items()}, pages)

    def test_a_landscape_keeps_few_rows_of_its_plain_ends(self):
        hills = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -100 60 100" data-tile="across">
            <rect y="-70" width="60" height="10" fill="#f00"/>
            <rect y="-60" width="60" height="60" fill="#204080"/>
            </svg>"""
        self.source.write_text(hills)
        self.bake()
        baked = json.loads((self.out / "things.sprites").read_text())
        sprite = baked["sprites"][""]
        self.assertEqual((baked["pages"][0]["size"], sprite["size"], sprite["pivot"]),
                         ([60, 26], [60, 100], [0, 100]))
        # Clear at the top, and the colour of the ground at the bottom.
        self.assertEqual(sprite["plain"], [30, 60, 8, 0, 255, 0, 0, 0, 32, 64, 128])

    def test_a_picture_tells_which_pixels_to_blend_and_which_hide_what_lies_behind(self):
        cases = [
            # A clear top is left out, an opaque foot is solid, and the edges between are blended.
            ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><linearGradient id="g">'
             '<stop offset="0"/><stop offset="1" stop-color="#00f"/></linearGradient>'
             '<rect y="32" width="64" height="32" fill="url(#g)"/></svg>', "",
             [[0, 24, 64, 16, False], [0, 40, 64, 24, True]]),
            # A part of a sheet is drawn with a margin of its page, which is clear around it.
            (SHEET.format('<g id="box"><rect width="64" height="64"/></g>'), "box",
             [[-4, -4, 72, 16, False], [-4, 12, 16, 40, False], [12, 12, 40, 40, True],
              [52, 12, 16, 40, False], [-4, 52, 72, 16, False]]),
            # A large part of one colour is painted in it, without reading the page; a small one
            # (above) is not worth a draw call of its own.
            (SHEET.format('<g id="box"><rect width="112" height="112" fill="#3060c0"/></g>'), "box",
             [[-4, -4, 120, 16, False], [-4, 12, 16, 88, False],
              [12, 12, 88, 88, True, 48, 96, 192], [100, 12, 16, 88, False],
              [-4, 100, 120, 16, False]]),
            # Opaque all over, however small: one solid piece, which hides what lies behind it.
            ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><linearGradient id="g">'
             '<stop offset="0"/><stop offset="1" stop-color="#00f"/></linearGradient>'
             '<rect width="8" height="8" fill="url(#g)"/></svg>', "", [[0, 0, 8, 8, True]]),
            # Opaque all over, partly of one colour: every piece hides what lies behind it.
            ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 96"><linearGradient id="g">'
             '<stop offset="0"/><stop offset="1" stop-color="#00f"/></linearGradient>'
             '<rect width="112" height="96" fill="#3060c0"/>'
             '<rect x="112" width="48" height="96" fill="url(#g)"/></svg>', "",
             [[0, 0, 104, 96, True, 48, 96, 192], [104, 0, 56, 96, True]]),
            # Too small to have any solid cell: drawn whole.
            (SHEET.format('<g id="box"><rect width="6" height="6"/></g>'), "box", None),
        ]
        for drawing, name, expected in cases:
            with self.subTest(name=name, expected=expected):
                self.source.write_text(drawing)
                self.bake()
                sprite = json.loads((self.out / "things.sprites").read_text())["sprites"][name]
                self.assertEqual(sprite.get("cover"), expected)

    def test_a_picture_of_even_rows_is_told_by_its_colours(self):
        sky = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 100">
            <linearGradient id="sky" x2="0" y2="1">
              <stop offset=".2" stop-color="#6080f0"/><stop offset=".5" stop-color="#f0f0f0"/>
            </linearGradient>
            <rect width="4" height="100" fill="url(#sky)"/>{}</svg>"""
        self.source.write_text(sky.format(""))
        self.bake()
        shade = json.loads((self.out / "things.sprites").read_text())["sprites"][""]["shade"]
        offsets = [stop[0] for stop in shade]
        # Either side of each bend, as filtering blends the rows there.
        self.assertEqual(len(offsets), 6)
        self.assertEqual((offsets[0], offsets[-1]), (0, 1))
        self.assertEqual([round(offset, 1) for offset in offsets[1:-1]], [0.2, 0.2, 0.5, 0.5])
        self.assertEqual([shade[0][1:], shade[-1][1:]], [[96, 128, 240, 255], [240, 240, 240, 255]])
        self.source.write_text(sky.format('<rect x="1" y="20" width="1" height="1" fill="#fff"/>'))
        self.bake()
        self.assertNotIn("shade", json.loads((self.out / "things.sprites").read_text())["sprites"][""])

    def test_a_ring_is_covered_by_few_pieces_that_keep_every_inked_texel(self):
        middle, half_width = 80, 20
        self.bake(f'<g id="ring"><circle r="{middle}" fill="none" stroke="#000" '
                  f'stroke-width="{2 * half_width}"/></g>')
        ring = json.loads((self.out / "things.sprites").read_text())["sprites"]["ring"]
        centre = ring["pivot"]

        def from_middle(x, y):
            return abs(math.hypot(x + 0.5 - centre[0], y + 0.5 - centre[1]) - middle)

        side = 2 * (middle + half_width)
        inked = {(x, y) for y in range(-4, side + 4) for x in range(-4, side + 4)
                 if from_middle(x, y) < half_width + 1}
        for key, most in (("cover", 20), ("blended", 8)):
            pieces = ring[key]
            with self.subTest(key):
                self.assertLessEqual(len(pieces), most)
                owned = set()
                for left, top, width, height, solid, *_ in pieces:
                    texels = {(x, y) for y in range(top, top + height)
                              for x in range(left, left + width)}
                    self.assertFalse(owned & texels, "pieces overlap, and would blend twice")
                    owned |= texels
                    if solid:
                        # All that filtering reads around a solid piece is opaque.
                        self.assertEqual(key, "cover")
                        self.assertLess(max(from_middle(x, y)
                                            for y in range(top - REACH, top + height + REACH)
                                            for x in range(left - REACH, left + width + REACH)),
                                        half_width - 1)
                self.assertEqual(inked - owned, set())
        self.assertTrue(any(piece[4] for piece in ring["cover"]))

    def test_only_changes_are_baked_and_output_goes_with_its_source(self):
        page = self.out / "things.0.png"
        self.bake(f'<g id="box">{BOX}</g>')
        page.write_text("untouched")
        self.bake()
        self.assertEqual(page.read_text(), "untouched")
        self.bake(f'<g id="crate">{BOX}</g>')
        self.assertTrue(page.read_bytes().startswith(b"\x89PNG"))
        self.source.unlink()
        self.bake()
        self.assertFalse(page.exists())

    def test_a_borrowed_part_keeps_its_own_style_and_follows_its_file(self):
        lender = self.source.with_name("lender.svg")
        for stroke in (4, 8):
            lender.write_text(SHEET.format(f"""<style>.rim {{stroke: red; stroke-width: {stroke}}}</style>
                <g id="box" class="rim" transform="translate(50 60)">{BOX}</g>
                <g id="spare">{BOX}</g>"""))
            self.bake("""<style>.rim {stroke-width: 2 !important}</style>
                <g id="box"><use href="lender.svg#box" x="5"/></g>""")
            box = json.loads((self.out / "things.sprites").read_text())["sprites"]["box"]
            self.assertEqual(box["size"], [20 + stroke, 30 + stroke])
            self.assertEqual(box["pivot"], [5 + stroke / 2, 30 + stroke / 2])

    def test_a_fault_names_its_file_every_time(self):
        for parts in ["<g", '<g id="a" transform="scale(2)"/>', '<g id="a"/><g id="a"/>',
                      '<g id="a"><text>A</text></g>', '<g id="a"><use href="#b"/></g>',
                      '<g id="a"><use href="gone.svg"/></g>', '<g id="a"><use href="things.svg"/></g>']:
            for result in (self.bake(parts), self.bake()):
                self.assertEqual(result.returncode, 1, parts)
                self.assertIn("things.svg: error", result.stderr)


if __name__ == "__main__":
    unittest.main()
