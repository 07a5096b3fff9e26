"""Every figure of the golden corpus renders exactly as recorded, and the same figure renders to
the same bytes every time."""

import functools
import struct
import zlib

import pytest

import golden_corpus as corpus

HOW_TO_UPDATE = (
    "If the change is intended, rewrite the records and look at the files with\n"
    f"    {corpus.UPDATE_COMMAND}\n"
    "run where `lodra` is importable (the installed package, or PYTHONPATH set as for pytest),\n"
    "and commit the records with the reason in the message.")


@functools.cache
def rendered(name):
    fig = corpus.FIGURES[name]()
    return corpus.render_svgs(fig), corpus.render_pngs(fig)


def mismatches(actual, recorded):
    return [f"{output}: recorded {recorded.get(output)}, rendered {digest}"
            for output, digest in actual.items() if recorded.get(output) != digest]


def check(name, actual, records):
    recorded = (records or {}).get(name)
    assert recorded is not None, f"{name} has no record.\n{HOW_TO_UPDATE}"
    wrong = mismatches(actual, recorded)
    assert not wrong, f"{name} renders differently:\n" + "\n".join(wrong) + "\n" + HOW_TO_UPDATE


@pytest.fixture(scope="module")
def png_records():
    version = corpus.cairo_version()
    if version is None:
        pytest.skip("PNG records are kept per cairo version, and the version loaded here "
                    "cannot be found")
    records = corpus.read_records(corpus.png_records_path(version))
    if records is None:
        pytest.skip(f"no PNG records for cairo {version}; make them on such a machine with "
                    f"{corpus.UPDATE_COMMAND}")
    return records


@pytest.mark.parametrize("name", corpus.FIGURES)
def test_svg_matches_the_record(name):
    check(name, corpus.svg_hashes(rendered(name)[0]), corpus.read_records(corpus.SVG_RECORDS))


@pytest.mark.parametrize("name", corpus.FIGURES)
def test_png_image_matches_the_record(name, png_records):
    check(name, corpus.png_hashes(rendered(name)[1]), png_records)


def test_records_name_exactly_the_corpus():
    assert sorted(corpus.read_records(corpus.SVG_RECORDS)) == sorted(corpus.FIGURES)


@pytest.mark.parametrize("name", corpus.FIGURES)
def test_the_same_figure_renders_the_same_bytes(name):
    # A second build and a clone of it must give byte-identical files, PNG compression included.
    fig = corpus.FIGURES[name]()
    svgs, pngs = rendered(name)
    for again in (fig, fig.clone()):
        assert corpus.render_svgs(again) == svgs
        assert corpus.render_pngs(again) == pngs


def test_png_image_ignores_compression_but_not_pixels():
    png = rendered("lines")[1]["png-40dpi"]
    image = corpus.png_image(png)
    recompressed = replace_image_data(png, zlib_level=1)
    assert recompressed != png and corpus.png_image(recompressed) == image
    changed = bytearray(image)
    changed[-1] ^= 1
    assert corpus.png_image(replace_image_data(png, raw=bytes(changed)[13:])) != image


def replace_image_data(png, zlib_level=9, raw=None):
    """The PNG `png` with its image data recompressed at `zlib_level` (or replaced by `raw`
    scanlines) and split into two chunks, as a compressor working in bands might write it."""
    header_end = 8 + 12 + 13
    scanlines = raw if raw is not None else corpus.png_image(png)[13:]
    data = zlib.compress(scanlines, zlib_level)
    half = len(data) // 2

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body)))

    return (png[:header_end] + chunk(b"IDAT", data[:half]) + chunk(b"IDAT", data[half:])
            + chunk(b"IEND", b""))
