# Runs one libFuzzer target for a bounded time on a scratch copy of its seed corpus, so the
# repository's corpus is never changed by a test run.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
if(EXISTS ${CORPUS})
  file(COPY ${CORPUS}/ DESTINATION ${WORK}/corpus)
endif()
# libFuzzer reads -max_total_time=0 as "no limit": 0 seconds here means the seeds are run once
# (-runs=0 stops after the initial corpus), never an endless run.
if(SECONDS GREATER 0)
  set(limit -max_total_time=${SECONDS})
else()
  set(limit -runs=0)
endif()
execute_process(
  COMMAND ${FUZZER} ${limit} -timeout=10 -rss_limit_mb=2048
          -artifact_prefix=${WORK}/ -print_final_stats=1 ${WORK}/corpus
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "fuzzer ${FUZZER} found a failure (exit ${result}); see ${WORK}")
endif()
