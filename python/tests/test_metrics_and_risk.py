"""The decision metrics and the risk analysis of the module are the batch tool's: the same
figures for the same projects, seeds and factors."""

import json
import math
import os
import signal
import subprocess
import threading
import time

import numpy
import pandas
import pytest

import quorvex
from conftest import SAMPLES, SOURCE

F = numpy.float32


def batch_json(*arguments):
    """The JSON lines of the batch tool, one a project."""
    finished = subprocess.run([os.environ["QUORVEX_BATCH"], "--json", *map(str, arguments)],
                              capture_output=True, text=True, check=False)
    return [json.loads(line) for line in finished.stdout.splitlines()]


def same(batch, module):
    """The JSON's number and the module's are one float: both the shortest text's value."""
    if batch is None:
        return math.isnan(module)
    return batch == module and isinstance(batch, bool) == isinstance(module, bool)


def test_the_metrics_are_the_batch_tools_for_every_sample():
    lines = batch_json(*SAMPLES)
    results = [quorvex.load(line["file"]).calculate() for line in lines]
    for line, result in zip(lines, results):
        metrics = result.metrics
        assert isinstance(metrics, pandas.Series) and metrics.name == line["title"]
        assert list(metrics.index) == list(line["metrics"])
        for name, value in line["metrics"].items():
            assert same(value, metrics[name]), (line["file"], name)
    frame = quorvex.metrics_frame(results)
    assert list(frame.index) == [line["title"] for line in lines]
    assert list(frame.columns) == ["mode", "period_unit", "rate_of_return", "rate_status", *lines[0]["metrics"]]
    assert (frame["period_unit"] == [line["period_unit"] for line in lines]).all()
    assert list(frame["net_present_value"]) == [line["metrics"]["net_present_value"] for line in lines]


RISK = dict(vary={"price": "tri:0.8,1,1.2", "units": ("uni", 0.9, 1.1)}, correlate={("price", "units"): -0.5}, seed=7)
RISK_OPTIONS = ["--vary", "price=tri:0.8,1,1.2", "--vary", "units=uni:0.9,1.1", "--correlate", "price,units=-0.5",
                "--seed", "7"]


@pytest.mark.parametrize("sample", SAMPLES, ids=lambda path: path.stem)
def test_the_risk_figures_are_the_batch_tools(sample):
    trials = quorvex.risk(quorvex.load(sample), 60, threads=2, **RISK)
    expected = batch_json("--risk", 60, *RISK_OPTIONS, sample)[0]["risk"]
    figures = trials.attrs["figures"]
    assert trials.attrs["computed"] == expected["computed"]
    assert trials.attrs["uncomputable"] == expected["uncomputable"]
    assert trials.attrs["hurdle"] == expected["hurdle"]
    assert trials.attrs["measure"] == expected["measure"]
    for name in ["mean", "sd", "p5", "p10", "p50", "p90", "p95", "miss_probability"]:
        assert same(expected[name], figures[name]), name
        assert same(expected["standard_errors"][name], figures["standard_errors"][name]), name


def test_the_trials_are_the_same_whatever_the_threads(fleet):
    before = fleet.copy()
    one = quorvex.risk(fleet, 80, threads=1, **RISK)
    pandas.testing.assert_frame_equal(quorvex.risk(fleet, 80, threads=8, **RISK), one, check_exact=True)
    assert list(one.columns) == ["units", "price", "variable", "fixed", "assets", "outcome", "error_number",
                                 "rate_of_return", "life_cycle_cost", "capitalized_value", "measured"]
    assert one.attrs["measure"] == "rate_of_return" and (one["outcome"] == "ok").all()
    assert (one[["variable", "fixed", "assets"]] == 1).all().all()  # the factors not named are held at 1
    assert one["price"].between(0.8, 1.2).all() and one["price"].corr(one["units"], method="spearman") < 0
    assert (one["measured"] == one["rate_of_return"]).all()
    assert fleet.run_rate[1] == before.run_rate[1]  # the project is not changed


def test_factors_held_at_one_give_the_base_run(fleet):
    held = quorvex.risk(fleet, 3, vary={"units": "tri:1,1,1"})
    assert (held["rate_of_return"] == fleet.copy().calculate().rate).all()


@pytest.mark.parametrize("vary, correlate", [
    ({"salary": "tri:0.9,1,1.1"}, {}),
    ({"price": "tri:1.2,1,0.8"}, {}),
    ({"price": "beta:1,2"}, {}),
    ({}, {("price", "price"): 0.5}),
])
def test_factors_that_describe_no_distribution_are_refused(fleet, vary, correlate):
    with pytest.raises(ValueError):
        quorvex.risk(fleet, 10, vary=vary, correlate=correlate)


def test_without_a_computed_trial_the_figures_are_nan(fleet):
    trials = quorvex.risk(fleet, 20, vary={"units": "uni:0,0.0000001"}, hurdle=0.05)
    assert trials.attrs["computed"] == 0
    figures = trials.attrs["figures"]
    for name in ("mean", "sd", "p5", "p50", "p95", "miss_probability"):
        assert math.isnan(figures[name]), name


def test_ctrl_c_stops_a_risk_analysis_at_once():
    """A KeyboardInterrupt within a fraction of a second of SIGINT, not after the trials."""
    project = quorvex.load(SOURCE / "samples" / "FLEET.DTA")
    timer = threading.Timer(0.5, os.kill, (os.getpid(), signal.SIGINT))
    started = time.monotonic()
    timer.start()
    with pytest.raises(KeyboardInterrupt):
        quorvex.risk(project, 2_000_000)
    late = time.monotonic() - started - 0.5
    timer.join()
    print(f"KeyboardInterrupt {late * 1000:.0f} ms after SIGINT")
    assert late < 10  # generous for a loaded machine (0.1 s unloaded); the trials took 39 s


@pytest.mark.parametrize("trials", [0, 10_000_001, 10**10])
def test_a_number_of_trials_beyond_memory_is_refused(fleet, trials):
    with pytest.raises(ValueError, match="from 1 to 10000000"):
        quorvex.risk(fleet, trials)
