"""Result.chart(name) and the risk frame's charts: the Vega-Lite specification of each chart,
which Vega-Lite compiles and Vega runs without a warning, whose data hold the figures."""

import json
import shutil
import subprocess

import numpy as np
import pytest

import quorvex
from conftest import SAMPLES, SOURCE

NAMES = ["cash_flows", "tornado", "npv_profile", "revenue_shares"]

# Compiles each specification read as a JSON array on standard input, runs it in a Vega
# view without a renderer, and prints the warnings and errors of each.
RUN_SPECS = """
import * as vl from 'vega-lite';
import * as vega from 'vega';
let input = '';
for await (const chunk of process.stdin) input += chunk;
const problems = [];
for (const spec of JSON.parse(input)) {
  const found = [];
  const logger = {level() { return this; }, warn(...m) { found.push(m.join(' ')); },
                  error(...m) { found.push(m.join(' ')); }, info() {}, debug() {}};
  try {
    const compiled = vl.compile(spec, {logger});
    await new vega.View(vega.parse(compiled.spec), {renderer: 'none', logger}).runAsync();
  } catch (error) { found.push(String(error)); }
  problems.push(found);
}
console.log(JSON.stringify(problems));
"""


def single(value) -> np.float32:
    return np.float32(value)


def figures_of(result) -> dict:
    """The result's figures that the charts draw: the one place that knows their names."""
    life_cycle = "LIFE" in result.project.analysis_option
    sensitivities = result.sensitivities
    measure = "life_cycle_cost" if life_cycle else "rate"
    return {
        "flows": list(result.periods["after_tax_net_cash_flow"]),  # periods 0 to the time frame
        "running_sums": list(result.periods["cumulative_net_cash_flow"]),
        "shares": [result.variable_cost_share, result.fixed_cost_share, result.capital_recovery_share,
                   result.tax_cost_share, result.profit_share],
        "cases": list(sensitivities[f"{measure}_down"]) + list(sensitivities[f"{measure}_up"]),
        "profile": result.npv_profile,
        "roots": result.rates_of_return["roots"],
    }


@pytest.fixture(scope="module", params=SAMPLES, ids=lambda path: path.stem)
def result(request):
    return quorvex.load(request.param).calculate()


def test_every_chart_is_a_vega_lite_specification_that_runs_without_a_warning(result):
    specs = [result.chart(name) for name in NAMES]
    for spec in specs:
        assert spec["$schema"].startswith("https://vega.github.io/schema/vega-lite/v")
        assert spec["title"]["text"]
    assert problems_of(specs) == [[]] * len(NAMES)


def problems_of(specs: list) -> list:
    """The warnings and errors of each specification compiled by vega-lite and run by vega."""
    node = shutil.which("node")
    if node is None or not (SOURCE / "web" / "node_modules" / "vega-lite").is_dir():
        pytest.skip("no node or no web/node_modules (scripts/install-deps installs them)")
    run = subprocess.run([node, "--input-type=module", "-e", RUN_SPECS], input=json.dumps(specs), text=True,
                         capture_output=True, cwd=SOURCE / "web", timeout=120, check=True)
    return json.loads(run.stdout)


def layer(spec: dict, name: str) -> dict:
    """The layer of that name, searched through nested layers."""
    return layer_and_data(spec, name)[0]


def layer_and_data(spec: dict, name: str, data=None) -> tuple:
    """The layer of that name and the data it draws (its own or the nearest enclosing layer's)."""
    data = spec.get("data", data)
    for child in spec.get("layer", []):
        own = child.get("data", data)
        if child.get("name") == name:
            return child, own and own["values"]
        if "layer" in child:
            try:
                return layer_and_data(child, name, own)
            except KeyError:
                pass
    raise KeyError(name)


def test_the_charts_data_are_the_results_figures(result):
    cash_flows = result.chart("cash_flows")["data"]["values"]
    assert [row["period"] for row in cash_flows] == list(range(len(cash_flows)))
    figures = figures_of(result)
    assert [single(row["flow"]) for row in cash_flows] == [single(flow) for flow in figures["flows"]]
    assert [single(row["running_sum"]) for row in cash_flows] == [single(value) for value in figures["running_sums"]]

    shares = layer(result.chart("revenue_shares"), "shares")
    values = result.chart("revenue_shares")["data"]["values"]
    assert shares["mark"]["type"] == "bar"
    assert [single(row["share"]) for row in values] == [single(share) for share in figures_of(result)["shares"]]

    profile = figures_of(result)["profile"]
    profile = profile[np.isfinite(profile["npv"]) & (np.abs(profile["npv"]) < np.finfo(np.float32).max)]
    by_rate = dict(zip(profile["rate"].astype(np.float32), profile["npv"].astype(np.float32)))
    points = layer(result.chart("npv_profile"), "profile")["data"]["values"]
    assert len(points) >= 10
    for point in points:
        assert single(point["npv"]) == by_rate[single(point["rate"])]
    roots = layer(result.chart("npv_profile"), "roots")["data"]["values"]
    assert [single(root["rate"]) for root in roots] == [single(rate) for rate in figures_of(result)["roots"]]


def test_the_tornado_has_a_bar_for_each_case_but_the_placeholders_of_zero(result):
    cases = layer(result.chart("tornado"), "cases")["data"]["values"]
    expected = {single(value) for value in figures_of(result)["cases"] if value != 0 and not np.isnan(value)}
    assert {single(case["value"]) for case in cases} == expected
    assert all(case["value"] != 0 for case in cases)


def test_an_unknown_chart_is_a_value_error_naming_the_charts(fleet):
    with pytest.raises(ValueError, match="cash_flows, tornado, npv_profile, revenue_shares"):
        fleet.calculate().chart("pie")


def test_the_risk_frame_carries_the_pages_risk_charts(fleet):
    trials = quorvex.risk(fleet, 400, seed=7)
    charts = trials.attrs["charts"]
    assert sorted(charts) == ["histogram", "s_curve"]
    assert all(chart["title"]["text"] for chart in charts.values())
    assert problems_of(list(charts.values())) == [[], []]
    bins = layer_and_data(charts["histogram"], "bins")[1]
    assert sum(row["count"] for row in bins) == trials.attrs["computed"]
    assert single(layer_and_data(charts["histogram"], "hurdle")[1][0]["low"]) == single(trials.attrs["hurdle"])
    marks = layer_and_data(charts["s_curve"], "percentiles")[1]
    figures = trials.attrs["figures"]
    assert [single(mark["value"]) for mark in marks] == [single(figures[p]) for p in ("p10", "p50", "p90")]
