"""The errors of the quorvex module: each carries the program's error number and message."""


class Error(Exception):
    """A failure of the program, with its run-time error number and its message.

    ``number`` is the program's run-time error number (53 "File not found", 11 "Division
    by zero", ...); refusals of the program's own that have no such number carry 0.
    """

    def __init__(self, number: int, message: str) -> None:
        super().__init__(number, message)
        self.number = number
        self.message = message

    def __str__(self) -> str:
        return f"{self.message} (error {self.number})" if self.number else self.message


class FileError(Error):
    """A project file that cannot be read or written: a missing file (53), a bad file
    name (64), a missing folder (76), a full disk (61), a file that ends early (62) or
    holds what no project file holds."""


class ArithmeticFault(Error):
    """An arithmetic fault of a calculation: division by zero (11), overflow (6) or an
    illegal function call (5). The project is left as it was before the calculation."""


class CannotCompute(Error):
    """A calculation whose search or solve does not converge: the program's
    " CAN'T COMPUTE DATA! ". The project is left as it was before the calculation.

    ``cause`` names why, where the calculation knows it (the README lists the causes):
    "rate_search_limit", "no_revenue", "no_sign_change", "rs_equity_unsettled",
    "nl_equity_unsettled" or "life_cycle_unsettled"; None where it does not.
    """

    def __init__(self, number: int, message: str, cause: str | None = None) -> None:
        super().__init__(number, message)
        self.args = (number, message, cause)  # so that a pickled error keeps its cause
        self.cause = cause


class NoAnalysisMode(Error):
    """A calculation of a project without an analysis mode (RR, LC or PV)."""


class EntryRefused(Error, ValueError):
    """A value that the program's entry screens refuse, such as a time frame outside 3 to
    200 periods or a period beyond the time frame."""
