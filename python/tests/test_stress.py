"""Many threads on one figure, and many renders in one process: outputs stay those of a single
thread, and memory stays level."""

import threading

import numpy as np

import lodra._lodra as native

Figure = native.Figure
AUTO_COLOR = (0, 0, 1.0)
AUTO_SIZE = (0, 0.0)
TITLES = [f"state {i}" for i in range(4)]


def line_figure(title):
    fig = Figure(None, None, native.Theme.pigment(), 1, 1, 0, 0, 0)
    fig.add_axes(1, 0, 1, 0, 1, 1, 0, 10.0, 0, 10.0)
    x = np.linspace(0, 10, 400)
    fig.line(0, 0, x, np.sin(x), "sine", AUTO_COLOR, 0, AUTO_SIZE)
    fig.scatter(0, 0, x[::20], np.cos(x[::20]), "points", AUTO_COLOR, 0, AUTO_SIZE)
    fig.title(0, 0, title)
    return fig


def test_eight_threads_render_while_another_edits_and_clones():
    expected_svg = {line_figure(t).to_svg(0) for t in TITLES}
    expected_png = {line_figure(t).to_png(40) for t in TITLES}
    fig = line_figure(TITLES[0])
    failures = []
    done = threading.Event()

    def render(index):
        try:
            for _ in range(12):
                if index % 2:
                    assert fig.to_png(40) in expected_png
                else:
                    assert fig.to_svg(0) in expected_svg
        except Exception as error:  # reported below, from the main thread
            failures.append(error)

    def edit():
        try:
            i = 0
            while not done.is_set():
                i += 1
                try:
                    fig.title(0, 0, TITLES[i % len(TITLES)])
                except RuntimeError as error:  # a render holds the figure: the edit waits
                    assert str(error) == "Already borrowed"
                assert fig.clone().to_svg(0) in expected_svg
        except Exception as error:
            failures.append(error)

    renderers = [threading.Thread(target=render, args=(i,)) for i in range(8)]
    editor = threading.Thread(target=edit)
    editor.start()
    for thread in renderers:
        thread.start()
    for thread in renderers:
        thread.join()
    done.set()
    editor.join()
    assert failures == []


def resident_bytes():
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * 4096


def test_repeated_renders_keep_memory_level():
    fig = line_figure("memory")
    for _ in range(30):  # caches and allocator pools fill up first
        fig.to_svg(0)
        fig.to_png(50)
    settled = resident_bytes()
    for _ in range(150):
        fig.to_svg(0)
        fig.to_png(50)
    # Steady growth of over 14 kB a render fails; what stays below is allocator noise.
    assert resident_bytes() - settled < 4 * 1024 * 1024
