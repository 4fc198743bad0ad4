"""The example script runs without a display and writes its figure files."""

import os
import subprocess
import sys

from conftest import SOURCE


def test_the_example_writes_its_figures(tmp_path):
    environment = dict(os.environ, MPLBACKEND="Agg")
    finished = subprocess.run(
        [sys.executable, str(SOURCE / "examples" / "cash_flows.py"), str(SOURCE / "samples" / "FLEET.DTA"),
         str(tmp_path), "--trials", "40"],
        env=environment, capture_output=True, text=True, timeout=300,
    )
    assert finished.returncode == 0, finished.stderr
    assert finished.stdout.startswith("DELIVERY FLEET: rate 0.0569")
    for name in ["cash_flows.png", "tornado.png", "risk.png"]:
        image = (tmp_path / name).read_bytes()
        assert image.startswith(b"\x89PNG\r\n\x1a\n") and len(image) > 10000, name
