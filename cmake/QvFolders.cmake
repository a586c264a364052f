# Folder helpers: every source folder is one CMake target defined by its own
# CMakeLists.txt; folders join the build once they have one.

# qv_add_folder(<dir>): add <dir> when it has a CMakeLists.txt.
function(qv_add_folder dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# qv_add_subfolders([EXCEPT <name>...]): add every direct subfolder of the
# current source folder that has a CMakeLists.txt, in name order, skipping
# the names after EXCEPT.
function(qv_add_subfolders)
  cmake_parse_arguments(F "" "" "EXCEPT" ${ARGN})
  file(GLOB _dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _dirs)
  foreach(d IN LISTS _dirs)
    if(d IN_LIST F_EXCEPT)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${d} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endfunction()

# qv_whole_library(<name> <objs-target>): <name> links <objs-target> whole, so
# layout-element registrations made by static initialisers in its sources are
# never dropped by the linker. Used for the toolkit and every screen library.
function(qv_whole_library name objs)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${objs}>")
endfunction()

# qv_screen_library(<name> LIBS <libs>...): the library of one screen folder
# (all its .cpp files), linked whole.
function(qv_screen_library name)
  cmake_parse_arguments(S "" "" "LIBS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name}_objs STATIC ${_srcs})
  target_include_directories(${name}_objs PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
  target_link_libraries(${name}_objs PUBLIC ${S_LIBS})
  qv_warnings(${name}_objs)
  qv_whole_library(${name} ${name}_objs)
endfunction()
