# Compiler and linker flags of the release builds (Release, RelWithDebInfo, MinSizeRel), which
# are the builds that get packaged. Included by the top CMakeLists.txt before any target.
#
# Hardening: the flags come from dpkg-buildflags when it is there, as in a Debian package build
# (stack protector, _FORTIFY_SOURCE, format checks, relro, and immediate binding, which costs
# start-up nothing the benchmark can tell apart: docs/performance.md). Debian 12's dpkg does not
# offer stack-clash and control-flow protection yet (Debian 13's does), so those two are added
# when missing and the compiler knows them. Optimisation and debug information stay the build
# type's: dpkg's -g and -O2 are left out. DEB_BUILD_MAINT_OPTIONS, DEB_CXXFLAGS_APPEND and the
# like still apply.
#
# Reproducibility: the source and build folders are mapped to fixed names in debug information
# and __FILE__, so no build path reaches a binary (nor its build ID, which hashes the debug
# information before the package strips it).
#
# Debug, sanitized (QUENLOW_SANITIZE) and fuzz (QUENLOW_FUZZ) builds keep their own flags. A
# build for Windows (scripts/build-windows) takes no flags of dpkg's, which describe Linux
# programs, but their Windows counterparts with MinGW-w64: the stack protector and fortified
# calls (both from GCC's libssp, whose DLL libssp-0.dll the zip holds), and the program and its
# DLLs relocatable anywhere in the 64-bit address space (ASLR with high entropy) with data that
# is not executable (DEP). The linker's defaults give the last three already; they are stated
# so that no other linker default takes them away. scripts/windows/test-installer checks them.

option(QUENLOW_DPKG_BUILDFLAGS "Release builds take their hardening flags from dpkg-buildflags"
       ON)

if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" OR QUENLOW_SANITIZE
   OR QUENLOW_FUZZ)
  return()
endif()

set(QUENLOW_RELEASE_COMPILE_OPTIONS)
set(QUENLOW_RELEASE_LINK_OPTIONS)

find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
mark_as_advanced(DPKG_BUILDFLAGS_EXECUTABLE)
if(QUENLOW_DPKG_BUILDFLAGS AND DPKG_BUILDFLAGS_EXECUTABLE AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # Options given in the environment come after ours and win.
  set(maint_options "hardening=+bindnow $ENV{DEB_BUILD_MAINT_OPTIONS}")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint_options}"
              ${DPKG_BUILDFLAGS_EXECUTABLE} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${status})")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g[0-9]*|-O.*)$")
    if(kind STREQUAL LDFLAGS)
      list(APPEND QUENLOW_RELEASE_LINK_OPTIONS ${flags})
    else()
      list(APPEND QUENLOW_RELEASE_COMPILE_OPTIONS ${flags})
    endif()
  endforeach()

  include(CheckCXXCompilerFlag)
  foreach(flag -fstack-clash-protection -fcf-protection)
    if(NOT flag IN_LIST QUENLOW_RELEASE_COMPILE_OPTIONS)
      string(MAKE_C_IDENTIFIER "QUENLOW_HAS${flag}" known)
      check_cxx_compiler_flag(${flag} ${known})
      if(${known})
        list(APPEND QUENLOW_RELEASE_COMPILE_OPTIONS ${flag})
      endif()
    endif()
  endforeach()

  # Debian 12's C library start files (Scrt1.o, crti.o, crtn.o) carry no control-flow marker, so
  # the linker would leave it off the whole program although all of its own code is built with
  # -fcf-protection; the program is marked anyway. (Linux checks no indirect
  # branches in user space, and those files' calls and returns pair up, as a shadow stack
  # wants.) Debian 13's start files carry the marker themselves.
  if("-fcf-protection" IN_LIST QUENLOW_RELEASE_COMPILE_OPTIONS)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-Wl,-z,ibt,-z,shstk" QUENLOW_HAS_CET_MARKERS)
    if(QUENLOW_HAS_CET_MARKERS)
      list(APPEND QUENLOW_RELEASE_LINK_OPTIONS -Wl,-z,ibt -Wl,-z,shstk)
    endif()
  endif()
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Windows" AND MINGW)
  list(APPEND QUENLOW_RELEASE_COMPILE_OPTIONS -fstack-protector-strong -D_FORTIFY_SOURCE=2)
  list(APPEND QUENLOW_RELEASE_LINK_OPTIONS -fstack-protector-strong
       "LINKER:--high-entropy-va,--dynamicbase,--nxcompat")
endif()

# The last map that matches wins: the build folder may lie inside the source folder.
list(APPEND QUENLOW_RELEASE_COMPILE_OPTIONS "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
     "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")

add_compile_options(${QUENLOW_RELEASE_COMPILE_OPTIONS})
add_link_options(${QUENLOW_RELEASE_LINK_OPTIONS})
message(STATUS "Release flags: ${QUENLOW_RELEASE_COMPILE_OPTIONS}; ${QUENLOW_RELEASE_LINK_OPTIONS}")
