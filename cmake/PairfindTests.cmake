# Tests never see the real home folder, desktop entries or trash: every test
# runs with HOME and the XDG folders inside the build tree, and with Qt's
# offscreen platform. Nor do they reach any address but 127.0.0.1: every
# other request (the update check of a window or a program started by a test)
# goes to a proxy on a closed local port, and fails at once.
set(PAIRFIND_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${PAIRFIND_TEST_HOME})
set(PAIRFIND_TEST_ENV
    "HOME=${PAIRFIND_TEST_HOME}"
    "XDG_DATA_HOME=${PAIRFIND_TEST_HOME}/.local/share"
    "XDG_CONFIG_HOME=${PAIRFIND_TEST_HOME}/.config"
    "XDG_CACHE_HOME=${PAIRFIND_TEST_HOME}/.cache"
    "XDG_RUNTIME_DIR=${PAIRFIND_TEST_HOME}/runtime"
    "QT_QPA_PLATFORM=offscreen"
    "http_proxy=http://127.0.0.1:9"
    "https_proxy=http://127.0.0.1:9"
    "no_proxy=127.0.0.1")

# Every test program links the shared test support (tests/support/).

# pairfind_gtest(name SOURCES ... LIBS ...): a GoogleTest program run by ctest.
function(pairfind_gtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main pairfind_test_support)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "${PAIRFIND_TEST_ENV}" LABELS ${name})
endfunction()

# pairfind_qtest(name SOURCES ... LIBS ...): a Qt Test program (widgets, offscreen).
function(pairfind_qtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test pairfind_test_support)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${PAIRFIND_TEST_ENV}")
endfunction()
