"""Every example of the README runs as written: its Python blocks and its quorvex-batch
commands, in the README's order, in a fresh folder holding a copy of the samples."""

import os
import pathlib
import shutil
import subprocess
import sys

import pytest

from conftest import SOURCE


def code_blocks(text):
    """The README's indented code blocks (blank lines inside kept), outside fenced ones."""
    blocks, block, fenced, previous = [], [], False, ""
    for line in text.splitlines() + [""]:
        if line.startswith("```"):
            fenced = not fenced
            continue
        if not fenced and line.startswith("    ") and (block or not previous.strip()):
            block.append(line[4:])
        elif block and not line.strip():
            block.append("")
        elif block:
            blocks.append("\n".join(block).strip("\n"))
            block = []
        previous = line
    if block:
        blocks.append("\n".join(block).strip("\n"))
    return blocks


def examples(text):
    """The Python blocks and the quorvex-batch commands (a usage synopsis is no command),
    each as (kind, code), in the README's order."""
    found = []
    for block in code_blocks(text):
        if block.startswith(("import ", "from ")):
            found.append(("python", block))
            continue
        for command in block.replace("\\\n", " ").splitlines():
            if command.startswith("quorvex-batch ") and "[OPTIONS]" not in command:
                found.append(("shell", command))
    return found


def test_the_readme_has_the_examples_it_shows():
    kinds = [kind for kind, _ in examples((SOURCE / "README.md").read_text())]
    assert kinds.count("python") >= 2 and kinds.count("shell") >= 4


def test_every_readme_example_runs_as_written(tmp_path):
    shutil.copytree(SOURCE / "samples", tmp_path / "samples")
    environment = dict(os.environ, PATH=str(pathlib.Path(os.environ["QUORVEX_BATCH"]).parent) + os.pathsep +
                       os.environ["PATH"])
    for kind, code in examples((SOURCE / "README.md").read_text()):
        command = [sys.executable, "-c", code] if kind == "python" else ["bash", "-e", "-o", "pipefail", "-c", code]
        ran = subprocess.run(command, cwd=tmp_path, env=environment, capture_output=True, text=True, timeout=600)
        assert ran.returncode == 0, f"{code}\n{ran.stdout[-2000:]}\n{ran.stderr[-4000:]}"
    # What the examples say they write.
    for written in ["reports/FLEET.pagewise.PRN", "tables/periods.csv", "pages/index.html", "results.jsonl",
                    "FLEET.PRN", "FLEET2.DTA"]:
        assert (tmp_path / written).stat().st_size > 0, written
