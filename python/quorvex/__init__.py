"""QUORVEX capital budgeting for Python: projects loaded, built, calculated and reported
as the program does, and many project files calculated on a Dask cluster.

    import quorvex
    project = quorvex.load("samples/FLEET.DTA")
    result = project.calculate()
    result.rate_of_return, result.periods["after_tax_net_cash_flow"], result.report("sideways")
    trials = quorvex.risk(project, 1000, vary={"price": "tri:0.8,1,1.2"}, seed=1)
"""

from ._core import FIGURE_NAMES, Project, Result, __version__, load, new, risk
from .errors import ArithmeticFault, CannotCompute, EntryRefused, Error, FileError, NoAnalysisMode
from .frames import metrics_frame

__all__ = [
    "FIGURE_NAMES",
    "ArithmeticFault",
    "CannotCompute",
    "EntryRefused",
    "Error",
    "FileError",
    "NoAnalysisMode",
    "Project",
    "Result",
    "__version__",
    "load",
    "metrics_frame",
    "new",
    "risk",
]
