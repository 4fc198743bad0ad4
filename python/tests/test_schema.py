"""The README's schema table is what the outputs hold: for every sample, each name of the
table stands in the JSON line, the CSV files and the module, with the same figures, and
no output holds a name the table lacks."""

import csv
import json
import math
import os
import re
import subprocess

import numpy
import pandas
import pytest

import quorvex
import quorvex.cluster
from conftest import SAMPLES, SOURCE


def schema_rows():
    """The rows of the table of the README's "Schema" section: name, meaning, unit, Python."""
    section = (SOURCE / "README.md").read_text().split("\n## Schema\n", 1)[1].split("\n## ", 1)[0]
    rows = {}
    for line in section.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) == 4 and cells[0].startswith("`"):
            name = cells[0].strip("`")
            rows[name] = dict(meaning=cells[1], unit=cells[2], python=cells[3].strip("`"))
    return rows


ROWS = schema_rows()
# Members that a JSON line holds only when a project is not ok, or with --solve or --risk.
ONLY_WITH_OPTIONS = {"message", "error_number", "solve"}


def names_under(prefix):
    return {name[len(prefix) :] for name in ROWS if name.startswith(prefix) and not name.endswith("*")}


@pytest.fixture(scope="module")
def outputs(tmp_path_factory):
    """The JSON lines, the periods.csv and labels.csv rows of the batch tool for every sample."""
    folder = tmp_path_factory.mktemp("csv")
    ran = subprocess.run([os.environ["QUORVEX_BATCH"], "--json", "--csv", str(folder), *map(str, SAMPLES)],
                         capture_output=True, text=True, check=True)
    lines = {line["file"]: line for line in map(json.loads, ran.stdout.splitlines())}
    with open(folder / "periods.csv", newline="") as file:
        periods = list(csv.DictReader(file))
    with open(folder / "labels.csv", newline="") as file:
        labels = list(csv.DictReader(file))
    return lines, periods, labels


def same(expected, value):
    """A JSON figure (None where none) and the module's (None or NaN where none) are one value."""
    if expected is None:
        return value is None or (isinstance(value, float) and math.isnan(value))
    return expected == value and isinstance(expected, bool) == isinstance(value, bool)


def test_the_table_names_the_figures_the_metrics_and_every_period_series():
    assert len(names_under("periods.")) == 34
    assert "metrics.net_present_value" in ROWS and "present_value_invest" in ROWS
    assert all(row["unit"] for row in ROWS.values())


@pytest.mark.parametrize("sample", SAMPLES, ids=lambda path: path.stem)
def test_every_output_holds_the_names_of_the_table_and_no_other(outputs, sample):
    lines, period_rows, label_rows = outputs
    line = lines[str(sample)]
    result = quorvex.load(sample).calculate()
    top = {name.split(".")[0] for name in ROWS}
    assert set(line) <= top and top - set(line) - ONLY_WITH_OPTIONS == {"risk"}
    assert set(line["metrics"]) == names_under("metrics.") == set(result.metrics.index)
    series = names_under("periods.")
    assert set(line["periods"]) == series == set(result.periods.columns)
    assert {row["name"] for row in period_rows if row["file"] == str(sample)} == series
    assert set(line["labels"]) <= series and line["labels"] == result.labels
    assert [(row["name"], row["label"]) for row in label_rows if row["file"] == str(sample)] == list(
        line["labels"].items())
    figure_names = {name for name, row in ROWS.items() if row["python"].startswith("result.") and "." not in name}
    assert set(quorvex.FIGURE_NAMES) <= figure_names
    assert set(quorvex.FIGURE_NAMES) | names_under("metrics.") <= set(quorvex.cluster.COLUMNS)


@pytest.mark.parametrize("sample", SAMPLES, ids=lambda path: path.stem)
def test_the_outputs_hold_the_same_figures_under_each_name(outputs, sample):
    lines, period_rows, _ = outputs
    line = lines[str(sample)]
    project = quorvex.load(sample)
    result = project.calculate()
    for name, row in ROWS.items():
        expression = row["python"]
        if not re.fullmatch(r'result\.\w+(\["\w+"\])?', expression) or name.split(".")[0] in ("labels", "rates_of_return",
                                                                                           "npv_profile"):
            continue
        expected = line
        for part in name.split("."):
            expected = expected[part]
        value = eval(expression, {"result": result})  # the table's own expression, as the README gives it
        if isinstance(value, pandas.Series):
            assert value.tolist() == expected, name
        else:
            assert same(expected, value), (name, expected, value)
        if row["unit"] == "fraction a period" and expected is not None:
            assert abs(expected) < 1, (name, expected)  # a fraction, not a percent
    for name in names_under("periods."):
        csv_values = [float(row["value"]) for row in period_rows if row["file"] == str(sample) and
                      row["name"] == name]
        assert csv_values == line["periods"][name], name
    assert {row["period_unit"] for row in period_rows if row["file"] == str(sample)} == {line["period_unit"]}
    # values.*: every number of the project under the name of its property.
    calculated = result.project
    for name, expected in line["values"].items():
        assert same(expected, getattr(calculated, name)), name


def test_the_period_tables_hold_dollars_from_the_outlay(outputs):
    """FLEET's accumulated cash of period 16, 146.8576 thousand in the report."""
    lines, period_rows, _ = outputs
    fleet = str(SOURCE / "samples" / "FLEET.DTA")
    flows = lines[fleet]["periods"]["after_tax_net_cash_flow"]
    assert flows[0] == -242745 and lines[fleet]["values"]["total_initial_investment"] == 242745
    assert lines[fleet]["periods"]["cumulative_net_cash_flow"][16] == 146857.6
    periods = quorvex.load(fleet).calculate().periods
    assert periods.loc[16, "cumulative_net_cash_flow"] == 146857.6 and periods.attrs["period_unit"] == "quarter"
    assert [row["value"] for row in period_rows if row["file"] == fleet and row["period"] == "16" and
            row["name"] == "cumulative_net_cash_flow"] == ["146857.6"]
    # numpy's present value of the flows at the discount rate is the metric, to single precision.
    rate = lines[fleet]["values"]["discount_rate"]
    npv = sum(flow / (1 + rate) ** period for period, flow in enumerate(flows))
    assert npv == pytest.approx(lines[fleet]["metrics"]["net_present_value"], rel=1e-5)


def test_numbers_are_the_shortest_text_of_their_float(outputs):
    lines, _, _ = outputs
    fleet = lines[str(SOURCE / "samples" / "FLEET.DTA")]
    assert fleet["values"]["tax_rate"] == 0.28 and quorvex.load(SOURCE / "samples" / "FLEET.DTA").tax_rate == 0.28
    assert type(fleet["values"]["analysis_periods"]) is int
    # numpy writes a float32 in its shortest text: each number is the float of that text.
    shortest = lambda value: float(str(numpy.float32(value))) == value  # noqa: E731
    for line in lines.values():
        result = quorvex.load(line["file"]).calculate()
        assert all(shortest(value) for value in line["values"].values() if value is not None)
        assert all(shortest(value) for values in line["periods"].values() for value in values)
        assert all(shortest(value) for value in result.periods.to_numpy().ravel())
        assert all(shortest(value) for value in result.figures.values() if value is not None)
    ran = subprocess.run([os.environ["QUORVEX_BATCH"], "--json", "--risk", "20", "--hurdle", "0.025",
                          str(SOURCE / "samples" / "FLEET.DTA")], capture_output=True, text=True, check=True)
    assert '"hurdle":0.025,' in ran.stdout
    trials = quorvex.risk(quorvex.load(SOURCE / "samples" / "FLEET.DTA"), 20, hurdle=0.025)
    assert trials.attrs["hurdle"] == 0.025


def test_a_line_that_is_not_ok_has_its_message_and_number():
    ran = subprocess.run([os.environ["QUORVEX_BATCH"], "--json", "/no/such/FILE.DTA"], capture_output=True, text=True)
    line = json.loads(ran.stdout)
    assert set(line) == {"file", "title", "mode", "status", "message", "error_number"} <= set(ROWS)


def test_a_rate_that_does_not_exist_is_none_with_its_status(tmp_path):
    """Half the rents leave the equity's ending balance below 0: no equity rate of return."""
    project = quorvex.load(SOURCE / "samples" / "APARTMNT.DTA")
    project.revenue_per_unit[1:] *= 0.5
    project.save(tmp_path / "LOSS.DTA")
    result = project.calculate()
    assert result.rate_of_return is None and result.figures["rate_of_return"] is None
    assert result.rate_status == "no rate: the equity's ending balance is below 0.001"
    assert "rate=None" in repr(result)
    frame = quorvex.metrics_frame([result])
    assert math.isnan(frame["rate_of_return"].iloc[0]) and frame["rate_status"].iloc[0] == result.rate_status
    ran = subprocess.run([os.environ["QUORVEX_BATCH"], "--json", str(tmp_path / "LOSS.DTA")], capture_output=True,
                         text=True, check=True)
    line = json.loads(ran.stdout)
    assert line["rate_of_return"] is None and line["rate_status"] == result.rate_status
    assert line["rates_of_return"]["program_rate"] is None


def test_the_trials_csv_and_the_risk_frame_agree(tmp_path):
    """Units near 0 leave some trials without a rate: an empty cell in the CSV, NaN in the frame."""
    fleet = SOURCE / "samples" / "FLEET.DTA"
    options = dict(vary={"units": "uni:0,1"}, seed=3)
    subprocess.run([os.environ["QUORVEX_BATCH"], "--risk", "40", "--vary", "units=uni:0,1", "--seed", "3", "--csv",
                    str(tmp_path), str(fleet)], capture_output=True, check=False)
    with open(tmp_path / "trials.csv", newline="") as file:
        rows = list(csv.DictReader(file))
    frame = quorvex.risk(quorvex.load(fleet), 40, **options)
    assert list(frame.columns)[:-1] == list(rows[0])[2:]
    assert [row["outcome"] for row in rows] == list(frame["outcome"])
    assert {row["outcome"] for row in rows} > {"ok"}
    for row, (_, trial) in zip(rows, frame.iterrows()):
        for name in ("rate_of_return", "life_cycle_cost", "capitalized_value"):
            assert (row[name] == "") == math.isnan(trial[name]), name
            assert row[name] == "" or float(row[name]) == trial[name], name


def test_projects_csv_holds_the_figures_of_the_json_lines(tmp_path):
    missing = tmp_path / "MISSING.DTA"
    ran = subprocess.run([os.environ["QUORVEX_BATCH"], "--json", "--csv", str(tmp_path), *map(str, SAMPLES),
                          str(missing)], capture_output=True, text=True)
    lines = [json.loads(line) for line in ran.stdout.splitlines()]
    with open(tmp_path / "projects.csv", newline="") as file:
        rows = list(csv.DictReader(file))
    assert [row["file"] for row in rows] == [line["file"] for line in lines]
    for column in rows[0]:
        assert column in ROWS or f"metrics.{column}" in ROWS, column
    for row, line in zip(rows, lines):
        for column, cell in row.items():
            if column in ("error_number", "message") and column not in line:
                assert cell == ("0" if column == "error_number" else ""), column  # an ok line has neither
                continue
            expected = line[column] if column in line else line.get("metrics", {}).get(column)
            if expected is None:
                assert cell == "", column
            elif isinstance(expected, bool):
                assert cell == str(expected).lower(), column
            elif isinstance(expected, (int, float)):
                assert float(cell) == expected, column
            else:
                assert cell == expected, column
    assert rows[-1]["status"] == "file error" and rows[-1]["error_number"] == "53"
