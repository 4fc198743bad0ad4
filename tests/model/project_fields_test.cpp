/*
 * Checks the tables that pair a name with a member of Project, one table each for numbers, texts,
 * series and run tables. One test writes through a whole table and reads it back to find shared
 * names or members; the other sets members directly and reads them through their names, which ties
 * a name to the right member.
 */
#include "model/project_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quorvex::model {
namespace {

// Each name is one value of its own: no name twice, and writing a distinct value through
// every entry of a table leaves each value where its entry put it.
template <typename Value, typename Make>
void expectDistinctFields(std::span<const Field<Value>> fields, Make make)
{
    std::set<std::string_view> names;
    Project project;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_TRUE(names.insert(fields[i].name).second) << fields[i].name << " stands twice";
        project.*fields[i].member = make(i);
    }
    // A loop of its own, after all the writes: if entries 2 and 5 of the number table shared a
    // member, it would now hold 6 where entry 2 expects 3.
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(project.*fields[i].member, make(i)) << fields[i].name;
}

TEST(ProjectFields, EveryNameReachesAValueOfItsOwn)
{
    expectDistinctFields(numberFields(), [](std::size_t i) { return static_cast<float>(i + 1); });
    expectDistinctFields(textFields(), [](std::size_t i) { return "text " + std::to_string(i); });
    expectDistinctFields(seriesFields(), [](std::size_t i) {
        Series values{};
        // One differing column is enough to tell two whole series apart.
        values[1] = static_cast<float>(i + 1);
        return values;
    });
    expectDistinctFields(runTableFields(), [](std::size_t i) {
        RunTable values{};
        values[1] = static_cast<float>(i + 1);
        return values;
    });
}

TEST(ProjectFields, TheValuesAreNamedAsTheDataModelNamesThem)
{
    Project project;
    project.analysisPeriods = 24;
    project.projectTitle = "MILL";
    project.afterTaxNetCashFlow[3] = -5;
    const auto find = [](auto fields, std::string_view name) {
        for (const auto& field : fields)
            if (field.name == name) return field;
        // ADD_FAILURE records the failure without leaving the lambda, which must still return a
        // field; the first one serves.
        ADD_FAILURE() << name << " is missing";
        return fields.front();
    };
    EXPECT_EQ(project.*find(numberFields(), "analysisPeriods").member, 24);
    EXPECT_EQ(find(numberFields(), "analysisPeriods").group, FieldGroup::data);
    EXPECT_EQ(find(numberFields(), "iterationLimit").group, FieldGroup::controls);
    EXPECT_EQ(project.*find(textFields(), "projectTitle").member, "MILL");
    EXPECT_EQ((project.*find(seriesFields(), "afterTaxNetCashFlow").member)[3], -5);
    EXPECT_EQ(find(runTableFields(), "runRate").group, FieldGroup::engine);
}

}  // namespace
}  // namespace quorvex::model
