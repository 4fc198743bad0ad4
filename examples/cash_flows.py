"""Loads a sample project, calculates it, plots its cash flows and its tornado of
sensitivities, and runs a small risk analysis of its prices; writes the figures as PNG.

    PYTHONPATH=build/release/python python3 examples/cash_flows.py samples/FLEET.DTA out/

Without a display set MPLBACKEND=Agg.
"""

import argparse
import pathlib
from concurrent.futures import ThreadPoolExecutor

import matplotlib.pyplot as plt
import numpy

import quorvex


def plot_cash_flows(result: quorvex.Result, title: str, path: pathlib.Path) -> None:
    periods = result.periods
    figure, axes = plt.subplots(figsize=(9, 4.5))
    axes.bar(periods.index, periods["A.T. NET CASH FLOW"], color="tab:blue", label="A.T. NET CASH FLOW")
    axes.plot(periods.index, periods["ACUM NET CASH FLOW"] * 1000, color="tab:red", marker="o",
              label="ACUM NET CASH FLOW")
    axes.axhline(0, color="black", linewidth=0.8)
    axes.set(title=f"{title}: cash flows", xlabel=f"{periods.index.name}-END", ylabel="$")
    axes.legend()
    figure.tight_layout()
    figure.savefig(path)
    plt.close(figure)


def plot_tornado(result: quorvex.Result, title: str, path: pathlib.Path) -> None:
    table = result.sensitivities
    rate = table.columns[1].split()[0]  # IRR or EqRR
    low, high = table[f"{rate} -10%"] - result.rate, table[f"{rate} +10%"] - result.rate
    order = (high - low).abs().sort_values().index
    figure, axes = plt.subplots(figsize=(8, 4))
    axes.barh(order, low[order], color="tab:orange", label="-10%")
    axes.barh(order, high[order], color="tab:green", label="+10%")
    axes.axvline(0, color="black", linewidth=0.8)
    axes.set(title=f"{title}: {rate} {result.rate:.4f}, change at -10 % and +10 %", xlabel=f"change of the {rate}")
    axes.legend()
    figure.tight_layout()
    figure.savefig(path)
    plt.close(figure)


def price_risk(project: quorvex.Project, trials: int, seed: int) -> numpy.ndarray:
    """The rates of return of the project with its prices scaled by a factor drawn
    uniformly from 0.9 to 1.1 for each trial; the trials run on a thread pool (the
    calculation releases the GIL). Trials that cannot compute are left out."""
    factors = numpy.random.default_rng(seed).uniform(0.9, 1.1, trials).astype(numpy.float32)

    def trial(factor: numpy.float32) -> float:
        varied = project.copy()
        varied.revenue_per_unit[1:] *= factor
        try:
            return varied.calculate().rate
        except quorvex.Error:
            return numpy.nan

    with ThreadPoolExecutor() as pool:
        rates = numpy.array(list(pool.map(trial, factors)))
    return rates[~numpy.isnan(rates)]


def plot_risk(rates: numpy.ndarray, title: str, path: pathlib.Path) -> None:
    figure, axes = plt.subplots(figsize=(8, 4))
    axes.hist(rates, bins=20, color="tab:purple")
    axes.set(title=f"{title}: rate of return with prices ±10 % ({len(rates)} trials)", xlabel="rate", ylabel="trials")
    figure.tight_layout()
    figure.savefig(path)
    plt.close(figure)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("project", type=pathlib.Path, help="a project file (.DTA)")
    parser.add_argument("folder", type=pathlib.Path, help="the folder the PNG files go to")
    parser.add_argument("--trials", type=int, default=200, help="trials of the risk analysis")
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()

    project = quorvex.load(arguments.project)
    result = project.copy().calculate()
    title = project.project_title
    arguments.folder.mkdir(parents=True, exist_ok=True)
    plot_cash_flows(result, title, arguments.folder / "cash_flows.png")
    plot_tornado(result, title, arguments.folder / "tornado.png")
    rates = price_risk(project, arguments.trials, arguments.seed)
    plot_risk(rates, title, arguments.folder / "risk.png")
    print(f"{title}: rate {result.rate:.4f}; with prices ±10 %: 5 % of trials below {numpy.quantile(rates, 0.05):.4f}, "
          f"95 % below {numpy.quantile(rates, 0.95):.4f}")


if __name__ == "__main__":
    main()
