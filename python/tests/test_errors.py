"""Failures raise quorvex.Error with the program's error number and message, never crash
the interpreter, and leave the project as it was."""

import pickle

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


def test_a_calculation_that_does_not_converge_cannot_compute(fleet):
    fleet.iteration_limit = 1
    failure = unchanged(fleet, quorvex.Project.calculate)
    assert isinstance(failure, quorvex.CannotCompute) and failure.number == 0
    assert "CAN'T COMPUTE DATA!" in str(failure)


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
