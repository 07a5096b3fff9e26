"""lodra: fast, exact, deterministic static charts.

>>> import lodra
>>> fig = lodra.Figure()
>>> ax = fig.add_axes()
>>> ax.line([1, 2, 3, 4], [1.0, 4.0, 2.0, 3.0], label="signal")
>>> png = fig.to_png()
>>> png[:4]
b'\\x89PNG'
"""

# First: it makes lodra._lodra_plus importable, and the modules below use it.
from lodra import _plus_loader  # noqa: F401
from lodra._axes import Axes
from lodra._batch import render_many
from lodra._color import Color, ColorLike
from lodra._color_scale import ColorScale, ColorScaleLike, Palette
from lodra._data import Names, Numbers, XValues
from lodra._enums import (
    Align, Dash, FillStyle, Font, GridLines, Legend, LegendPosition, LegendStyle, Marker, Share,
    Step, SvgText)
from lodra._errors import DataError, LodraError, StyleError, UsageError
from lodra._figure import Figure
from lodra._lodra import MAX_BINS, __version__
from lodra._scale import Scale, ScaleLike
from lodra._series import Distribution, DistributionData, Series, SeriesData
from lodra._size import Size, SizeLike
from lodra._theme import Theme
from lodra._tick_format import TickFormat

__all__ = [
    "MAX_BINS", "Align", "Axes", "Color", "ColorLike", "ColorScale", "ColorScaleLike", "Dash",
    "DataError", "Distribution", "DistributionData", "FillStyle", "Figure", "Font", "GridLines",
    "Legend", "LegendPosition", "LegendStyle", "LodraError", "Marker", "Names", "Numbers",
    "Palette", "Scale", "ScaleLike", "Series", "SeriesData", "Share", "Size", "SizeLike", "Step",
    "StyleError", "SvgText", "Theme", "TickFormat", "UsageError", "XValues", "__version__",
    "render_many",
]
