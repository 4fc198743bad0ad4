"""Frames of many results: one row a project, in the names of the schema."""

from __future__ import annotations

import math
from collections.abc import Iterable
from typing import TYPE_CHECKING

if TYPE_CHECKING:
    import pandas

    from ._core import Result


def metrics_frame(results: Iterable["Result"]) -> "pandas.DataFrame":
    """The results' decision metrics, one row a result indexed by its title, after its
    mode, period unit, rate of return (NaN when none) and rate status."""
    import pandas

    rows = []
    for result in results:
        rate = math.nan if result.rate_of_return is None else result.rate_of_return
        heading = {"mode": result.mode, "period_unit": result.period_unit, "rate_of_return": rate,
                   "rate_status": result.rate_status}
        rows.append(pandas.concat([pandas.Series(heading, dtype="object"), result.metrics]).rename(result.title))
    frame = pandas.DataFrame(rows)
    frame.index.name = "title"
    return frame.infer_objects()
