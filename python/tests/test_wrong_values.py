"""Wrong values say what to do: a value of the wrong type is a TypeError naming the value
and the type it takes; a value out of range is refused (EntryRefused, a ValueError and a
quorvex.Error) naming the value and its range, and a rate typed as a percent names the
fraction meant. A refused value leaves the project as it was."""

import numpy
import pytest

import quorvex
from test_project import river_mill

RATES = {
    "borrowing_rate", "reinvestment_rate", "tax_rate", "inflation_rate", "compounding_rate", "discount_rate",
    "working_capital_rate", "revenue_ad_valorem_rate", "inventory_ad_valorem_rate", "fixed_asset_ad_valorem_rate",
}
LISTS = ["new_fixed_assets", "units", "revenue_per_unit", "other_income", "direct_cost_per_unit", "payroll_cost",
         "admin_gen_cost", "depreciation", "tax_debits", "tax_credits"]


def settable_names(fleet, value_type):
    return [name for name, attribute in vars(quorvex.Project).items()
            if isinstance(attribute, property) and attribute.fset and isinstance(getattr(fleet, name), value_type)]


def test_every_settable_value_names_the_type_it_takes(fleet):
    numbers, texts = settable_names(fleet, float), settable_names(fleet, str)
    series = settable_names(fleet, numpy.ndarray)
    assert RATES <= set(numbers) and "first_units" in numbers and "project_title" in texts and "units" in series
    wrong = [(name, value, "a number") for name in numbers for value in ("abc", None, True, [1.0], 1j)]
    wrong += [(name, value, "a str") for name in texts for value in (5, None, b"RR")]
    wrong += [(name, value, "201 numbers") for name in series for value in ("abc", None, ["x"] * 201)]
    for name, value, expected in wrong:
        before = fleet.copy()
        with pytest.raises(TypeError, match=f"^{name} takes {expected}"):
            setattr(fleet, name, value)
        assert repr(getattr(fleet, name)) == repr(getattr(before, name)), name


@pytest.mark.parametrize("rate, hint", [
    (30, "not 30: for 30 % give 0.3"),
    (10, "not 10: for 10 % give 0.1"),
    (1.5, "not 1.5: for 1.5 % give 0.015"),
    (250, "not 250$"),
    (-1, "not -1$"),
])
def test_every_rate_is_a_fraction_and_a_percent_is_named_as_one(fleet, rate, hint):
    assert RATES == {name for name in settable_names(fleet, float) if name.endswith("_rate")}
    for name in sorted(RATES):
        before = getattr(fleet, name)
        with pytest.raises(quorvex.EntryRefused, match=f"^{name} is a fraction a period, above -1 and at most 1, "
                           + hint.replace("+", r"\+")) as refused:
            setattr(fleet, name, rate)
        assert isinstance(refused.value, ValueError) and getattr(fleet, name) == before


def test_rates_in_their_range_are_taken(fleet):
    for name in RATES:
        for rate in (1, 0.3, 0, -0.5):
            setattr(fleet, name, rate)
            assert numpy.float32(getattr(fleet, name)) == numpy.float32(rate)


def test_the_ranges_of_counts_and_single_precision(fleet):
    cases = [("analysis_periods", 201, 0, "3 to 200"), ("analysis_periods", 2.5, 0, "3 to 200"),
             ("project_life", 2, 0, "from 3 periods up"),
             ("first_units", 1e39, 6, "within single precision"), ("first_units", 10**400, 6, "401 digits"),
             ("land_cost", float("inf"), 6, "not inf")]
    for name, value, number, expected in cases:
        with pytest.raises(quorvex.EntryRefused, match=expected) as refused:
            setattr(fleet, name, value)
        assert refused.value.number == number and name in str(refused.value)


def test_period_entries_name_the_list_and_the_form_they_take(fleet):
    for entries, expected in [(5, "units takes a mapping"), ([1, 2], "not 1 among them"),
                              ({1: "x"}, "units amount takes a number"), ({"one": 5}, "units period takes a number")]:
        with pytest.raises(TypeError, match=expected):
            fleet.enter_periods("units", entries)
    assert fleet.units[1] == 3000


def test_new_names_each_keyword_and_the_type_it_takes():
    numbers = ["analysis_periods", "project_life", "tax_rate", "land_cost", "first_units", "first_payroll_cost"]
    cases = [(name, "ten", f"^{name} takes a number") for name in numbers]
    cases += [(name, 5, f"^{name} takes a str") for name in ("project_title", "analysis_option")]
    cases += [(name, 5, f"^{name} takes a mapping of period to amount") for name in LISTS]
    cases += [("line_labels", ["A"], "^line_labels takes a dict"), ("line_labels", {1: 3}, "^line label 1 takes a str"),
              ("line_labels", {"1": "A"}, "by int"), ("learning_curve", 50, "^learning_curve takes a"),
              ("market_entry_curve", (50, "x"), "^market_entry_curve rate takes a number")]
    for name, value, expected in cases:
        with pytest.raises(TypeError, match=expected):
            river_mill(**{name: value})


def test_new_takes_rates_as_percents_and_refuses_what_no_percent_is():
    for name in sorted(RATES):
        with pytest.raises(quorvex.EntryRefused, match=f"^{name} is typed as a percent a period in new\\(\\), "
                           "above -100 and at most 100, not 3000$"):
            river_mill(**{name: 3000})
        assert getattr(river_mill(**{name: 100}), name) == 1
