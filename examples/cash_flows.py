"""Loads a sample project, calculates it, plots its cash flows and its tornado of
sensitivities, and runs a small risk analysis; writes the figures as PNG.

    PYTHONPATH=build/release/python python3 examples/cash_flows.py samples/FLEET.DTA out/

Without a display set MPLBACKEND=Agg.
"""

import argparse
import pathlib

import matplotlib.pyplot as plt
import quorvex


def plot_cash_flows(result: quorvex.Result, title: str, path: pathlib.Path) -> None:
    periods, labels = result.periods, result.labels
    figure, axes = plt.subplots(figsize=(9, 4.5))
    for name, draw, colour in [("after_tax_net_cash_flow", axes.bar, "tab:blue"),
                               ("cumulative_net_cash_flow", axes.plot, "tab:red")]:
        draw(periods.index, periods[name], color=colour, label=labels[name])
    axes.axhline(0, color="black", linewidth=0.8)
    axes.set(title=f"{title}: cash flows", xlabel=f"end of {result.period_unit}", ylabel="$")
    axes.legend()
    figure.tight_layout()
    figure.savefig(path)
    plt.close(figure)


def plot_tornado(result: quorvex.Result, title: str, path: pathlib.Path) -> None:
    table = result.sensitivities
    rate = "EqRR" if result.rate_kind == "equity" else "IRR"
    low, high = table["rate_down"] - table["rate_base"], table["rate_up"] - table["rate_base"]
    order = (high - low).abs().sort_values().index
    figure, axes = plt.subplots(figsize=(8, 4))
    axes.barh(order, low[order], color="tab:orange", label="-10%")
    axes.barh(order, high[order], color="tab:green", label="+10%")
    axes.axvline(0, color="black", linewidth=0.8)
    axes.set(title=f"{title}: {rate} {table['rate_base'].iloc[0]:.4f} a {result.period_unit}, change at -10 % and +10 %",
             xlabel=f"change of the {rate}")
    axes.legend()
    figure.tight_layout()
    figure.savefig(path)
    plt.close(figure)


def plot_risk(trials, title: str, path: pathlib.Path) -> None:
    """The histogram of the measured values of the risk trials, with the hurdle marked."""
    measure, figures = trials.attrs["measure"], trials.attrs["figures"]
    figure, axes = plt.subplots(figsize=(8, 4))
    axes.hist(trials["measured"].dropna(), bins=20, color="tab:purple")
    if trials.attrs["hurdle"] is not None:
        axes.axvline(trials.attrs["hurdle"], color="black", linestyle="--", label="hurdle")
        axes.legend()
    axes.set(title=f"{title}: {measure} over {trials.attrs['computed']} trials, P50 {figures['p50']:.4f}",
             xlabel=measure, ylabel="trials")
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
    # Each of the five sensitivity factors drawn from a triangle of 90 % to 110 %.
    trials = quorvex.risk(project, arguments.trials, seed=arguments.seed)
    plot_risk(trials, title, arguments.folder / "risk.png")
    figures = trials.attrs["figures"]
    print(f"{title}: rate {result.rate_of_return:.4f}; risk: P5 {figures['p5']:.4f}, P95 {figures['p95']:.4f}")


if __name__ == "__main__":
    main()
