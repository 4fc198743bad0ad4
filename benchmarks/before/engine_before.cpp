// Built with the earlier engine, model and test fixtures, all in a namespace renamed to
// quorvex_before (engine_before.cmake), so that they stand beside today's.
#include "before/engine_before.h"

#include "engine_adapter.h"

void engine_benchmarks::registerEngineBefore() { registerEngine<EngineAdapter>("before"); }
