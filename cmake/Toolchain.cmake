# Compiler flags, the compiler cache and the precompiled header.

set(ASHFALL_SANITIZERS "" CACHE STRING "Passed to -fsanitize")

set(common_flags -std=c++20 -fPIE -pthread -fwrapv -ffp-contract=off -gline-tables-only -gdwarf-4
                 -D_GLIBCXX_ASSERTIONS -DFMT_SHARED)
set(optimise -O2)
add_link_options(-fuse-ld=mold -pthread)
if(ASHFALL_SANITIZERS)
  set(sanitize -fsanitize=${ASHFALL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  list(APPEND common_flags ${sanitize})
  add_link_options(${sanitize})
  set(optimise -O1)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
  set(header_cache $ENV{XDG_CACHE_HOME}/ashfall-build)
elseif(DEFINED ENV{HOME})
  set(header_cache $ENV{HOME}/.cache/ashfall-build)
else()
  set(header_cache ${CMAKE_BINARY_DIR}/precompiled)
endif()

# Makes an interface target that carries one set of flags and a header precompiled for them. The header lives outside
# the checkout, because ccache only hits across checkouts that name the same file.
function(add_flag_set name)
  set(flags ${common_flags} ${ARGN})
  set(source ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(SHA1 key "${text};${flags};${CMAKE_CXX_COMPILER_VERSION}")
  set(header ${header_cache}/${key}/precompiled.h)

  file(MAKE_DIRECTORY ${header_cache}/${key})
  file(LOCK ${header_cache}/${key} DIRECTORY GUARD FUNCTION)
  # The compiler refuses a header that is missing, or stale after a library upgrade.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -include-pch ${header}.pch -fsyntax-only -x c++ /dev/null
                  RESULT_VARIABLE unusable OUTPUT_QUIET ERROR_QUIET)
  if(unusable)
    file(WRITE ${header} "${text}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -Xclang -fno-pch-timestamp -fpch-instantiate-templates
                            -x c++-header ${header} -o ${header}.pch COMMAND_ERROR_IS_FATAL ANY)
  endif()

  add_library(${name} INTERFACE)
  target_compile_options(${name} INTERFACE ${flags} -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-mismatched-tags
                         "SHELL:-include-pch ${header}.pch")
  target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
endfunction()

add_flag_set(program_flags ${optimise})
add_flag_set(test_flags -O0 -DASHFALL_TESTS)
