"""The rates of return against numpy.roots, the NPV profile against numpy's polynomial,
goal seek as the batch tool's --solve, and the project left as it was."""

import json
import os
import subprocess

import numpy
import pytest

import quorvex
from conftest import SAMPLES

F = numpy.float32


def flows_of(result):
    """The outlay at time 0 and the after-tax net cash flows: period 0 to N of the periods,
    as the single-precision values the calculation holds."""
    flows = result.periods["after_tax_net_cash_flow"].to_numpy().astype(F).astype(float)
    assert flows[0] == -F(result.project.total_initial_investment)
    return flows


def numpy_rates(flows):
    """The real roots of numpy.roots in rates per period from -99 % to +1,000 %."""
    roots = numpy.roots(flows[::-1])
    real = roots[(numpy.abs(roots.imag) <= 1e-9 * numpy.abs(roots)) & (roots.real > 0)].real
    rates = numpy.sort(1 / real - 1)
    return rates[(rates >= -0.99) & (rates <= 10)]


@pytest.mark.parametrize("sample", SAMPLES, ids=lambda path: path.stem)
def test_the_roots_are_numpys_and_the_search_found_one_of_them(sample):
    project = quorvex.load(sample)
    result = project.calculate()
    rates = result.rates_of_return
    expected = numpy_rates(flows_of(result))
    assert numpy.allclose(rates["roots"], expected, rtol=1e-9, atol=1e-12), (rates["roots"], expected)
    assert rates["sign_changes"] == result.metrics["sign_changes"]
    assert rates["verdict"] == "one rate"
    if rates["rate_kind"] == "internal":
        assert rates["search_root"] in rates["roots"]
        assert abs(rates["search_root"] - rates["program_rate"]) <= 4 * numpy.finfo(F).eps * (1 + abs(result.rate))
    else:
        assert rates["search_root"] is None


def test_the_npv_profile_is_the_polynomial_of_the_flows(fleet):
    result = fleet.calculate()
    profile = result.npv_profile
    assert list(profile.columns) == ["rate", "npv"]
    assert len(profile) == 701
    assert profile["rate"].iloc[0] == -0.99 and profile["rate"].iloc[-1] == 10
    assert profile["rate"].is_monotonic_increasing
    flows = flows_of(result)
    for rate, npv in profile.iloc[::50].itertuples(index=False):
        assert npv == pytest.approx(numpy.polynomial.polynomial.polyval(1 / (1 + rate), flows), rel=1e-12, abs=1e-6)


def batch_solve(path, group, target):
    finished = subprocess.run([os.environ["QUORVEX_BATCH"], "--json", "--solve", group, "--for", target, str(path)],
                              capture_output=True, text=True, check=True)
    return json.loads(finished.stdout)["solve"]


def test_solve_is_the_batch_tools_and_leaves_the_project_as_it_was(fleet, tmp_path):
    fleet.save(tmp_path / "before.dta")
    rate_before = fleet.copy().calculate().rate
    solved = fleet.solve("units", rate=0.1)
    batch = batch_solve(SAMPLES[1], "units", "rate=0.1")
    assert solved["outcome"] == batch["outcome"] == "solved"
    assert F(solved["factor"]) == F(batch["factor"])
    assert solved["evaluations"] == batch["evaluations"]
    assert solved["reached"] == pytest.approx(0.1, abs=1e-6)
    assert solved["input_value"] == pytest.approx(solved["input_base"] * solved["factor"])
    fleet.save(tmp_path / "after.dta")
    assert (tmp_path / "before.dta").read_bytes() == (tmp_path / "after.dta").read_bytes()
    assert fleet.calculate().rate == rate_before


def test_an_unreachable_target_has_no_factor_and_the_range_found():
    printshop = quorvex.load(next(path for path in SAMPLES if path.stem == "PRINTSHP"))
    points = printshop.break_even(threads=1)
    assert list(points.index) == ["units", "price", "variable", "fixed", "assets"]
    assert points.attrs == {"metric": "npv", "target": 0.0}
    fixed = points.loc["fixed"]
    assert fixed["outcome"] == "no factor in range"
    assert fixed["factor"] is None or numpy.isnan(fixed["factor"])
    assert fixed["highest_reached"] < 0
    assert points.equals(printshop.break_even(threads=5))


def test_solve_takes_one_target_and_a_group_it_knows(fleet):
    with pytest.raises(ValueError, match="one target"):
        fleet.solve("price", npv=0, rate=0.1)
    with pytest.raises(ValueError, match="one target"):
        fleet.solve("price")
    with pytest.raises(ValueError, match="labour"):
        fleet.solve("labour", npv=0)
    assert fleet.solve("price", capitalized_value=1e6)["outcome"] == "wrong mode"
