// A calculation into a result that held a project before allocates nothing. This test
// program replaces the global operator new and delete (hence a program of its own) to
// count every allocation made between two points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/calculation.h"
#include "support/engine_fixtures.h"

namespace {

std::size_t allocationCount = 0;

void* allocate(std::size_t size)
{
    ++allocationCount;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Every form of new and delete that pairs with these, so that each block is released
// by the function that matches its allocation.
void* operator new(std::size_t size)
{
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace quorvex {
namespace {

struct Case {
    const char* name;
    model::Project (*inputs)();
};

// The long projects of every mode and samples with equity, a pre-pass, a fractional
// time frame and inflation: the power's slower paths among them.
const Case cases[] = {
    {"utility RR", [] { return testing::utilityProject(1, 0, 0); }},
    {"utility LC", [] { return testing::utilityProject(0, 1, 0); }},
    {"utility PV", [] { return testing::utilityProject(0, 0, 1); }},
    {"leveraged line", testing::leveragedLine},
    {"fractional line", [] { return testing::fractionalLine(10.5f, 9.75f, 'L', true); }},
    {"FLEET.DTA", [] { return testing::loadSample("FLEET.DTA"); }},
    {"APARTMNT.DTA", [] { return testing::loadSample("APARTMNT.DTA"); }},
    {"PUMPSTN.DTA", [] { return testing::loadSample("PUMPSTN.DTA"); }},
    {"WAREHSE.DTA", [] { return testing::loadSample("WAREHSE.DTA"); }},
    {"PRINTSHP.DTA", [] { return testing::loadSample("PRINTSHP.DTA"); }},
};

TEST(CalculationAllocations, NoneIntoAResultUsedBefore)
{
    for (const Case& each : cases) {
        const model::Project inputs = each.inputs();
        const auto result = std::make_unique<engine::Result>();
        // The first calculation gives the result's texts their storage.
        engine::calculate(inputs, {}, *result);
        const std::size_t before = allocationCount;
        engine::calculate(inputs, {}, *result);
        EXPECT_EQ(allocationCount - before, 0u) << each.name;
        EXPECT_EQ(result->outcome, engine::CalculationOutcome::finished) << each.name;
        EXPECT_GT(result->passes, 1) << each.name;
    }
}

}  // namespace
}  // namespace quorvex
