"""Fuzz harness for the public Python API (atheris): random figures built by random calls, with
the invariants every caller relies on checked after each call:

- only the documented exception classes are raised (exactly those classes);
- a refused call leaves the figure's output unchanged;
- the SVG parses as XML, the PNG decodes at the size the figure and the dpi give, and the PDF
  with editable text is written whole.

Run it with `python3 fuzz/python_api.py -max_total_time=60 fuzz/corpus/python_api`; see
fuzz/README.md for a long run.
"""

import math
import struct
import sys
import xml.etree.ElementTree as ElementTree
import zlib

import atheris

with atheris.instrument_imports():
    import numpy as np

    import lodra
    from lodra import DataError, StyleError, UsageError

DOCUMENTED = (DataError, StyleError, UsageError, TypeError, ValueError)
TEXTS = ["", "a", "Revenue", "\ud800", "x" * 300, "日本語", "e\u0301", "<&>\"'", "\x00\x01\r\n"]
FLOATS = [0.0, 1.0, -1.0, 0.5, 1e-300, 1e300, math.inf, -math.inf, math.nan, 2.0 ** 53, -0.0]
COLORS = ["teal", "tomato", "#1f77b4", "#12345678", "nope", lodra.Color.AUTO, 3, None]
NAMED = ["dashed", "solid", "top_right", "best", "circle", "pre", "none", "bogus"]


class Values:
    """Argument values of every shape the API takes, drawn from the fuzzer's bytes."""

    def __init__(self, data):
        self.data = data

    def pick(self, choices):
        return choices[self.data.ConsumeIntInRange(0, len(choices) - 1)]

    def int(self):
        if self.data.ConsumeBool():
            return self.data.ConsumeIntInRange(-2, 5)
        return self.data.ConsumeInt(8)

    def float(self):
        return self.pick(FLOATS) if self.data.ConsumeBool() else self.data.ConsumeRegularFloat()

    def text(self):
        return self.pick(TEXTS) if self.data.ConsumeBool() else self.data.ConsumeUnicode(12)

    def numbers(self):
        values = [self.float() for _ in range(self.data.ConsumeIntInRange(0, 40))]
        kind = self.data.ConsumeIntInRange(0, 3)
        if kind == 0:
            return values
        if kind == 1:
            return tuple(values)
        return np.array(values, dtype=np.float64 if kind == 2 else np.float32)

    def names(self):
        return [self.text() for _ in range(self.data.ConsumeIntInRange(0, 6))]

    def x(self):
        return self.names() if self.data.ConsumeBool() else self.numbers()

    def color(self):
        return self.pick(COLORS)

    def named(self):
        return self.pick(NAMED)

    def size(self):
        return self.pick([lodra.Size.AUTO, 3, 0.5, -1, math.nan, "big"])

    def tick_format(self):
        made = self.pick([lodra.TickFormat.fixed, lodra.TickFormat.percent])
        try:
            return made(self.int()).affix(prefix=self.text(), suffix=self.text())
        except DOCUMENTED:
            return lodra.TickFormat.AUTO

    def series(self):
        return {self.text(): self.numbers() for _ in range(self.data.ConsumeIntInRange(0, 3))}

    def groups(self):
        return [self.numbers() for _ in range(self.data.ConsumeIntInRange(0, 4))]

    def scale(self):
        return self.pick([lodra.Scale.linear(), lodra.Scale.category(), lodra.Scale.log(),
                          "linear", "category", "log", "bogus"])


def mark_calls(v):
    """One random call on an Axes, as (name, positional arguments, keyword arguments)."""
    line_style = lambda: {"label": v.text(), "color": v.color(), "dash": v.named(),
                          "width": v.size()}
    point_style = lambda: {"label": v.text(), "color": v.color(), "marker": v.named(),
                           "size": v.size()}
    filled = lambda: {"label": v.text(), "color": v.color()}
    table = {
        "title": lambda: ((v.text(),), {}), "subtitle": lambda: ((v.text(),), {}),
        "xlabel": lambda: ((v.text(),), {}), "ylabel": lambda: ((v.text(),), {}),
        "xlim": lambda: ((v.float(), v.float()), {}), "ylim": lambda: ((v.float(), v.float()), {}),
        "xticks": lambda: ((v.numbers(),), {}),
        "yticks_labeled": lambda: ((v.numbers(), v.names()), {}),
        "xtick_format": lambda: ((v.tick_format(),), {}),
        "ytick_format": lambda: ((v.tick_format(),), {}),
        "legend": lambda: ((v.named(),), {}),
        "line": lambda: ((v.x(), v.numbers()), line_style()),
        "area": lambda: ((v.x(), v.numbers()), line_style()),
        "step": lambda: ((v.x(), v.numbers()), line_style()),
        "scatter": lambda: ((v.x(), v.numbers()), point_style()),
        "stem": lambda: ((v.x(), v.numbers()), point_style()),
        "bubbles": lambda: ((v.numbers(), v.numbers(), v.numbers()), filled()),
        "band": lambda: ((v.numbers(), v.numbers(), v.numbers()), filled()),
        "y_error_bars": lambda: ((v.x(), v.numbers(), v.numbers()), filled()),
        "stacked_area": lambda: ((v.numbers(), v.series()), {}),
        "bar": lambda: ((v.names(), v.numbers()), filled()),
        "grouped_bar": lambda: ((v.names(), v.series()), {}),
        "stacked_bar": lambda: ((v.names(), v.series()), {}),
        "hist": lambda: ((v.numbers(),), {"bins": v.int(), **filled()}),
        "box": lambda: ((v.names(), v.groups()), filled()),
        "violin": lambda: ((v.names(), v.groups()), filled()),
        "hline": lambda: ((v.float(),), line_style()),
        "vline": lambda: ((v.pick([v.float(), v.text()]),), line_style()),
        "hspan": lambda: ((v.float(), v.float()), filled()),
        "vspan": lambda: ((v.float(), v.float()), filled()),
        "annotate": lambda: ((v.text(), v.pick([v.float(), v.text()]), v.float()),
                             {"dx": v.float(), "dy": v.float(),
                              "align": v.pick(["center", "top_left", "right", v.named()]),
                              "arrow": v.pick([True, False]), "backdrop": v.pick([True, False])}),
    }
    name = v.pick(sorted(table))
    args, kwargs = table[name]()
    return name, args, kwargs


def output(fig):
    """What the figure draws now: its SVG, or the refusal it renders to."""
    try:
        return fig.to_svg()
    except (DataError, StyleError, UsageError) as error:
        return (type(error), str(error))


def png_size(data):
    """The width and height of a PNG, after checking every chunk and inflating its pixels."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
    at, pixels = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (checksum,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        assert zlib.crc32(kind + body) == checksum
        if kind == b"IDAT":
            pixels += body
        at += 12 + length
    assert len(zlib.decompress(pixels)) == height * (1 + (channels * depth * width + 7) // 8)
    return width, height


def pixels(inches, dpi):
    points = float(np.float32(inches * 72))
    return max(math.floor(dpi * (points / 72) + 0.5), 1)


def check_renders(fig, size):
    svg = output(fig)
    if isinstance(svg, str):
        ElementTree.fromstring(svg)
    dpi = 20
    try:
        png = fig.to_png(dpi)
    except (DataError, StyleError, UsageError):
        return
    assert png_size(png) == (pixels(size[0], dpi), pixels(size[1], dpi))
    pdf = fig.to_pdf("editable")  # any text set in embedded fonts, never a refusal of its own
    assert pdf.startswith(b"%PDF-") and pdf.endswith(b"%%EOF\n")


def call_checked(fig, target, name, args, kwargs):
    before = output(fig)
    try:
        getattr(target, name)(*args, **kwargs)
    except Exception as error:
        if type(error) not in DOCUMENTED:  # exactly these classes: no stray subclass
            raise
        assert output(fig) == before, f"{name}{args!r} {kwargs!r} raised {error!r}, changed it"


def TestOneInput(data):
    data = atheris.FuzzedDataProvider(data)
    v = Values(data)
    rows, cols = data.ConsumeIntInRange(1, 3), data.ConsumeIntInRange(1, 3)
    size = (data.ConsumeIntInRange(1, 12) / 2, data.ConsumeIntInRange(1, 12) / 2)
    fig = lodra.Figure(*size, rows=rows, cols=cols, share_x=v.pick(["none", "row", "col", "all"]),
                       share_y=v.pick(["none", "row", "col", "all"]))
    axes = []
    for _ in range(data.ConsumeIntInRange(1, 8)):
        if not axes or data.ConsumeIntInRange(0, 5) == 0:
            try:
                axes.append(fig.add_axes(v.int(), v.int(), x=v.scale(), y=v.scale()))
            except Exception as error:
                if type(error) not in DOCUMENTED:
                    raise
            continue
        if data.ConsumeIntInRange(0, 9) == 0:
            call_checked(fig, fig, v.pick(["title", "subtitle"]), (v.text(),), {})
            continue
        call_checked(fig, v.pick(axes), *mark_calls(v))
    check_renders(fig, size)


if __name__ == "__main__":
    atheris.Setup(sys.argv, TestOneInput)
    atheris.Fuzz()
