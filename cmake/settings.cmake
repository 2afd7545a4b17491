# Compiler and linker settings of every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Statuses name their source file relative to the repository. Clock and calibration words must round alike on every
# compiler, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=../../=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these falsely inside the standard containers when it optimises.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()

set(KV_SANITIZERS "" CACHE STRING "Value of -fsanitize, or empty")
if(KV_SANITIZERS)
  add_compile_options(-fsanitize=${KV_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KV_SANITIZERS})
endif()
if(KV_FUZZERS)
  # The targets make choices from their input, so tracing comparisons would cost time and tell the fuzzer little.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
endif()

if(WIN32)
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
  set(ZLIB_USE_STATIC_LIBS ON)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
  add_link_options(-static)
else()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A library with unique symbols can never be unloaded.
    add_compile_options(-fno-gnu-unique)
  endif()
  find_program(MOLD mold)
  if(MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

# The C++ files below the current folder, without those of the other operating system.
function(kv_collect_sources result)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  if(WIN32)
    list(FILTER files EXCLUDE REGEX "(^|/)posix/")
  else()
    list(FILTER files EXCLUDE REGEX "(^|/)windows/")
  endif()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# A shared library of the current folder that exports all of its own symbols.
function(kv_add_open_library name)
  kv_collect_sources(sources)
  add_library(${name} SHARED ${sources})
  target_compile_definitions(${name} PRIVATE KV_COMPONENT="${name}")
  if(WIN32)
    target_link_options(${name} PRIVATE LINKER:--export-all-symbols LINKER:--exclude-libs,ALL)
  endif()
endfunction()
