"""The README's quick start runs as written, and the gallery command renders every chart."""

import importlib.util
import pathlib
import re

import pytest

from lodra import gallery

README = pathlib.Path(__file__).resolve().parents[3] / "README.md"


def test_readme_quick_start_runs(tmp_path: pathlib.Path, monkeypatch: pytest.MonkeyPatch) -> None:
    blocks = re.findall(r"```python\n(.*?)```", README.read_text(encoding="utf-8"), re.S)
    assert blocks, "the README has no Python example"
    monkeypatch.chdir(tmp_path)
    expected = ["regions.png", "traffic.svg"]
    for block in blocks:
        if "import dask" in block:
            if importlib.util.find_spec("dask") is None:
                continue  # the recipe for partitioned data needs the optional Dask
            expected.insert(0, "long.svg")
        exec(compile(block, str(README), "exec"), {})
    assert sorted(p.name for p in tmp_path.iterdir()) == expected


def test_gallery_writes_every_chart_and_an_index(tmp_path: pathlib.Path,
                                                 capsys: pytest.CaptureFixture[str]) -> None:
    assert gallery.main([str(tmp_path)]) == 0
    printed = capsys.readouterr().out.split()
    written = sorted(p.name for p in tmp_path.iterdir())
    assert sorted(pathlib.Path(p).name for p in printed) == written
    per_theme = len(gallery.CHARTS) * 2
    # The PDFs of the first theme, the editable-text SVG and PDF, and index.html.
    assert len(written) == 3 * per_theme + len(gallery.CHARTS) + 3
    index = (tmp_path / "index.html").read_text(encoding="utf-8")
    shown = set(re.findall(r'<img src="([^"]+)"', index))
    assert shown <= set(written) and {"lines-editable.svg", "log_axes-midnight.svg"} <= shown
    linked = set(re.findall(r'<a href="([^"]+\.pdf)">', index))
    assert linked == {name for name in written if name.endswith(".pdf")}
    assert (tmp_path / "lines-pigment.pdf").read_bytes().startswith(b"%PDF-")
    assert b"/Type3" in (tmp_path / "lines-editable.pdf").read_bytes()
    assert gallery.main([]) == 2
