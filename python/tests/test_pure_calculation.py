"""A calculation is a function of the project: calculate() and risk() leave the project as
it was, so that repeated and interleaved calls give the same bits as the batch tool."""

import json
import os
import subprocess

import numpy
import pytest

import quorvex
from conftest import SAMPLES, SOURCE

F = numpy.float32
PUMPSTN = SOURCE / "samples" / "PUMPSTN.DTA"


def batch_line(*arguments):
    finished = subprocess.run([os.environ["QUORVEX_BATCH"], "--json", *map(str, arguments)],
                              capture_output=True, text=True, check=True)
    return json.loads(finished.stdout.splitlines()[0])


def bits(value):
    return F(value).tobytes()


def risk_figures(project):
    return quorvex.risk(project, 200, seed=1).attrs["figures"]


@pytest.mark.parametrize("sample", SAMPLES, ids=lambda path: path.stem)
def test_repeated_and_interleaved_calls_give_the_batch_tools_bits(sample):
    expected = batch_line("--risk", 200, "--seed", 1, sample)
    project = quorvex.load(sample)
    first_risk = risk_figures(project)
    rates = {bits(project.calculate().rate) for _ in range(20)}
    assert rates == {bits(expected["rate_of_return"])}
    assert risk_figures(project) == first_risk
    result = project.calculate()
    assert bits(result.life_cycle_cost) == bits(expected["life_cycle_cost"])
    assert result.periods.to_numpy().tobytes() == quorvex.load(sample).calculate().periods.to_numpy().tobytes()
    assert first_risk["p50"] == expected["risk"]["p50"]
    assert first_risk["miss_probability"] == expected["risk"]["miss_probability"]


def test_a_life_cycle_project_keeps_its_entered_price():
    project = quorvex.load(PUMPSTN)
    entered = project.revenue_per_unit.copy()
    first = project.first_revenue_per_unit
    result = project.calculate()
    assert project.revenue_per_unit.tobytes() == entered.tobytes()
    assert project.first_revenue_per_unit == first
    # The solved price is the result's, and the program's project after Calc stores it.
    assert F(result.price) == result.project.revenue_per_unit[1]
    assert result.price != entered[1]
    assert result.project.first_revenue_per_unit == 0
