"""One version for the product, shown by the program, the batch tool and the module; a
Result says what it holds."""

import os
import re
import subprocess

import quorvex
from conftest import SOURCE


def test_the_program_the_batch_tool_and_the_module_show_one_version():
    assert re.fullmatch(r"\d+\.\d+(\.\d+)?", quorvex.__version__)
    for variable, name in [("QUORVEX_PROGRAM", "quorvex"), ("QUORVEX_BATCH", "quorvex-batch")]:
        shown = subprocess.run([os.environ[variable], "--version"], capture_output=True, text=True, check=True)
        assert shown.stdout == f"{name} {quorvex.__version__}\n"


def test_a_result_shows_its_title_mode_and_headline_figures():
    fleet = repr(quorvex.load(SOURCE / "samples" / "FLEET.DTA").calculate())
    assert fleet == ("<quorvex.Result 'DELIVERY FLEET' RR: rate=0.056880414 (IRR, per quarter), "
                     "life_cycle_cost=35.663517>")
    warehouse = repr(quorvex.load(SOURCE / "samples" / "WAREHSE.DTA").calculate())
    assert warehouse == ("<quorvex.Result 'LEASED WAREHOUSE' PV: rate=0.07999984 (IRR, per year), "
                         "life_cycle_cost=180000.28, capitalized_value=1198537.8>")
