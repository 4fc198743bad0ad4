"""Fixtures of the module's tests: the repository's samples and golden reports."""

import os
import pathlib

import pytest

import quorvex

SOURCE = pathlib.Path(os.environ.get("QUORVEX_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
SAMPLES = sorted((SOURCE / "samples").glob("*.DTA"))
GOLDEN = SOURCE / "tests" / "golden"


@pytest.fixture
def fleet() -> quorvex.Project:
    """The quarterly delivery fleet: a rate of return without equity, 24 periods, a life of 16."""
    return quorvex.load(SOURCE / "samples" / "FLEET.DTA")
