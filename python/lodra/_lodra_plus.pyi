"""Types of the second native module behind the lodra package (private: use lodra instead)."""

from lodra._lodra import Figure

_Cells = tuple[int, int, int, int]
_ScaleSpec = tuple[int, float]

def axes_summary(figure: Figure) -> list[tuple[_Cells, _ScaleSpec, _ScaleSpec, int]]: ...
