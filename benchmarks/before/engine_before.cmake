# The engine, the model and the engine's test fixtures as they stood at an earlier
# revision, built into a namespace of their own (quorvex_before) beside today's, so
# that one run of the benchmarks times both and the ratio between them is honest.
# They are taken from git at configure time and need nothing of today's sources; an
# empty revision leaves them out.
set(QUORVEX_ENGINE_BEFORE "de2fca4f44726ff7aa53af9f5caca7a689b4ee1e" CACHE STRING
    "Git revision of the engine the benchmarks compare with (empty: none)")

if(QUORVEX_ENGINE_BEFORE)
  set(before_dir ${CMAKE_BINARY_DIR}/engine_before)
  file(REMOVE_RECURSE ${before_dir})
  file(MAKE_DIRECTORY ${before_dir})
  execute_process(
    COMMAND git -C ${CMAKE_SOURCE_DIR} archive --format=tar ${QUORVEX_ENGINE_BEFORE}
            src/engine src/model tests/engine/engine_fixtures.h tests/engine/engine_fixtures.cpp
    COMMAND tar -x -C ${before_dir}
    RESULT_VARIABLE before_result ERROR_VARIABLE before_error)
  if(before_result EQUAL 0)
    # The adapter includes the fixtures from where today's tree keeps them.
    file(COPY ${before_dir}/tests/engine/engine_fixtures.h DESTINATION ${before_dir}/tests/support)
    # The computing files only: the screens of the engine folder are not timed.
    set(before_sources ${before_dir}/tests/engine/engine_fixtures.cpp
                       ${CMAKE_SOURCE_DIR}/benchmarks/before/engine_before.cpp)
    foreach(name IN ITEMS engine/arithmetic_fault engine/calculation engine/cost_phase engine/discounting
                          engine/rate_search engine/sensitivity_runs engine/simulation_pass model/curves
                          model/period_extension model/project)
      list(APPEND before_sources ${before_dir}/src/${name}.cpp)
    endforeach()
    add_library(quorvex_engine_before STATIC ${before_sources})
    target_include_directories(quorvex_engine_before PRIVATE ${before_dir}/src ${before_dir}/tests
                                                             ${CMAKE_SOURCE_DIR}/benchmarks)
    target_compile_definitions(quorvex_engine_before PRIVATE quorvex=quorvex_before)
    target_link_libraries(quorvex_engine_before PRIVATE benchmark::benchmark)
    target_link_libraries(quorvex_benchmarks PRIVATE quorvex_engine_before)
    target_compile_definitions(quorvex_benchmarks PRIVATE QUORVEX_ENGINE_BEFORE)
  else()
    message(WARNING "The engine of ${QUORVEX_ENGINE_BEFORE} could not be taken from git (${before_error}); "
                    "the benchmarks time today's engine only.")
  endif()
endif()
