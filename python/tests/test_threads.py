"""A calculation releases the GIL: threads calculate side by side, with the results a
single thread gives."""

import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

import numpy

import quorvex
from conftest import SAMPLES


def variants(count: int) -> list[quorvex.Project]:
    """Copies of the samples, each with its prices scaled by its own factor from 0.9 to 1.1."""
    samples = [quorvex.load(sample) for sample in SAMPLES]
    projects = []
    for index in range(count):
        project = samples[index % len(samples)].copy()
        project.revenue_per_unit[1:] *= numpy.float32(0.9 + 0.2 * index / (count - 1))
        projects.append(project)
    return projects


def long_variants(count: int) -> list[quorvex.Project]:
    """Projects of 200 periods (their calculation releases the GIL), each with its own price."""
    return [
        quorvex.new(
            project_title="LONG", analysis_periods=200, project_life=200, analysis_option="RR", tax_rate=30,
            discount_rate=2, depreciable_assets=1000000, first_units=1000, first_revenue_per_unit=40 + index,
            first_direct_cost_per_unit=20, first_payroll_cost=5000,
        )
        for index in range(count)
    ]


def outcome(project: quorvex.Project):
    try:
        result = project.calculate()
    except quorvex.Error as error:
        return type(error).__name__, error.number
    return result.figures, result.periods.to_numpy().tobytes(), result.report("sideways")


def outcomes(projects: list[quorvex.Project], threads: int):
    with ThreadPoolExecutor(max_workers=threads) as pool:
        return list(pool.map(outcome, [project.copy() for project in projects]))


def test_eight_threads_give_the_results_of_one():
    projects = variants(160) + long_variants(16)
    alone = outcomes(projects, 1)
    assert sum(isinstance(result[0], dict) for result in alone) > 166
    assert outcomes(projects, 8) == alone


def test_a_calculation_leaves_the_project_as_it_was():
    for project in variants(5):
        before = project.copy()
        result = project.calculate()
        assert project.run_rate.tobytes() == before.run_rate.tobytes()
        assert project.revenue_per_unit.tobytes() == before.revenue_per_unit.tobytes()
        # The project as the program leaves it after Calc is the result's.
        assert result.project.run_rate[1] == numpy.float32(result.rate)
        project.revenue_per_unit[1:] = 0
        assert result.periods["revenue_per_unit"].iloc[1] > 0


def test_another_thread_runs_while_a_small_project_calculates(fleet):
    # With a switch interval longer than the test the interpreter never takes the GIL
    # from this thread: the other thread can only run while a calculation lets go of it.
    interval = sys.getswitchinterval()
    ready, woken, ran = threading.Event(), threading.Event(), threading.Event()
    other = threading.Thread(target=lambda: (ready.set(), woken.wait(), ran.set()))
    other.start()
    ready.wait()
    time.sleep(0.05)  # the other thread is waiting for woken, without the GIL
    sys.setswitchinterval(1000)
    try:
        woken.set()
        deadline = time.monotonic() + 10
        while not ran.is_set() and time.monotonic() < deadline:
            fleet.calculate()
        assert ran.is_set()
    finally:
        sys.setswitchinterval(interval)
        other.join()
