# tavrilo_add_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>])
# Builds one GoogleTest executable and registers it with CTest. Tests that do
# not bring their own main get the shared GoogleTest main.
function(tavrilo_add_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
  target_compile_definitions(${name} PRIVATE
    TAVRILO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    TAVRILO_BUNDLED_DATA_FILE="${TAVRILO_DATA_FILE}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  add_test(NAME ${name} COMMAND ${name})
  # Copies of files written over, and the caches of data files, go to
  # folders of the test's own, never to the user's.
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
    ENVIRONMENT_MODIFICATION
      "XDG_STATE_HOME=set:${CMAKE_BINARY_DIR}/test-state/${name};XDG_CACHE_HOME=set:${CMAKE_BINARY_DIR}/test-cache/${name}")
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# tavrilo_module_include_root(<folder> <out-var>)
# Gives a folder that holds one entry, <folder>, leading to src/<folder>.
# A target that publishes this folder lets its users write
# #include "<folder>/header.h" and nothing else: a header of a module the
# user does not link is not found, so an include against the layering fails
# to build.
function(tavrilo_module_include_root folder out_var)
  set(root "${PROJECT_BINARY_DIR}/module_include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
  set(${out_var} "${root}" PARENT_SCOPE)
endfunction()

# tavrilo_add_module(<target> <folder> [USES <targets...>])
# One static library per folder of src/, linking only the modules it may use.
function(tavrilo_add_module target folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_library(${target} STATIC)
  tavrilo_module_include_root(${folder} root)
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${ARG_USES})
endfunction()
