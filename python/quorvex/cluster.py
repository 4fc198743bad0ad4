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

from . import FIGURE_NAMES, Error, load

if TYPE_CHECKING:
    import pandas
    from distributed import Client

COLUMNS = ("path", *FIGURE_NAMES, "error_number", "error_message")


def figures_of_file(path: str | os.PathLike[str]) -> dict[str, Any]:
    """Loads and calculates one project file: its path, every figure of FIGURE_NAMES (NaN
    where a figure does not apply), and the error number and message of a file that
    cannot be loaded or a calculation that fails (0 and "" when none)."""
    row: dict[str, Any] = {"path": os.fspath(path)}
    try:
        figures = load(path).calculate().figures
    except Error as error:
        row.update(dict.fromkeys(FIGURE_NAMES, math.nan), error_number=error.number, error_message=error.message)
        return row
    row.update({name: math.nan if value is None else value for name, value in figures.items()})
    row.update(error_number=0, error_message="")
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
