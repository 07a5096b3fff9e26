"""The golden corpus: a fixed set of figures whose rendered outputs are recorded as hashes.

The figures cover every mark kind, every legend style, grids with shared axes, log and category
axes, the three themes and a customised one, both SVG text modes and PNG at two resolutions. Their
data comes from plain arithmetic and the C library's sine, never from a random stream or a
vectorised maths routine whose last bits may differ between library versions.

SVG records hash the document's bytes. PNG records hash the decoded image (the header and the
inflated scanlines, filter bytes included) so that the compressor may change while the pixels and
filters may not. Rasterisation depends on the cairo release, so PNG records are kept per cairo
version and only checked where a record for the running version exists.

Run this file to rewrite the records after an intended change of output (with `lodra` importable,
for example through `PYTHONPATH`), and give `--out FOLDER` to also write every rendered file there
for a person to look at:

    python3 python/tests/golden_corpus.py --update --out build/golden
"""

import argparse
import ctypes
import hashlib
import json
import math
import pathlib
import struct
import zlib

import numpy as np

import lodra._lodra as native

RECORDS = pathlib.Path(__file__).with_name("golden")
SVG_RECORDS = RECORDS / "svg.json"
UPDATE_COMMAND = "python3 python/tests/golden_corpus.py --update --out build/golden"

AUTO_COLOR = (0, 0, 1.0)
AUTO_SIZE = (0, 0.0)
LINEAR, LOG, CATEGORY = (0, 10.0), (1, 10.0), (2, 10.0)
LOG2 = (1, 2.0)
SHARE_NONE, SHARE_ROW, SHARE_COL, SHARE_ALL = range(4)
MERGED, PER_PANEL = range(2)
HEADER, DIRECT, CHIPS, NO_LEGEND = range(4)
TOP_LEFT, TOP_RIGHT, RIGHT, BOTTOM, BEST = range(5)
SOLID, DASHED, DOTTED = range(3)
CIRCLE, SQUARE, TRIANGLE, DIAMOND, CROSS = range(5)
POST, PRE, MID = range(3)
OUTLINES, EDITABLE = range(2)

SVG_OUTPUTS = {"svg-outlines": OUTLINES, "svg-editable": EDITABLE}
PNG_OUTPUTS = {"png-40dpi": 40, "png-110dpi": 110}


def palette(index, alpha=1.0):
    return (1, index, alpha)


def rgba(code, alpha=1.0):
    return (2, code, alpha)


def points(value):
    return (1, value)


def times(factor):
    return (2, factor)


# --- data -----------------------------------------------------------------------------------


def floats(values):
    return np.array(list(values), dtype=np.float64)


def uniform(seed, count):
    """`count` values in [0, 1) from a 32-bit linear congruential generator."""
    state, values = seed, []
    for _ in range(count):
        state = (1664525 * state + 1013904223) % 2**32
        values.append(state / 2**32)
    return values


def samples(seed, count, centre, spread):
    """Bell-shaped samples: sums of four uniform values, centred on `centre`."""
    u = uniform(seed, 4 * count)
    return floats(centre + spread * (sum(u[4 * i:4 * i + 4]) - 2.0) for i in range(count))


def wave(count, step, phase=0.0, amplitude=1.0, offset=0.0):
    return floats(offset + amplitude * math.sin(i * step + phase) for i in range(count))


def steps(count, start=0.0):
    return floats(start + i for i in range(count))


# --- figures --------------------------------------------------------------------------------


def new_figure(theme, rows=1, cols=1, share_x=SHARE_NONE, share_y=SHARE_NONE, legend=MERGED,
               width=None, height=None):
    return native.Figure(width, height, theme, rows, cols, share_x, share_y, legend)


def place(fig, row, col, x=LINEAR, y=LINEAR, row_span=1, col_span=1):
    fig.add_axes(1, row, 1, col, row_span, col_span, *x, *y)


def two_linear_panels(theme):
    fig = new_figure(theme, 1, 2, width=8.0, height=3.5)
    place(fig, 0, 0)
    place(fig, 0, 1)
    return fig


def lines():
    """Lines with every dash and a gap, an area and the three step positions; header legend."""
    fig = new_figure(native.Theme.pigment(), width=6.0, height=4.0)
    place(fig, 0, 0)
    x = steps(24)
    gappy = wave(24, 0.35, offset=3.0)
    gappy[9] = math.nan
    fig.title(0, 0, "Lines, areas and steps")
    fig.subtitle(0, 0, "one of each dash, with a gap")
    fig.xlabel(0, 0, "hour")
    fig.ylabel(0, 0, "level")
    fig.area(0, 0, x, wave(24, 0.2, 0.5, 0.5, 1.2), "area", AUTO_COLOR, DOTTED, times(1.5))
    fig.line(0, 0, x, gappy, "solid", AUTO_COLOR, SOLID, AUTO_SIZE)
    fig.line(0, 0, x, wave(24, 0.35, 1.0, offset=3.5), "dashed", palette(3), DASHED,
             points(2.5))
    fig.step(0, 0, x, wave(24, 0.5, 0.0, 0.4, 5.0), POST, "post", AUTO_COLOR, SOLID, AUTO_SIZE)
    fig.step(0, 0, x, wave(24, 0.5, 2.0, 0.4, 6.0), PRE, "pre", AUTO_COLOR, DASHED, AUTO_SIZE)
    fig.step(0, 0, x, wave(24, 0.5, 4.0, 0.4, 7.0), MID, "mid", rgba(0x2A9D8FFF, 0.6), DOTTED,
             AUTO_SIZE)
    fig.legend(0, 0, HEADER)
    return fig


def markers():
    """Scatter with every marker, stems and bubbles; chip legends, one at a fixed position."""
    fig = two_linear_panels(native.Theme.graphite())
    for marker in (CIRCLE, SQUARE, TRIANGLE, DIAMOND, CROSS):
        fig.scatter(0, 0, floats(uniform(marker + 1, 12)), floats(uniform(marker + 11, 12)),
                    f"marker {marker}", AUTO_COLOR, marker, points(5.0) if marker else AUTO_SIZE)
    fig.legend_at(0, 0, CHIPS, RIGHT)
    fig.stem(0, 1, steps(10), wave(10, 0.7, amplitude=2.0), "stems", AUTO_COLOR, DIAMOND,
             AUTO_SIZE)
    fig.bubbles(0, 1, steps(8, 0.5), wave(8, 0.9, 1.0, 1.5), floats([1, 4, 9, 16, 25, 0, 50, 3]),
                "bubbles", palette(2, 0.7), CIRCLE)
    fig.legend(0, 1, CHIPS)
    return fig


def bars():
    """Plain, grouped and stacked bars (negative values too) in a row sharing y; merged legend."""
    fig = new_figure(native.Theme.midnight(), 1, 3, share_y=SHARE_ROW, width=9.0, height=3.5)
    names = ["North", "South", "East", "West"]
    for col in range(3):
        place(fig, 0, col, x=CATEGORY)
    fig.figure_title("Bars")
    fig.figure_subtitle("plain, grouped and stacked, sharing y")
    fig.bar(0, 0, names, floats([4, 7, 3, 5]), "total", AUTO_COLOR)
    fig.grouped_bar(0, 1, names, [(f"Q{q}", floats(uniform(q, 4)) * 8, AUTO_COLOR)
                                  for q in (1, 2, 3)])
    fig.stacked_bar(0, 2, names, [("gain", floats([3, 2, 4, 1]), AUTO_COLOR),
                                  ("loss", floats([-1, -2, 0, -0.5]), palette(5)),
                                  ("more", floats([1, 1, 1, 2]), rgba(0xE9C46AFF))])
    return fig


def distributions():
    """Box plots and violins, single and grouped, in a 2 × 2 grid sharing x by column."""
    fig = new_figure(native.Theme.pigment(), 2, 2, share_x=SHARE_COL, legend=PER_PANEL,
                     width=7.0, height=5.5)
    names = ["a", "b", "c"]
    for row in range(2):
        for col in range(2):
            place(fig, row, col, x=CATEGORY)
    groups = [samples(10 + i, 40, 2.0 + i, 1.5) for i in range(3)]
    fig.box_plot(0, 0, names, groups, "box", AUTO_COLOR)
    fig.violin(1, 0, names, groups, "violin", palette(1))
    distributions = [(f"d{k}", [samples(20 + 3 * k + i, 30, 1.0 + k + i, 1.0) for i in range(3)],
                      AUTO_COLOR) for k in range(2)]
    fig.grouped_box_plot(0, 1, names, distributions)
    fig.grouped_violin(1, 1, names, distributions)
    fig.legend(1, 1, NO_LEGEND)
    return fig


def intervals():
    """Bands, error bars along both axes, reference lines and spans; direct labels."""
    fig = two_linear_panels(native.Theme.graphite())
    x = steps(12)
    centre = wave(12, 0.5, offset=2.0)
    fig.band(0, 0, x, centre - 0.5, centre + 0.5, "range", AUTO_COLOR)
    fig.line(0, 0, x, centre, "centre", AUTO_COLOR, SOLID, AUTO_SIZE)
    fig.y_error_bars(0, 0, x, centre - 0.3, centre + 0.4, "spread", AUTO_COLOR, AUTO_SIZE, True)
    fig.hline(0, 0, 2.0, "mean", palette(4), DASHED, AUTO_SIZE)
    fig.vspan(0, 0, 3.0, 5.0, "window", AUTO_COLOR)
    fig.legend(0, 0, DIRECT)
    y = steps(6)
    fig.x_error_bars(0, 1, y, y - 0.5, y + 1.0, "x error", AUTO_COLOR, points(1.5), False)
    fig.vline(0, 1, 2.5, "limit", AUTO_COLOR, DOTTED, points(2.0))
    fig.hspan(0, 1, 1.0, 2.5, "band", rgba(0x264653FF, 0.3))
    fig.legend_at(0, 1, HEADER, BOTTOM)
    return fig


def scales():
    """Log axes (two bases), limits, explicit and labelled ticks, tick formats and a category
    axis with a category reference line; chip legend placed where it covers the least data."""
    fig = new_figure(native.Theme.midnight(), 1, 3, width=9.0, height=3.5)
    place(fig, 0, 0, y=LOG)
    place(fig, 0, 1, x=LOG2, y=LOG2)
    place(fig, 0, 2, x=CATEGORY)
    x = steps(20, 1.0)
    fig.line(0, 0, x, floats(10 ** (v / 4) for v in range(20)), "growth", AUTO_COLOR, SOLID,
             AUTO_SIZE)
    fig.ylim(0, 0, 0.5, 1e5)
    fig.ytick_format(0, 0, (1, 0, "", ""))
    fig.xticks(0, 0, floats([1, 5, 10, 15, 20]))
    fig.scatter(0, 1, floats(2 ** (v / 3) for v in range(24)),
                floats(2 ** (v / 5) for v in range(24)), "powers", AUTO_COLOR, CIRCLE,
                AUTO_SIZE)
    fig.yticks_labeled(0, 1, floats([1, 4, 16]), ["one", "four", "sixteen"])
    fig.xtick_format(0, 1, (2, 1, "", " %"))
    names = ["mon", "tue", "wed", "thu", "fri"]
    fig.line(0, 2, names, floats([3, 5, 2, 6, 4]), "visits", AUTO_COLOR, SOLID, AUTO_SIZE)
    fig.vline(0, 2, "wed", "midweek", AUTO_COLOR, DASHED, AUTO_SIZE)
    fig.ytick_format(0, 2, (3, 0, "$", ""))
    fig.legend_at(0, 2, CHIPS, BEST)
    return fig


def custom_theme():
    theme = native.Theme.graphite()
    for setter, value in [
        ("with_palette", [rgba(0xD64933FF), rgba(0x3366B8FF), rgba(0x2A9D8FFF)]),
        ("with_background", rgba(0xFBF8F1FF)), ("with_text_color", rgba(0x222222FF)),
        ("with_muted_color", rgba(0x777777FF)), ("with_grid_color", rgba(0xDDDDDDFF)),
        ("with_baseline_color", rgba(0x444444FF)), ("with_grid_lines", 2),
        ("with_grid_dash", DASHED), ("with_title_font", 4), ("with_title_align", 1),
        ("with_body_font", 1), ("with_legend_style", HEADER), ("with_legend_position", 1),
        ("with_fill_style", 1), ("with_font_scale", 1.1), ("with_line_width", 2.0),
        ("with_marker_size", 7.0), ("with_marker_alpha", 0.8), ("with_baseline_width", 1.5),
        ("with_bar_corner_radius", 3.0), ("with_hist_gap", 1.0),
    ]:
        theme = getattr(theme, setter)(value)
    return theme


def histograms():
    """Histograms and stacked areas under a customised theme; a spanning axes in a grid that
    shares everything, with a merged legend in the figure header."""
    fig = new_figure(custom_theme(), 2, 2, share_x=SHARE_ALL, share_y=SHARE_ALL, width=7.0,
                     height=5.0)
    place(fig, 0, 0)
    place(fig, 0, 1)
    place(fig, 1, 0, col_span=2)
    fig.figure_title("Histograms and stacked areas")
    fig.hist(0, 0, samples(3, 300, 5.0, 2.0), 16, "first", AUTO_COLOR)
    fig.hist(0, 1, samples(4, 300, 6.0, 1.5), 12, "second", AUTO_COLOR)
    x = steps(11)
    fig.stacked_area(1, 0, x, [("base", wave(11, 0.4, 0, 0.5, 1.0), AUTO_COLOR),
                               ("top", wave(11, 0.6, 1, 0.5, 1.5), AUTO_COLOR)])
    fig.xlim(1, 0, 0.0, 10.0)
    return fig


FIGURES = {build.__name__: build for build in
           (lines, markers, bars, distributions, intervals, scales, histograms)}


# --- records --------------------------------------------------------------------------------


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def png_image(png):
    """The decoded image of a PNG file: its header chunk and its inflated image data. Chunks
    other than the header and the image data are left out, so are the compressed bytes."""
    position, header, compressed = 8, b"", []
    while position < len(png):
        (length,) = struct.unpack(">I", png[position:position + 4])
        kind = png[position + 4:position + 8]
        body = png[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            compressed.append(body)
        position += 12 + length
    return header + zlib.decompress(b"".join(compressed))


def render_svgs(fig):
    return {name: fig.to_svg(mode).encode() for name, mode in SVG_OUTPUTS.items()}


def render_pngs(fig):
    return {name: fig.to_png(dpi) for name, dpi in PNG_OUTPUTS.items()}


def svg_hashes(rendered):
    return {name: sha256(document) for name, document in rendered.items()}


def png_hashes(rendered):
    return {name: sha256(png_image(png)) for name, png in rendered.items()}


def cairo_version():
    """The version of the cairo library that this process has loaded for the native module,
    or None when it cannot be found (a platform without /proc, or cairo linked statically)."""
    try:
        maps = pathlib.Path("/proc/self/maps").read_text().splitlines()
    except OSError:
        return None
    paths = {line.split(maxsplit=5)[-1] for line in maps if "/libcairo" in line}
    for path in sorted(paths):
        try:
            version = ctypes.CDLL(path).cairo_version_string
        except (OSError, AttributeError):
            continue
        version.restype = ctypes.c_char_p
        return version().decode()
    return None


def png_records_path(version):
    return RECORDS / f"png-cairo-{version}.json"


def read_records(path):
    return json.loads(path.read_text()) if path.exists() else None


def write_records(path, records):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(records, indent=1, sort_keys=True) + "\n")


def write_files(out, name, svgs, pngs):
    out.mkdir(parents=True, exist_ok=True)
    for outputs, suffix in ((svgs, "svg"), (pngs, "png")):
        for output, data in outputs.items():
            (out / f"{name}-{output}.{suffix}").write_bytes(data)


def write_records_of_all(svg_records, png_records):
    write_records(SVG_RECORDS, svg_records)
    version = cairo_version()
    if version is None:
        print("cairo's version is unknown here: the PNG records are left as they are")
    else:
        write_records(png_records_path(version), png_records)
    print(f"records rewritten in {RECORDS}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--update", action="store_true",
                        help="rewrite the SVG records and the PNG records of this cairo version")
    parser.add_argument("--out", type=pathlib.Path, help="write the rendered files here")
    arguments = parser.parse_args()
    if not arguments.update and arguments.out is None:
        parser.error("give --update, --out FOLDER or both")
    svg_records, png_records = {}, {}
    for name, build in FIGURES.items():
        fig = build()
        svgs, pngs = render_svgs(fig), render_pngs(fig)
        svg_records[name], png_records[name] = svg_hashes(svgs), png_hashes(pngs)
        if arguments.out is not None:
            write_files(arguments.out, name, svgs, pngs)
    if arguments.update:
        write_records_of_all(svg_records, png_records)
    if arguments.out is not None:
        print(f"files written to {arguments.out}")


if __name__ == "__main__":
    main()
