"""Two thousand projects calculated on a local Dask cluster of four worker processes give
every figure of the calculation in this process."""

import numpy
import pandas
import pytest
from distributed import Client, LocalCluster

import quorvex
import quorvex.cluster
from conftest import SAMPLES


@pytest.fixture(scope="module")
def project_files(tmp_path_factory):
    """Copies of the samples with their prices scaled from 0.8 to 1.2, saved as files."""
    folder = tmp_path_factory.mktemp("projects")
    samples = [quorvex.load(sample) for sample in SAMPLES]
    paths = []
    for index in range(2000):
        project = samples[index % len(samples)].copy()
        project.revenue_per_unit[1:] *= numpy.float32(0.8 + 0.4 * index / 1999)
        path = folder / f"P{index:04}.DTA"
        project.save(path)
        paths.append(path)
    return paths


def test_a_local_cluster_gives_the_figures_of_the_local_calculation(project_files):
    local = quorvex.cluster.frame_of(quorvex.cluster.figures_of_files(project_files))
    with LocalCluster(n_workers=4, threads_per_worker=1, processes=True, dashboard_address=None) as cluster:
        with Client(cluster) as client:
            assert len(client.scheduler_info()["workers"]) == 4
            distributed = quorvex.cluster.calculate_files(client, project_files)
    assert list(distributed.columns) == list(quorvex.cluster.COLUMNS)
    assert len(distributed) == 2000
    assert (distributed["error_number"] == 0).sum() > 1900
    pandas.testing.assert_frame_equal(distributed, local, check_exact=True)


def test_a_file_that_fails_gives_a_row_with_its_error(tmp_path, fleet):
    fleet.enter_periods("units", {1: 0})  # the distribution of revenues divides by zero
    fleet.save(tmp_path / "FAULT.DTA")
    rows = quorvex.cluster.figures_of_files([tmp_path / "FAULT.DTA", tmp_path / "MISSING.DTA"])
    assert [row["error_number"] for row in rows] == [11, 53]
    assert [row["status"] for row in rows] == ["can't compute", "file error"]
    assert rows[0]["error_message"] == "Division by zero" and numpy.isnan(rows[0]["rate_of_return"])
    assert rows[0]["title"] == "DELIVERY FLEET" and numpy.isnan(rows[0]["net_present_value"])


def test_a_row_holds_the_title_mode_rate_metrics_and_status(fleet):
    (row,) = quorvex.cluster.figures_of_files([SAMPLES[1]])
    result = quorvex.load(SAMPLES[1]).calculate()
    assert (row["title"], row["mode"], row["period_unit"], row["status"]) == ("DELIVERY FLEET", "RR", "quarter", "ok")
    assert row["rate_of_return"] == result.rate_of_return and row["rate_status"] == "ok"
    assert {name: row[name] for name in result.metrics.index} == result.metrics.to_dict()
