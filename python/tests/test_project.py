"""A project's values under their names, set as the program's screens take them."""

import gc

import numpy
import pytest

import quorvex
from conftest import SOURCE

DATA = SOURCE / "python" / "tests" / "data"

F = numpy.float32


def test_the_values_are_named_as_the_data_model_names_them(fleet):
    assert fleet.project_title == "DELIVERY FLEET"
    assert (fleet.analysis_periods, fleet.project_life) == (24, 16)
    assert fleet.mode_rate_of_return == 1 and fleet.analysis_option == " R.O.R."
    assert fleet.line_labels[1] == "VAN SALES" and fleet.line_labels[8] == "QTR."
    assert fleet.iteration_limit == 15  # the start-up defaults
    assert fleet.tax_rate == 0.28  # the shortest text of the float, not 0.2800000011920929
    assert type(fleet.analysis_periods) is int and type(fleet.tax_rate) is float
    # A first-period value is named after its series; the old name reads and sets it too.
    assert fleet.first_payroll_cost == fleet.first_payroll_per_period == fleet.payroll_cost[1]
    fleet.first_admin_per_period = 500
    assert fleet.first_admin_gen_cost == 500 and fleet.admin_gen_cost[1] == 500


def test_new_takes_the_old_names_of_the_first_period_values():
    entries = dict(project_title="RIVER MILL", analysis_periods=10, project_life=8, analysis_option="RR")
    assert quorvex.new(**entries, first_payroll_per_period=900).first_payroll_cost == 900
    with pytest.raises(TypeError, match="twice"):
        quorvex.new(**entries, first_payroll_cost=900, first_payroll_per_period=900)


def test_a_series_is_a_float32_view_that_keeps_its_project():
    units = quorvex.load(SOURCE / "samples" / "FLEET.DTA").units
    gc.collect()
    assert units.dtype == numpy.float32 and units.shape == (201,)
    assert units[1] == 3000 and units[17] == 0
    project = quorvex.load(SOURCE / "samples" / "FLEET.DTA")
    project.units[3] = 2500
    assert project.units[3] == 2500
    project.units = numpy.arange(201)
    assert project.units[200] == 200
    with pytest.raises(ValueError):
        project.units = [1, 2, 3]
    with pytest.raises(ValueError):
        project.run_rate[1] = 0.5  # the run tables are read only


@pytest.mark.parametrize(
    "name, value",
    [
        ("analysis_periods", 2.99),
        ("analysis_periods", 200.01),
        ("analysis_periods", float("nan")),
        ("project_life", 2),
        ("tax_rate", float("inf")),
        ("first_units", 1e39),
        ("analysis_option", "Pv"),
        ("project_title", 'A "QUOTED" TITLE'),
    ],
)
def test_the_screens_refusals_leave_the_project_as_it_was(fleet, tmp_path, name, value):
    fleet.save(tmp_path / "BEFORE.DTA")
    with pytest.raises(quorvex.EntryRefused):
        setattr(fleet, name, value)
    fleet.save(tmp_path / "AFTER.DTA")
    assert (tmp_path / "AFTER.DTA").read_bytes() == (tmp_path / "BEFORE.DTA").read_bytes()


def test_the_time_frame_and_the_life_keep_the_life_within_the_time_frame(fleet):
    fleet.project_life = 10
    # The extension clears what lies beyond the life.
    assert fleet.units[10] == 3000 and fleet.units[11] == 0
    fleet.analysis_periods = 200
    fleet.project_life = 250
    assert (fleet.analysis_periods, fleet.project_life) == (200, 200)  # cut to the time frame
    fleet.analysis_periods = 3
    assert fleet.project_life == 3


def test_values_set_by_name_save_the_file_the_screens_save(fleet, tmp_path):
    # Items 14, 5 (first period), 13, 24, 2 and 18 of the data inputs screen: see data/README.md.
    fleet.tax_rate = F(30) / F(100)
    fleet.first_revenue_per_unit = 40
    fleet.enter_periods("tax_credits", {1: 1000})
    fleet.fixed_asset_ad_valorem_rate = F(1.5) / F(100)
    fleet.land_cost = 5000
    fleet.depreciable_assets = 240000
    fleet.investment_tax_credit = 12000
    fleet.borrowing_rate = F(7) / F(100)
    fleet.save(tmp_path / "EDITED.DTA")
    assert (tmp_path / "EDITED.DTA").read_bytes() == (DATA / "FLEETEDT.DTA").read_bytes()


def test_derived_and_read_only_values(fleet):
    for name in ["beginning_investment", "fixed_asset_ad_valorem_cost", "base_price_per_unit", "escalation_factor",
                 "mode_life_cycle", "shown_borrowing_rate", "run_number"]:
        with pytest.raises(AttributeError):
            setattr(fleet, name, 1)
    fleet.land_cost = 10000
    assert fleet.beginning_investment == fleet.depreciable_assets + 10000
    fleet.borrowing_rate = F(0.08)
    assert fleet.shown_borrowing_rate == fleet.saved_borrowing_rate == 0.08
    fleet.first_revenue_per_unit = 40
    assert fleet.base_price_per_unit == 40
    assert fleet.revenue_per_unit[1] == 40 and fleet.revenue_per_unit[2] == pytest.approx(40 * 1.01, rel=1e-6)
    fleet.analysis_option = "pv"
    assert (fleet.mode_rate_of_return, fleet.mode_present_value) == (0, 1)
    assert fleet.analysis_option == " CAP.P.V."


def test_a_period_list_takes_its_entries_as_the_screen_does(fleet):
    fleet.investment_tax_credit = 4000
    fleet.enter_periods("tax_credits", {1: 1000, 2: 1000, 0: 75})
    assert fleet.tax_credits[1] == fleet.tax_credits_entered[1] == 5000
    assert fleet.tax_credits[2] == 1000 and fleet.tax_credits[0] == 75
    fleet.enter_periods("units", [(2.5, 10), (3.5, 20)])  # halves to the even period
    assert (fleet.units[2], fleet.units[3], fleet.units[4]) == (10, 3000, 20)
    assert fleet.first_units == 0
    fleet.tax_rate = F(0.3)  # a later entry's extension keeps the entered units
    assert fleet.units[2] == 10
    for refused in [{25: 1}, {-1: 5}, {1: 1, 24.5: 1}]:
        with pytest.raises(quorvex.EntryRefused):
            fleet.enter_periods("units", refused)
        assert fleet.units[1] == 3000
    with pytest.raises(ValueError):
        fleet.enter_periods("salaries", {1: 1})


def test_line_labels_are_taken_as_the_labels_screen_takes_them(fleet):
    fleet.set_line_label(1, "TRUCK SALES, USED")
    fleet.set_line_label(8, "MONTH")
    assert fleet.line_labels[1] == "TRUCK SALES, USED" and fleet.line_labels[8] == "MONTH"
    for index, label in [(1, "X" * 20), (2, "TAB\tBED"), (8, "WEEK")]:
        with pytest.raises(quorvex.EntryRefused):
            fleet.set_line_label(index, label)
    with pytest.raises(IndexError):
        fleet.set_line_label(11, "X")
    with pytest.raises(UnicodeEncodeError):
        fleet.set_line_label(2, "€ COSTS")
    fleet.set_line_label(2, "ÄRZTE")  # a character of the code page
    assert fleet.line_labels[2] == "ÄRZTE"


def test_a_copy_is_a_project_of_its_own(fleet):
    copy = fleet.copy()
    copy.units[1] = 1
    copy.project_title = "OTHER"
    assert fleet.units[1] == 3000 and fleet.project_title == "DELIVERY FLEET"


def river_mill(**changes):
    """The entries of the screens' guided entry test, as the guided entry takes them."""
    entries = dict(
        project_title="RIVER MILL", analysis_periods=10, project_life=8, analysis_option="RR",
        working_capital_rate=2, tax_rate=35, inflation_rate=5, compounding_rate=3, discount_rate=9,
        initial_equity=50000, borrowing_rate=8, reinvestment_rate=4,
        land_cost=100000, depreciable_assets=400000, investment_tax_credit=5000,
        new_fixed_assets={3: 20000}, revenue_ad_valorem_rate=1, inventory_ad_valorem_rate=0.5,
        fixed_asset_ad_valorem_rate=2, first_units=1000, first_revenue_per_unit=50,
        first_direct_cost_per_unit=20, first_payroll_cost=30000, first_admin_gen_cost=10000,
    )
    entries.update(changes)
    return quorvex.new(**entries)


def test_new_stores_the_entries_as_the_guided_entry_does():
    mill = river_mill()
    assert F(mill.tax_rate) == F(35) / F(100) and F(mill.inventory_ad_valorem_rate) == F(0.5) / F(100)
    assert mill.borrowing_rate == mill.shown_borrowing_rate == mill.saved_borrowing_rate == 0.08
    assert mill.beginning_investment == 500000 and F(mill.first_depreciation) == F(400000) * F(0.9) / F(8)
    assert F(mill.fixed_asset_ad_valorem_cost) == F(0.02) * F(400000)
    assert mill.initial_equity == 50000  # 10 % of the investment: kept
    assert mill.new_fixed_assets[3] == 20000
    assert mill.units[8] == 1000 and mill.units[9] == 0  # extended over the life
    assert mill.revenue_per_unit[3] == pytest.approx(50 * 1.05**2, rel=1e-6)
    assert mill.analysis_option == " R.O.R."


def test_new_saves_the_file_of_the_guided_entry(tmp_path):
    river_mill().save(tmp_path / "RIVERMIL.DTA")
    assert (tmp_path / "RIVERMIL.DTA").read_bytes() == (DATA / "RIVERMIL.DTA").read_bytes()


def test_new_applies_the_derived_values_and_the_refusals():
    assert river_mill(initial_equity=24999).initial_equity == 0  # below 5 % of 500000
    assert river_mill(project_life=12).project_life == 10
    assert F(river_mill(tax_rate=-3).tax_rate) == F(-3) / F(100)
    specific = river_mill(units={1: 500, 2: 800}, depreciation={1: 1})
    assert specific.first_units == 0 and specific.units[2] == 800 and specific.units[3] == 0
    # The straight line of the derived values replaces depreciation entered period by period.
    assert specific.depreciation[1] == F(400000) * F(0.9) / F(8)
    for refused in [dict(analysis_periods=201), dict(analysis_option="Rr"), dict(new_fixed_assets={11: 1})]:
        with pytest.raises(quorvex.EntryRefused):
            river_mill(**refused)
    with pytest.raises(quorvex.EntryRefused):
        quorvex.new(analysis_periods=10, project_life=8)  # no analysis option
    with pytest.raises(TypeError, match="taxes"):
        river_mill(taxes=3)


def test_new_applies_the_curves_at_the_end():
    mill = river_mill(learning_curve=(50, 50), market_entry_curve=(100, 0))
    assert list(mill.units[1:5]) == [500, 750, 875, 937.5]
    assert mill.first_units == 0 and mill.first_revenue_per_unit == 0
    # The market-entry curve ends in the refresh pass, which fills the computed series.
    assert mill.operating_revenues[1] == F(500) * F(50)


def test_the_curves_and_the_refresh_pass_of_the_data_inputs_screen(fleet):
    fleet.apply_learning_curve(50, 50)
    assert list(fleet.units[1:5]) == [1500, 2250, 2625, 2812.5] and fleet.first_units == 0
    fleet.apply_market_entry_curve(100, 0)
    assert fleet.revenue_per_unit[1] == 38 and fleet.first_revenue_per_unit == 0
    fleet.first_units = 0  # the series stays as the curve left it
    fleet.operating_revenues[1] = 0
    fleet.refresh_tables()
    assert fleet.operating_revenues[1] == F(1500) * F(38)
