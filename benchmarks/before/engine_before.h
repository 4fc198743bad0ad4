// The engine as it stood before it was made faster, timed beside today's (see
// engine_before.cmake).
#pragma once

namespace engine_benchmarks {

// Registers fullCalculation/<mode>/before and onePass/before.
void registerEngineBefore();

}  // namespace engine_benchmarks
