"""Many project files calculated on a Dask cluster, gathered into one DataFrame.

The workers take file paths and give back plain rows, so they keep no state: each needs
the quorvex package importable (installed, or on PYTHONPATH) and the files readable
under the same paths (a shared folder), nothing else.

    from dask.distributed import Client
    import quorvex.cluster
    client = Client("tcp://scheduler:8786")
    frame = quorvex.cluster.calculate_files(client, paths)
"""

from __future__ import annotations

import math
import os
from collections.abc import Iterable, Sequence
from typing import TYPE_CHECKING, Any, Optional

from . import FIGURE_NAMES, Error, FileError, load

if TYPE_CHECKING:
    import pandas
    from distributed import Client

# The decision metrics, as Result.metrics names them.
METRIC_NAMES = ("simple_payback", "discounted_payback", "net_present_value", "profitability_index", "mirr",
                "sign_changes", "several_rates_possible")
COLUMNS = ("path", "title", "mode", "period_unit", *FIGURE_NAMES, "rate_status", *METRIC_NAMES, "status",
           "error_number", "error_message")


def figures_of_file(path: str | os.PathLike[str]) -> dict[str, Any]:
    """Loads and calculates one project file: its path, title, mode and period unit,
    every figure of FIGURE_NAMES (NaN where a figure does not apply), the rate status, the
    decision metrics, and the status as the batch tool's JSON lines give it ("ok", "can't
    compute" or "file error") with the error number and message (0 and "" when ok)."""
    row: dict[str, Any] = dict.fromkeys(COLUMNS, math.nan)
    row["path"] = os.fspath(path)
    try:
        project = load(path)
    except Error as error:
        row.update(title=None, mode=None, period_unit=None, rate_status=None, status="file error",
                   error_number=error.number, error_message=error.message)
        return row
    row.update(title=project.project_title, mode=None, period_unit=None, rate_status=None)
    try:
        result = project.calculate()
    except Error as error:
        status = "file error" if isinstance(error, FileError) else "can't compute"
        row.update(status=status, error_number=error.number, error_message=error.message)
        return row
    row.update(mode=result.mode, period_unit=result.period_unit, rate_status=result.rate_status)
    row.update({name: math.nan if value is None else value for name, value in result.figures.items()})
    row.update(result.metrics.to_dict())
    row.update(status="ok", error_number=0, error_message="")
    return row


def figures_of_files(paths: Iterable[str | os.PathLike[str]]) -> list[dict[str, Any]]:
    """figures_of_file for each path in turn: the task one worker runs on a batch."""
    return [figures_of_file(path) for path in paths]


def frame_of(rows: Iterable[dict[str, Any]]) -> "pandas.DataFrame":
    """The rows as one DataFrame with the columns of COLUMNS, one row a file."""
    import pandas

    return pandas.DataFrame(list(rows), columns=list(COLUMNS))


def calculate_files(
    client: "Client", paths: Sequence[str | os.PathLike[str]], *, batch_size: Optional[int] = None
) -> "pandas.DataFrame":
    """Calculates every project file on the workers of a dask.distributed client and
    gathers one DataFrame in the order of the paths (see figures_of_file for a row).

    The files go out in batches of batch_size paths (by default enough for about four
    batches a worker), so that the scheduler's cost per task stays small beside the
    calculations. A file that fails gives a row with its error, not an exception.
    """
    paths = [os.fspath(path) for path in paths]
    if batch_size is None:
        workers = max(len(client.scheduler_info()["workers"]), 1)
        batch_size = max(math.ceil(len(paths) / (4 * workers)), 1)
    batches = [paths[start : start + batch_size] for start in range(0, len(paths), batch_size)]
    futures = client.map(figures_of_files, batches, pure=False)
    return frame_of(row for batch in client.gather(futures) for row in batch)
