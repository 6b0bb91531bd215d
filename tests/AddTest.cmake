# ssp_add_test(NAME <name>
#              {TARGET <target> [GTEST] | COMMAND <command> [<arg>...]}
#              [ARGS <arg>...] [ENV <var=value>...] [OFFSCREEN] [SLOW] [LONG] [SERIAL]
#              [TIMEOUT <seconds>])
#
# Registers one test program with ctest, the one way every test folder does it.
#   GTEST      a GoogleTest binary: each of its cases becomes a ctest test named
#              <name>.<Suite>.<Case>, so a failure names its case.
#   OFFSCREEN  runs on Qt's offscreen platform (no display needed).
#   SLOW       label `slow`: left out of `scripts/test.sh --quick`.
#   LONG       labels `slow` and `long`: a soak run left out of the test command as well;
#              run it by hand with `ctest -L long`.
#   ENV        environment settings for the test (not with GTEST).
#   SERIAL     never runs beside another test.
#   TIMEOUT    seconds before ctest stops it (default 300).
include_guard(GLOBAL)
include(GoogleTest)

function(ssp_add_test)
  cmake_parse_arguments(T "GTEST;OFFSCREEN;SLOW;LONG;SERIAL" "NAME;TARGET;TIMEOUT" "COMMAND;ARGS;ENV" ${ARGN})
  if(NOT T_NAME OR (NOT T_TARGET AND NOT T_COMMAND))
    message(FATAL_ERROR "ssp_add_test: NAME and TARGET or COMMAND are required")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(props TIMEOUT ${T_TIMEOUT})
  if(T_OFFSCREEN)
    list(APPEND props ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  if(T_GTEST AND (T_ENV OR T_LONG))
    message(FATAL_ERROR "ssp_add_test: ENV and LONG do not go with GTEST")
  endif()
  if(T_SLOW AND NOT T_LONG)
    list(APPEND props LABELS slow)
  endif()
  if(T_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()

  if(T_GTEST)
    # Cases are listed when ctest runs, so a build never has to start a test program.
    gtest_discover_tests(${T_TARGET} TEST_PREFIX "${T_NAME}." EXTRA_ARGS ${T_ARGS}
                         DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
  else()
    if(T_TARGET)
      set(command ${T_TARGET})
    else()
      set(command ${T_COMMAND})
    endif()
    add_test(NAME ${T_NAME} COMMAND ${command} ${T_ARGS})
    set_tests_properties(${T_NAME} PROPERTIES ${props})
    if(T_ENV)
      set(env ${T_ENV})
      if(T_OFFSCREEN)
        list(APPEND env QT_QPA_PLATFORM=offscreen)
      endif()
      set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}")
    endif()
    if(T_LONG)
      set_tests_properties(${T_NAME} PROPERTIES LABELS "slow;long")
    endif()
  endif()
endfunction()
