"""The type stub of the extension names what the extension has, no more and no less."""

import ast
import pathlib

import pytest

import quorvex
from quorvex import _core

STUB = ast.parse((pathlib.Path(quorvex.__file__).parent / "_core.pyi").read_text())


def stub_class(name: str) -> dict[str, bool]:
    """The members of a class of the stub, each with whether it can be set."""
    members: dict[str, bool] = {}
    body = next(node for node in STUB.body if isinstance(node, ast.ClassDef) and node.name == name).body
    for node in body:
        if isinstance(node, ast.AnnAssign):
            members[node.target.id] = True
        elif isinstance(node, ast.FunctionDef):
            decorators = [ast.unparse(decorator) for decorator in node.decorator_list]
            members[node.name] = members.get(node.name, False) or any(d.endswith(".setter") for d in decorators)
    return members


def module_class(cls) -> dict[str, bool]:
    members = {}
    for name, attribute in vars(cls).items():
        if isinstance(attribute, property):
            members[name] = attribute.fset is not None
        elif not name.startswith("_") or name in ("__copy__", "__deepcopy__"):
            members[name] = False
    return members


@pytest.mark.parametrize("cls", [_core.Project, _core.Result], ids=lambda cls: cls.__name__)
def test_every_member_stands_in_the_stub_as_settable_or_read_only(cls):
    assert stub_class(cls.__name__) == module_class(cls)


def test_the_module_functions_and_the_keywords_of_new_stand_in_the_stub():
    functions = {node.name: node for node in STUB.body if isinstance(node, ast.FunctionDef)}
    assert set(functions) == {"load", "new", "risk"}
    required = dict(analysis_periods=10, project_life=8, analysis_option="RR")
    samples = {"float": 1, "str": "A", "PeriodEntries": {1: 1}, "Mapping[int, str]": {1: "A"},
               "tuple[float, float]": (100, 0)}
    for argument in functions["new"].args.kwonlyargs:
        if argument.arg in required:
            continue
        value = samples[ast.unparse(argument.annotation)]
        quorvex.new(**{**required, argument.arg: value})  # a name new() does not take is a TypeError
