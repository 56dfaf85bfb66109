# Each source folder compiles every .cpp it holds, so adding a type is adding its file pair.
function(velk_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The library of one source folder, SHARED or STATIC. While the folder holds no sources it is an interface
# library that only passes on what it links, since a compiled library needs a source; velk_link links
# either kind. EXCLUDE names files of the folder that belong to something else (a program's entry).
function(velk_folder_library name type folder)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "EXCLUDE")
  velk_glob_sources(sources ${folder})
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources "${CMAKE_SOURCE_DIR}/${folder}/${excluded}")
  endforeach()
  if(sources)
    add_library(${name} ${type} ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    if(type STREQUAL "SHARED")
      install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    endif()
  else()
    add_library(${name} INTERFACE)
  endif()
endfunction()

function(velk_link name)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# Links libraries into a test program from a folder added before tests/: the link waits until every
# folder is read, when the test programs exist. Qt's test library is found where the link is made.
function(velk_link_tests program)
  string(REPLACE ";" " " libraries "${ARGN}")
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL velk_link_tests_now ${program} ${libraries})")
endfunction()

function(velk_link_tests_now program)
  if(NOT TARGET ${program})
    return()
  endif()
  if("Qt6::Test" IN_LIST ARGN)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
  endif()
  target_link_libraries(${program} PRIVATE ${ARGN})
endfunction()
