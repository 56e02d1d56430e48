# Accounts and cloud save: the zstreet-cloud server, its tests and its benchmark. Included once from
# the top CMakeLists.txt, after the engine and the test setup.
# The packages are found in the top CMakeLists.txt, where the services module links them.

# The server: everything but main() in a library that the tests and the benchmark link too.
file(GLOB ZS_CLOUD_SERVER_SOURCES CONFIGURE_DEPENDS apps/zstreet-cloud/*.cpp)
list(FILTER ZS_CLOUD_SERVER_SOURCES EXCLUDE REGEX ".*/main\\.cpp$")
add_library(zs_cloud_server STATIC ${ZS_CLOUD_SERVER_SOURCES})
target_link_libraries(zs_cloud_server PUBLIC zs_platform PkgConfig::ZS_HTTPLIB PkgConfig::ZS_LIBPQ
                                             PkgConfig::ZS_SQLITE PkgConfig::ZS_SODIUM Threads::Threads)
add_executable(zstreet-cloud apps/zstreet-cloud/main.cpp)
target_link_libraries(zstreet-cloud PRIVATE zs_cloud_server)

# Test and benchmark helpers that start real servers.
set(ZS_CLOUD_TESTKIT tests/cloud/support/ServerProcess.cpp tests/cloud/support/LoadRun.cpp
                     tests/cloud/support/PgTestCluster.cpp)

if(ZS_BUILD_TESTS)
  target_link_libraries(platform_tests PRIVATE PkgConfig::ZS_SQLITE)

  file(GLOB ZS_CLOUD_TESTS CONFIGURE_DEPENDS tests/cloud/*.cpp)
  add_executable(cloud_tests ${ZS_CLOUD_TESTS} ${ZS_CLOUD_TESTKIT})
  target_link_libraries(cloud_tests PRIVATE zs_cloud_server GTest::gtest GTest::gtest_main)
  target_include_directories(cloud_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(cloud_tests PRIVATE ZS_CLOUD_SERVER_EXE="$<TARGET_FILE:zstreet-cloud>"
                                                 ZS_PG_TEST_DIR="${CMAKE_BINARY_DIR}/pgtest")
  add_dependencies(cloud_tests zstreet-cloud)

  # A throw-away PostgreSQL cluster for the PostgreSQL cases, started once per ctest run and
  # removed afterwards (scripts/pg-test-cluster.sh).
  add_test(NAME cloud_postgres_start
           COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/pg-test-cluster.sh start ${CMAKE_BINARY_DIR}/pgtest)
  add_test(NAME cloud_postgres_stop
           COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/pg-test-cluster.sh stop ${CMAKE_BINARY_DIR}/pgtest)
  set_tests_properties(cloud_postgres_start PROPERTIES FIXTURES_SETUP cloud_postgres TIMEOUT 120)
  set_tests_properties(cloud_postgres_stop PROPERTIES FIXTURES_CLEANUP cloud_postgres TIMEOUT 60)
  gtest_discover_tests(cloud_tests DISCOVERY_TIMEOUT 60 PROPERTIES FIXTURES_REQUIRED cloud_postgres)

  # The account menu's end-to-end case starts a real server too.
  target_sources(game_tests PRIVATE tests/cloud/support/ServerProcess.cpp)
  target_compile_definitions(game_tests PRIVATE ZS_CLOUD_SERVER_EXE="$<TARGET_FILE:zstreet-cloud>")
  add_dependencies(game_tests zstreet-cloud)
endif()

if(ZS_BUILD_BENCH AND benchmark_FOUND)
  add_executable(zs_cloud_bench bench/cloud/cloud_bench.cpp ${ZS_CLOUD_TESTKIT})
  target_link_libraries(zs_cloud_bench PRIVATE zs_cloud_server benchmark::benchmark)
  target_include_directories(zs_cloud_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(zs_cloud_bench PRIVATE ZS_CLOUD_SERVER_EXE="$<TARGET_FILE:zstreet-cloud>"
                                                    ZS_PG_TEST_DIR="${CMAKE_BINARY_DIR}/pgtest")
  add_dependencies(zs_cloud_bench zstreet-cloud)
endif()
