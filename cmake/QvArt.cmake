# Generated art: art/build.py renders every art/*/gen_*.py generator into the
# git-ignored Resources/gen (cached outside the clone, so an unchanged tree
# costs a hash and a copy). quorvel_art runs on every build; the app and the
# test programs depend on it, so they never start without their images.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QV_ART_OUT ${CMAKE_SOURCE_DIR}/Resources/gen)
add_custom_target(quorvel_art ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/art/build.py --out ${QV_ART_OUT}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Generating art into Resources/gen"
  VERBATIM)

# Resource folders, first searched first: generated art ahead of Resources/.
set(QV_RESOURCE_DIRS ${QV_ART_OUT} ${CMAKE_SOURCE_DIR}/Resources)

# qv_needs_art(<target>): <target> runs only after the art is built.
function(qv_needs_art target)
  add_dependencies(${target} quorvel_art)
endfunction()
