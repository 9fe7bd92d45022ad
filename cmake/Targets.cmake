# All sources below a folder but its main.cpp.
function(trekko_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(trekko_add_layers)
  add_custom_target(layer_rules ALL
                    COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/check_layers.py
                            ${PROJECT_SOURCE_DIR}/src ${ARGN})
  add_custom_target(libraries DEPENDS layer_rules)
  set(below "")
  foreach(layer IN LISTS ARGN)
    trekko_sources(sources src/${layer})
    if(sources)
      add_library(${layer} STATIC ${sources})
      target_include_directories(${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(${layer} PUBLIC ${below})
      add_dependencies(libraries ${layer})
      set(below ${layer})
    endif()
  endforeach()
endfunction()

# Bakes into build/baked, which the presets share. Programs find both folders beside themselves.
function(trekko_add_content)
  set(baked ${PROJECT_SOURCE_DIR}/build/baked)
  file(MAKE_DIRECTORY ${baked})
  file(CREATE_LINK ${baked} ${PROJECT_BINARY_DIR}/baked SYMBOLIC)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)
  add_custom_target(bake ALL
                    COMMAND python3 -B tools/bake/bake.py content ${baked}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

function(trekko_add_program name folder library)
  file(GLOB main CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
    add_dependencies(${name} bake)
  endif()
endfunction()

function(trekko_add_tool name)
  trekko_sources(sources tools/${name})
  if(sources)
    add_library(tool_${name} STATIC ${sources})
    target_include_directories(tool_${name} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(tool_${name} PUBLIC ${ARGN})
    set_property(GLOBAL APPEND PROPERTY TREKKO_TOOLS tool_${name})
    trekko_add_program(trekko-${name} tools/${name} tool_${name})
  endif()
endfunction()

# One program per folder of tests/, as <folder>_tests.
function(trekko_add_tests)
  include(GoogleTest)
  get_property(tools GLOBAL PROPERTY TREKKO_TOOLS)
  trekko_sources(sources tests/support)
  add_library(test_support OBJECT ${sources})
  target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_support PUBLIC app ${tools} GTest::gmock GTest::gtest_main)
  foreach(folder IN LISTS ARGN)
    trekko_sources(sources tests/${folder})
    if(sources)
      add_executable(${folder}_tests ${sources})
      target_link_libraries(${folder}_tests PRIVATE test_support)
      # The tests spend their time in the game's code, not in their own.
      target_compile_options(${folder}_tests PRIVATE -O0)
      add_dependencies(${folder}_tests bake)
      gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                           PROPERTIES TIMEOUT 600)
    endif()
  endforeach()
endfunction()

# Drives the targets of tests/app/fuzz with libFuzzer, from a main of its own.
function(trekko_add_fuzzer)
  set(fuzz ${PROJECT_SOURCE_DIR}/tests/app/fuzz)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer_no_main-x86_64.a
                  OUTPUT_VARIABLE driver OUTPUT_STRIP_TRAILING_WHITESPACE)
  add_executable(trekko-fuzz ${fuzz}/main.cpp ${fuzz}/FuzzTargets.cpp ${fuzz}/FormatTargets.cpp
                             ${fuzz}/GameTargets.cpp ${PROJECT_SOURCE_DIR}/tests/app/Tour.cpp)
  target_link_libraries(trekko-fuzz PRIVATE test_support ${driver})
  add_dependencies(trekko-fuzz bake)
endfunction()
