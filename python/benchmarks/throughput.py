"""Calculations per second through the quorvex module: on one thread, on several threads
(one for every core unless --threads says), on a local Dask cluster of four worker
processes, and the module's import time. Run it on an optimised build:

    cmake --preset release && cmake --build --preset release
    PYTHONPATH=build/release/python python3 python/benchmarks/throughput.py

Two workloads: the samples with their prices varied (10 to 25 periods: a calculation
takes tens of microseconds, so the interpreter's share of each call is large), and a
project of 200 periods built by quorvex.new(). The threads are timed in turn with one
thread, several times each; the fastest of each gives the ratio (the one least disturbed
by the rest of the machine). The cluster's figure includes loading
each file on the workers, and is shown beside the same work on one thread; with
--batch, the C++ batch tool runs over the same files in the same run.
"""

import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

import numpy

import quorvex
import quorvex.cluster

SAMPLES = sorted((pathlib.Path(__file__).resolve().parents[2] / "samples").glob("*.DTA"))


def variants(count: int) -> list[quorvex.Project]:
    samples = [quorvex.load(sample) for sample in SAMPLES]
    projects = []
    for index in range(count):
        project = samples[index % len(samples)].copy()
        project.revenue_per_unit[1:] *= numpy.float32(0.9 + 0.2 * index / max(count - 1, 1))
        projects.append(project)
    return projects


def long_project() -> quorvex.Project:
    return quorvex.new(
        project_title="200 PERIODS", analysis_periods=200, project_life=200, analysis_option="RR", tax_rate=30,
        inflation_rate=0.5, discount_rate=2, compounding_rate=2, working_capital_rate=2, depreciable_assets=1000000,
        first_units=1000, first_revenue_per_unit=50, first_direct_cost_per_unit=20, first_payroll_cost=5000,
        first_admin_gen_cost=2000,
    )


def calculate(project: quorvex.Project) -> None:
    try:
        project.calculate()
    except quorvex.Error:
        pass


def rate(seconds: float, count: int) -> str:
    return f"{count / seconds:10.0f} calculations/s ({count} in {seconds:.2f} s)"


def threads(projects: list[quorvex.Project], workers: int) -> float:
    """Seconds for the projects calculated on a pool of threads, each looping over a share."""
    shares = [[project.copy() for project in projects[worker::workers]] for worker in range(workers)]
    with ThreadPoolExecutor(max_workers=workers) as pool:
        start = time.perf_counter()
        list(pool.map(lambda share: [calculate(project) for project in share], shares))
        return time.perf_counter() - start


def thread_ratio(projects: list[quorvex.Project], workers: int, repetitions: int) -> tuple[float, float]:
    """The fastest seconds on one thread and on the workers, timed in turn."""
    one, several = [], []
    for _ in range(repetitions):
        one.append(threads(projects, 1))
        several.append(threads(projects, workers))
    return min(one), min(several)


def import_time(runs: int = 9) -> float:
    code = "import time; start = time.perf_counter(); import quorvex; print(time.perf_counter() - start)"
    times = [float(subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True).stdout)
             for _ in range(runs)]
    return statistics.median(times)


def cluster(paths: list[pathlib.Path]) -> float:
    from distributed import Client, LocalCluster

    with LocalCluster(n_workers=4, threads_per_worker=1, processes=True, dashboard_address=None) as local:
        with Client(local) as client:
            quorvex.cluster.calculate_files(client, paths[:40])  # the workers import the module first
            start = time.perf_counter()
            quorvex.cluster.calculate_files(client, paths)
            return time.perf_counter() - start


def batch_tool(tool: str, paths: list[pathlib.Path], jobs: int) -> float:
    """Seconds for the batch tool to load and calculate the files (JSON lines, thrown away)."""
    start = time.perf_counter()
    subprocess.run([tool, "--json", "-j", str(jobs), *map(str, paths)], stdout=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--count", type=int, default=20000, help="calculations for each measurement")
    parser.add_argument("--batch", help="the quorvex-batch program, measured on the same files")
    parser.add_argument("--threads", type=int, default=len(os.sched_getaffinity(0)), help="threads side by side")
    parser.add_argument("--repetitions", type=int, default=5, help="timings of each thread count")
    parser.add_argument("--threads-only", action="store_true", help="only the threads: no files, cluster or import")
    arguments = parser.parse_args()
    workers = arguments.threads
    projects = variants(arguments.count)
    long = [long_project()] * (arguments.count // 10)
    if not arguments.threads_only:
        print(f"import quorvex: {import_time() * 1000:.0f} ms (median of 9 fresh interpreters)")
    for name, workload in [("samples", projects), ("200 periods", long)]:
        one, several = thread_ratio(workload, workers, arguments.repetitions)
        print(f"{name}, 1 thread:   {rate(one, len(workload))}")
        print(f"{name}, {workers} threads: {rate(several, len(workload))}, {one / several:.2f} x one thread")
    if arguments.threads_only:
        return
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for index, project in enumerate(projects):
            paths.append(pathlib.Path(folder) / f"P{index:05}.DTA")
            project.save(paths[-1])
        start = time.perf_counter()
        quorvex.cluster.frame_of(quorvex.cluster.figures_of_files(paths))
        print(f"files, 1 thread: {rate(time.perf_counter() - start, len(paths))} (load and calculate)")
        print(f"files, 4 workers:{rate(cluster(paths), len(paths))} (LocalCluster, load and calculate)")
        if arguments.batch:
            for jobs in (1, workers):
                print(f"batch tool -j {jobs}:{rate(batch_tool(arguments.batch, paths, jobs), len(paths))}")


if __name__ == "__main__":
    main()
