"""Rendering on a machine where fontconfig finds no fonts, or no configuration at all: the built-in
faces still draw, and characters they lack draw their missing-glyph outline."""

import json
import os
import shutil
import subprocess
import sys

import pytest

ALEF = "\u05d0"  # in common installed fonts, not in the built-in faces
NO_FONT_HAS = "\U000f0000"  # private use

RENDER = """
import json, sys
import lodra._lodra as native

def svg(title):
    figure = native.Figure(None, None, native.Theme.pigment(), 1, 1, 0, 0, 0)
    figure.add_axes(1, 0, 1, 0, 1, 1, 0, 10.0, 0, 10.0)
    figure.figure_title(title)
    return figure.to_svg(0), figure.to_png(30)[:8].hex()

print(json.dumps({title: svg(title) for title in json.loads(sys.argv[1])}))
"""

TITLES = ["Sales", "A", "A" + ALEF, "A" + NO_FONT_HAS]


def render(env_changes, folder):
    env = dict(os.environ, **env_changes)
    env["XDG_CACHE_HOME"] = str(folder / "cache")
    done = subprocess.run([sys.executable, "-c", RENDER, json.dumps(TITLES)], env=env,
                          capture_output=True, text=True, timeout=120, check=True)
    results = json.loads(done.stdout)
    assert all(png == b"\x89PNG\r\n\x1a\n".hex() for _, png in results.values())
    return {title: svg for title, (svg, _) in results.items()}


@pytest.fixture(scope="module")
def usual(tmp_path_factory):
    return render({}, tmp_path_factory.mktemp("usual"))


@pytest.fixture
def empty_config(tmp_path):
    path = tmp_path / "fonts.conf"
    path.write_text('<?xml version="1.0"?>\n<fontconfig></fontconfig>\n')
    return str(path)


# Without a configuration file fontconfig falls back to its default font folders, so only the
# empty configuration is sure to find no fonts at all.
@pytest.mark.parametrize("configuration, finds_no_fonts", [("empty", True), ("missing", False)])
def test_built_in_faces_draw_and_missing_characters_draw_the_missing_glyph(
        configuration, finds_no_fonts, empty_config, usual, tmp_path):
    config = empty_config if configuration == "empty" else str(tmp_path / "absent.conf")
    without = render({"FONTCONFIG_FILE": config}, tmp_path)
    assert without["Sales"] == usual["Sales"]
    assert without["A" + NO_FONT_HAS] != without["A"]
    if finds_no_fonts:
        assert without["A" + ALEF] == without["A" + NO_FONT_HAS]


def test_installed_fonts_are_what_the_empty_configuration_takes_away(usual):
    fc_list = shutil.which("fc-list")
    if not fc_list or not subprocess.run([fc_list, ":charset=5d0"], capture_output=True,
                                         text=True).stdout.strip():
        pytest.skip("no installed font has the Hebrew letter alef")
    assert usual["A" + ALEF] != usual["A" + NO_FONT_HAS]
