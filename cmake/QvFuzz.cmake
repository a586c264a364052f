# The fuzz tree (QV_BUILD_FUZZ=ON, clang): every library is compiled with
# libFuzzer's coverage and comparison hooks (-fsanitize=fuzzer-no-link), so
# the fuzzers see inside the code they test; only the fuzz targets link the
# fuzzer itself (-fsanitize=fuzzer, see fuzz/CMakeLists.txt). Build the
# `fuzzers` target: the tree's other programs are not meant to be run.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "QV_BUILD_FUZZ needs clang (e.g. -DCMAKE_CXX_COMPILER=clang++-14)")
endif()
set(CMAKE_C_FLAGS "${CMAKE_C_FLAGS} -fsanitize=fuzzer-no-link")
set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} -fsanitize=fuzzer-no-link")
set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -fsanitize=fuzzer-no-link")
set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_SHARED_LINKER_FLAGS} -fsanitize=fuzzer-no-link")
