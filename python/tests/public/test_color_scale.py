"""Continuous colour scales: the palettes' perceptual design, and how values map onto them."""

import math
from collections.abc import Callable

import numpy as np
import pytest
from helpers import wrong

from lodra import ColorScale, DataError, StyleError

# sRGB to OKLab, and the colour-vision deficiencies simulated at full severity (Machado et al.
# 2009), applied to linear light.
_TO_LMS = np.array([[0.4122214708, 0.5363325363, 0.0514459929],
                    [0.2119034982, 0.6806995451, 0.1073969566],
                    [0.0883024619, 0.2817188376, 0.6299787005]])
_TO_LAB = np.array([[0.2104542553, 0.7936177850, -0.0040720468],
                    [1.9779984951, -2.4285922050, 0.4505937099],
                    [0.0259040371, 0.7827717662, -0.8086757660]])
_DEFICIENCIES = {
    "none": np.eye(3),
    "protanopia": np.array([[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                            [-0.003882, -0.048116, 1.051998]]),
    "deuteranopia": np.array([[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                              [-0.011820, 0.042940, 0.968881]]),
    "tritanopia": np.array([[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
                            [0.004733, 0.691367, 0.303900]]),
}


def oklab(hex_colors: list[str], deficiency: str) -> np.ndarray:
    srgb = np.array([[int(c[i:i + 2], 16) for i in (1, 3, 5)] for c in hex_colors]) / 255
    linear = np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)
    seen = np.clip(linear @ _DEFICIENCIES[deficiency].T, 0, 1)
    return np.asarray(np.cbrt(seen @ _TO_LMS.T) @ _TO_LAB.T)


@pytest.mark.parametrize("deficiency", list(_DEFICIENCIES))
@pytest.mark.parametrize("palette", ["dusk", "tide"])
def test_palettes_keep_their_order_and_even_steps_for_every_reader(palette: str,
                                                                   deficiency: str) -> None:
    colors = ColorScale(palette, limits=(0, 16)).colors(np.arange(17.0))
    assert all(isinstance(c, str) for c in colors)
    lab = oklab([c for c in colors if c], deficiency)
    # Lightness runs one way from end to end, or from each end to the centre of a diverging
    # palette, so that order reads from lightness alone.
    lightness = lab[:, 0] if palette == "dusk" else np.r_[lab[:9, 0], lab[8:, 0][::-1]]
    assert np.all(np.diff(lightness[:9]) > 0.01) and np.all(np.diff(lightness[9:]) > 0.01)
    steps = np.linalg.norm(np.diff(lab, axis=0), axis=1)
    if deficiency == "none":
        # Equal steps of value are equal steps of perceived colour.
        assert steps.max() / steps.min() < 1.1
    else:
        assert steps.min() > 0.02


def test_values_map_through_the_centre_and_clip_at_the_limits() -> None:
    tide = ColorScale("tide", limits=(-1, 1), center=0.5)
    below, low, centre, high, above, nan = tide.colors([-5, -1, 0.5, 1, 9, math.nan])
    assert (below, above, nan) == (low, high, None)
    assert centre == ColorScale("tide", limits=(-1, 1)).colors([0.0])[0]
    decades = ColorScale(log=True).colors([1, 10, 100, 1000])
    assert decades == ColorScale(limits=(0, 3)).colors([0, 1, 2, 3])


@pytest.mark.parametrize("make, error, message", [
    (lambda: ColorScale(limits=(5, 1)), StyleError,
     "ColorScale(): limits are (5, 1); the low limit must be below the high one."),
    (lambda: ColorScale(log=True, limits=(-1, None)), StyleError,
     "ColorScale(): the low limit is -1; a log colour scale needs limits above 0."),
    (lambda: ColorScale("tide", limits=(0, 1), center=1), StyleError,
     "ColorScale(): the centre 1 is not inside the limits."),
    (lambda: ColorScale(log=True).colors([1, 0, 3]), DataError,
     "ColorScale.colors(): a value is 0; a log colour scale shows only values above 0."),
    (lambda: ColorScale().colors([math.nan]), DataError,
     "ColorScale.colors(): no value is finite, so there is nothing to take the colour limits "
     "from."),
    (lambda: ColorScale("viridian"), ValueError,
     "ColorScale(): palette is 'viridian'; a Palette is one of 'dusk', 'tide'."),
    (lambda: ColorScale(limits=wrong([0, 1])), TypeError,
     "ColorScale(): limits is a list; pass (low, high), either may be None."),
])
def test_scales_refuse_what_they_cannot_show(make: Callable[[], object], error: type[Exception],
                                            message: str) -> None:
    with pytest.raises(error) as raised:
        make()
    assert str(raised.value).split("\n")[0] == message
