# lv_whole_archive(OUT ITEMS...): our own static libraries linked whole, so components that register
# themselves for templates (LV_REGISTER_COMPONENT) are kept even when no code names them.
function(lv_whole_archive out)
  set(items)
  foreach(item ${ARGN})
    if(TARGET ${item} AND item MATCHES "^lv_")
      get_target_property(type ${item} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${item}>")
        continue()
      endif()
    endif()
    list(APPEND items ${item})
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

# lv_subsystem(NAME DIR DEPS...): one static library per source folder, built from every
# .cpp below it. Folders that do not exist yet are skipped, so subsystems can land one by one.
function(lv_library target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  lv_whole_archive(deps ${ARGN})
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${deps})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${deps})
endfunction()

# lv_test(NAME DIR LIBS...): one GoogleTest executable from every .cpp below a test folder.
function(lv_test target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  # Whole, like the game's own executable, so the tested library's self-registering components are there.
  lv_whole_archive(libs ${ARGN})
  target_link_libraries(${target} PRIVATE ${libs} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    LV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LV_RUNTIME_DIR="${LV_RUNTIME_DIR}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
