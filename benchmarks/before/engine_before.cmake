# The engine's computing files as they stood at an earlier revision, built into a
# namespace of their own (quorvex::engine_before) beside today's, so that one run of
# the benchmarks times both and the ratio between them is honest. They are taken from
# git at configure time and compiled against today's model; an empty revision, or one
# whose engine no longer builds against today's model, leaves them out.
set(QUORVEX_ENGINE_BEFORE "02813ff96f7b5ddda280a47ae1372b34743bd59f" CACHE STRING
    "Git revision of the engine the benchmarks compare with (empty: none)")

if(QUORVEX_ENGINE_BEFORE)
  set(before_dir ${CMAKE_BINARY_DIR}/engine_before)
  file(REMOVE_RECURSE ${before_dir})
  file(MAKE_DIRECTORY ${before_dir})
  execute_process(
    COMMAND git -C ${CMAKE_SOURCE_DIR} archive --format=tar ${QUORVEX_ENGINE_BEFORE} src/engine
    COMMAND tar -x -C ${before_dir}
    RESULT_VARIABLE before_result ERROR_VARIABLE before_error)
  if(before_result EQUAL 0)
    # The computing files only: the screens of the engine folder are not timed.
    set(before_sources)
    foreach(name IN ITEMS arithmetic_fault calculation cost_phase discounting rate_search sensitivity_runs
                          simulation_pass)
      list(APPEND before_sources ${before_dir}/src/engine/${name}.cpp)
    endforeach()
    add_library(quorvex_engine_before STATIC ${before_sources}
                ${CMAKE_SOURCE_DIR}/benchmarks/before/engine_before.cpp)
    # The earlier engine's headers come first; its model is today's.
    target_include_directories(quorvex_engine_before BEFORE PRIVATE ${before_dir}/src)
    target_include_directories(quorvex_engine_before PRIVATE ${CMAKE_SOURCE_DIR}/benchmarks)
    target_compile_definitions(quorvex_engine_before PRIVATE engine=engine_before)
    target_link_libraries(quorvex_engine_before PUBLIC quorvex_core)
    target_link_libraries(quorvex_benchmarks PRIVATE quorvex_engine_before)
    target_include_directories(quorvex_benchmarks PRIVATE ${CMAKE_SOURCE_DIR}/benchmarks)
    target_compile_definitions(quorvex_benchmarks PRIVATE QUORVEX_ENGINE_BEFORE)
  else()
    message(WARNING "The engine of ${QUORVEX_ENGINE_BEFORE} could not be taken from git (${before_error}); "
                    "the benchmarks time today's engine only.")
  endif()
endif()
