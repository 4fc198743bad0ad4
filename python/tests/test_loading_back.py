"""Whatever the module saves, it loads: the largest value each entry takes, saved and
loaded back; entries that would leave a file that does not load back are refused."""

import pytest

import quorvex
from quorvex import errors

# From the edge of single precision down, either sign.
CANDIDATES = [sign * magnitude for magnitude in (3.4e38, 3e38, 1e38, 1e36, 1e30, 1e20, 1e10, 1e6, 1e3)
              for sign in (1, -1)]


def entered_numbers(project):
    for name, attribute in vars(type(project)).items():
        if isinstance(attribute, property) and attribute.fset and isinstance(getattr(project, name), float):
            yield name


def test_the_largest_value_each_entry_takes_saves_and_loads_back(fleet, tmp_path):
    path = tmp_path / "EDGE.DTA"
    names = list(entered_numbers(fleet))
    assert "tax_rate" in names and "first_units" in names
    for name in names:
        for value in CANDIDATES:
            project = fleet.__copy__()
            try:
                setattr(project, name, value)
            except errors.Error:
                continue
            project.save(path)
            quorvex.load(path)  # raises when the file does not load back


@pytest.mark.parametrize("name, value", [("first_revenue_per_unit", 1e36), ("first_units", 3e38),
                                         ("first_direct_cost_per_unit", 1e36)])
def test_an_entry_that_would_not_load_back_is_refused_and_the_project_kept(fleet, name, value):
    before = getattr(fleet, name)
    with pytest.raises(errors.EntryRefused, match="would not load back"):
        setattr(fleet, name, value)
    assert getattr(fleet, name) == before


def test_a_title_too_long_for_the_file_is_refused(fleet, tmp_path):
    with pytest.raises(errors.EntryRefused, match="error 23"):
        fleet.project_title = "A" * 5000
    fleet.save(tmp_path / "TITLE.DTA")
    assert quorvex.load(tmp_path / "TITLE.DTA").project_title == fleet.project_title


def test_a_series_view_written_past_what_loads_back_is_not_saved(fleet, tmp_path):
    path = tmp_path / "VIEW.DTA"
    fleet.save(path)
    saved = path.read_bytes()
    fleet.units[3] = 3.4e38
    with pytest.raises(errors.Error):
        fleet.save(path)
    assert path.read_bytes() == saved


def test_a_title_keeps_its_blanks_through_a_save(fleet, tmp_path):
    fleet.project_title = "  NORTH MILL  "
    fleet.save(tmp_path / "BLANKS.DTA")
    assert quorvex.load(tmp_path / "BLANKS.DTA").project_title == "  NORTH MILL  "


@pytest.mark.parametrize("answer", ["\0", "\n", "Y" * 3000, "YES", "", "1"],
                         ids=["NUL", "newline", "3000 letters", "YES", "nothing", "a digit"])
def test_the_rs_equity_answer_is_one_letter(fleet, answer):
    with pytest.raises(errors.EntryRefused, match="one letter"):
        fleet.rs_equity_answer = answer


def test_any_rs_equity_answer_but_y_is_taken_as_n(fleet):
    fleet.rs_equity_answer = "y"
    assert fleet.rs_equity_answer == "y"
    fleet.rs_equity_answer = "q"
    assert fleet.rs_equity_answer == "N"
