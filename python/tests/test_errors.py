"""Failures raise quorvex.Error with the program's error number and message, never crash
the interpreter, and leave the project as it was."""

import pickle

import numpy as np
import pytest

import quorvex
from conftest import SOURCE

FLEET = SOURCE / "samples" / "FLEET.DTA"


@pytest.mark.parametrize(
    "make_file, number",
    [
        (lambda folder: folder / "MISSING.DTA", 53),
        (lambda folder: folder / "NO FOLDER" / "FLEET.DTA", 53),
        (lambda folder: folder, 64),
    ],
    ids=["missing file", "missing folder", "a folder"],
)
def test_a_file_that_cannot_be_loaded_is_a_file_error(tmp_path, make_file, number):
    with pytest.raises(quorvex.FileError) as raised:
        quorvex.load(make_file(tmp_path))
    assert raised.value.number == number and raised.value.message


@pytest.mark.parametrize("lines", [5, 40], ids=["heading only", "half the periods"])
def test_a_damaged_file_is_a_file_error(tmp_path, lines):
    damaged = tmp_path / "DAMAGED.DTA"
    damaged.write_bytes(b"\r\n".join(FLEET.read_bytes().split(b"\r\n")[:lines]))
    with pytest.raises(quorvex.FileError) as raised:
        quorvex.load(damaged)
    assert raised.value.number == 62  # Input past end


def test_a_save_into_a_missing_folder_is_a_file_error(fleet, tmp_path):
    with pytest.raises(quorvex.FileError) as raised:
        fleet.save(tmp_path / "NO FOLDER" / "FLEET.DTA")
    assert raised.value.number == 76


def unchanged(project, calculate):
    """Runs calculate on the project and tells whether the project kept every value."""
    before = project.copy()
    with pytest.raises(quorvex.Error) as raised:
        calculate(project)
    for name in dir(quorvex.Project):
        value = getattr(project, name)
        if not callable(value) and not name.startswith("_"):
            assert (value == getattr(before, name)).all() if hasattr(value, "all") else value == getattr(before, name), name
    return raised.value


def test_an_arithmetic_fault_raises_its_number_and_keeps_the_project(fleet):
    # No unit in period 1: the average distribution of revenues divides by zero.
    fleet.enter_periods("units", {1: 0})
    fault = unchanged(fleet, quorvex.Project.calculate)
    assert isinstance(fault, quorvex.ArithmeticFault)
    assert (fault.number, fault.message) == (11, "Division by zero")


def over_the_life(project, line, value):
    """Enters the value in every period of the project's life."""
    project.enter_periods(line, {period: value for period in range(1, int(project.project_life) + 1)})


def without_revenue(project):
    over_the_life(project, "units", 0)
    over_the_life(project, "other_income", 0)
    project.iteration_limit = 1


def equity_at_the_discount_rate(project):
    # R.S. equity with the reinvestment rate at the discount rate: no equity earns
    # exactly the discount rate.
    project.borrowing_rate, project.reinvestment_rate = 0.03, 0.02
    project.rs_equity_answer, project.discount_rate = "Y", 0.02


@pytest.mark.parametrize(
    "change, cause, text",
    [
        (lambda p: setattr(p, "iteration_limit", 1), "rate_search_limit", "the rate search reached the iteration limit"),
        (without_revenue, "no_revenue", "no revenue in the analysis periods"),
        (equity_at_the_discount_rate, "rs_equity_unsettled", "the R.S. equity did not settle"),
    ],
    ids=["iteration limit", "no revenue", "R.S. equity"],
)
def test_a_calculation_that_cannot_compute_says_why(fleet, change, cause, text):
    change(fleet)
    failure = unchanged(fleet, quorvex.Project.calculate)
    assert isinstance(failure, quorvex.CannotCompute) and failure.number == 0
    assert failure.cause == cause
    assert str(failure).startswith("can't compute: " + text)
    kept = pickle.loads(pickle.dumps(failure))
    assert (kept.number, kept.message, kept.cause) == (0, failure.message, cause)


def test_a_risk_analysis_that_cannot_start_says_why(fleet):
    equity_at_the_discount_rate(fleet)
    with pytest.raises(quorvex.CannotCompute) as raised:
        quorvex.risk(fleet, 10)
    assert raised.value.cause == "rs_equity_unsettled"


def test_a_rate_of_return_that_cannot_exist_is_none_with_its_cause(fleet):
    # No investment: the secant search leaves -9.99 .. 9.99 in the base case and in most
    # sensitivity runs, where the program shows a rate of 0; two runs find a rate.
    fleet.depreciable_assets = fleet.land_cost = 0
    result = fleet.calculate()
    assert result.rate is None and result.figures["rate_of_return"] is None
    assert result.rate_cause == "rate_search_left_range"
    assert "rate=None" in repr(result)
    assert result.life_cycle_cost > 0  # the other figures stay
    rates = result.sensitivities.iloc[:, :3].to_numpy()
    shown = result.project.run_rate[2:17].reshape(5, 3)  # the report's 0 for each one not found
    assert np.isnan(rates[:, 1]).all()
    assert np.isnan(rates).sum() == 13
    found = ~np.isnan(rates)
    assert (rates[found].astype(np.float32) == shown[found]).all() and (shown[found] != 0).all()
    assert (shown[~found & (np.arange(3) != 1)] == 0).all()
    assert quorvex.load(FLEET).calculate().rate_cause is None


def test_a_project_without_an_analysis_mode_is_refused(tmp_path):
    lines = FLEET.read_bytes().split(b"\r\n")
    lines[2] = b" 0, 0, 0, 0,P"  # the three mode flags
    (tmp_path / "NOMODE.DTA").write_bytes(b"\r\n".join(lines))
    project = quorvex.load(tmp_path / "NOMODE.DTA")
    with pytest.raises(quorvex.NoAnalysisMode):
        project.calculate()
    project.analysis_option = "rr"
    assert project.calculate().rate == quorvex.load(FLEET).calculate().rate


def test_the_errors_travel_between_processes():
    error = pickle.loads(pickle.dumps(quorvex.FileError(53, "no file X.DTA")))
    assert isinstance(error, quorvex.FileError) and (error.number, error.message) == (53, "no file X.DTA")
    assert issubclass(quorvex.EntryRefused, ValueError)
