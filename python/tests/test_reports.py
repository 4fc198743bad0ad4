"""The module's figures are the program's: its reports are the golden reports of every
sample, its period lines are the report's rows, and a loaded file saves unchanged."""

import re

import numpy
import pytest

import quorvex
from conftest import GOLDEN, SAMPLES

REPORT_FILES = {"pagewise": "pagewise", "sideways": "sideways", "delimited": "comma"}


def test_there_are_five_samples():
    assert len(SAMPLES) == 5


@pytest.mark.parametrize("sample", SAMPLES, ids=lambda path: path.stem)
def test_every_report_of_a_sample_is_its_golden_file(sample):
    result = quorvex.load(sample).calculate()
    for kind, ending in REPORT_FILES.items():
        golden = (GOLDEN / f"{sample.stem}.{ending}.PRN").read_bytes()
        assert result.report(kind).encode("cp437") == golden, kind


@pytest.mark.parametrize("sample", SAMPLES, ids=lambda path: path.stem)
def test_a_saved_project_loads_and_saves_byte_for_byte(sample, tmp_path):
    # The first save holds what the load's refresh pass computed (the divestment in the
    # last period of the life, as Old.dta then Save.dta writes it); from then on a load
    # and a save give the file back unchanged.
    first, second = tmp_path / "FIRST.DTA", tmp_path / "SECOND.DTA"
    quorvex.load(sample).save(first)
    quorvex.load(first).save(second)
    assert second.read_bytes() == first.read_bytes()
    quorvex.load(second).save(second)
    assert second.read_bytes() == first.read_bytes()
    # Only the one series the pass writes differs from the sample.
    changed = [pair for pair in zip(sample.read_bytes().split(b"\r\n"), first.read_bytes().split(b"\r\n")) if pair[0] != pair[1]]
    assert len(changed) <= 1, changed


def report_rows(sideways: str) -> list[tuple[str, list[str]]]:
    """The label and the period cells of each row of the cash-flow and capital-budgeting blocks."""
    block = sideways.split("CASH FLOWS", 1)[1].split("SENSITIVITIES", 1)[0]
    rows = []
    for line in block.split("\r\n")[2:]:
        if len(line) > 20 and not line.startswith("-") and not line.startswith("BEGINING"):
            cells = [line[start : start + 11].strip() for start in range(20, len(line), 11)]
            rows.append((line[:20].strip(), cells))
    return rows


# The report's rows that it keeps in thousands ("...K").
THOUSANDS = ("cumulative_net_cash_flow", "borrowed_balance", "reinvested_balance")


@pytest.mark.parametrize("sample", SAMPLES, ids=lambda path: path.stem)
def test_the_period_series_are_the_reports_rows_in_dollars(sample):
    result = quorvex.load(sample).calculate()
    periods, labels = result.periods, result.labels
    assert list(periods.index) == list(range(len(periods))) and periods.index.name == "period"
    assert len(periods) == int(result.project.analysis_periods) + 1
    assert all(dtype == numpy.float64 for dtype in periods.dtypes)
    assert periods.attrs["labels"] == labels and periods.attrs["period_unit"] == result.period_unit
    rows = iter(report_rows(result.report("sideways")))
    for name, label in labels.items():
        values = periods[name].to_numpy()[1:] / (1000 if name in THOUSANDS else 1)
        row_label, cells = next(rows)
        if not row_label.startswith(label):
            # An optional line the report leaves out: no positive sum, or nothing in period 1.
            assert numpy.floor(values).sum() <= 0 or values[0] == 0, name
            rows = iter([(row_label, cells), *rows])
            continue
        decimals = 2 if re.search(r"\.\d\d$", cells[0]) else 0
        for period, cell in enumerate(cells):
            if cell and not cell.startswith("%"):
                assert abs(values[period] - float(cell.rstrip("K"))) <= 0.5 * 10**-decimals + 1e-6, (name, period)
    assert next(rows, None) is None


def test_the_sensitivities_are_the_reports_table(fleet):
    result = fleet.calculate()
    table = result.sensitivities
    assert list(table.index) == ["units", "price", "variable", "fixed", "assets"]
    assert list(table.columns) == ["rate_down", "rate_base", "rate_up", "life_cycle_cost_down",
                                   "life_cycle_cost_base", "life_cycle_cost_up"]
    # Figures printed in the golden report's table.
    assert table.loc["units", "rate_down"] == pytest.approx(0.0248, abs=5e-5)
    assert table.loc["assets", "life_cycle_cost_up"] == pytest.approx(35.758, abs=5e-4)
    assert (table["rate_base"] == result.rate).all()
    assert numpy.isnan(table.loc["price", "life_cycle_cost_down"])
    assert numpy.isnan(table.loc["price", "life_cycle_cost_up"])


def test_the_old_name_of_the_delimited_report_is_taken(fleet):
    result = fleet.calculate()
    assert result.report("comma_delimited") == result.report("delimited")


def test_the_figures_are_the_reports_ending_values(fleet):
    result = fleet.calculate()
    figures = result.figures
    assert tuple(figures) == quorvex.FIGURE_NAMES
    assert figures["rate_of_return"] == pytest.approx(0.0569, abs=5e-5)  # INTERNAL ROR = 0.0569
    assert figures["present_value_invest"] == result.present_value == 82144  # P.V. INVEST.
    assert figures["first_run_future_value_invest"] == pytest.approx(158816, abs=0.5)  # F.V. INVEST.
    assert figures["variable_cost_share"] == pytest.approx(0.7906, abs=5e-5)
    assert figures["capitalized_value"] is None and figures["total_life_cycle_cost"] is None
    assert figures["life_cycle_cost"] == pytest.approx(35.664, abs=5e-4)
