# Reads CHANGELOG.md, whose releases start with a heading "## <version> - <YYYY-MM-DD>", newest
# first. Included by packaging/CMakeLists.txt; run as a script (cmake -P) at build time, it
# writes the Debian changelog:
#   cmake -DCHANGELOG=<CHANGELOG.md> -DOUTPUT=<file> -DPACKAGE=<name> -DMAINTAINER=<"Name <mail>">
#         -P Changelog.cmake

set(QUENLOW_RELEASE_HEADING
    "^## ([0-9]+(\\.[0-9]+)*) - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")

# The releases' versions and dates, newest first, in two lists of the same length.
function(quenlow_changelog_releases changelog versions_var dates_var)
  file(STRINGS "${changelog}" headings REGEX "^##")
  set(versions)
  set(dates)
  foreach(heading IN LISTS headings)
    if(NOT heading MATCHES "${QUENLOW_RELEASE_HEADING}")
      message(FATAL_ERROR "${changelog}: '${heading}' is no release heading "
                          "'## <version> - <YYYY-MM-DD>'")
    endif()
    list(APPEND versions "${CMAKE_MATCH_1}")
    list(APPEND dates "${CMAKE_MATCH_3}")
  endforeach()
  if(NOT versions)
    message(FATAL_ERROR "${changelog} names no release")
  endif()
  set(${versions_var} "${versions}" PARENT_SCOPE)
  set(${dates_var} "${dates}" PARENT_SCOPE)
endfunction()

# A date YYYY-MM-DD at noon UTC, the Debian changelog trailer's time, as date(1) writes it with
# the given format: "-R" for the trailer's RFC 2822 text, "+%s" for seconds since 1970-01-01 UTC.
# date(1) also refuses a day that the calendar does not have.
function(quenlow_noon_utc date format out_var)
  if(date MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC
                            date -u -d "${date} 12:00:00" ${format}
                    OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
  endif()
  if(NOT status EQUAL 0 OR text STREQUAL "")
    message(FATAL_ERROR "'${date}' is no date YYYY-MM-DD")
  endif()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

function(quenlow_rfc2822_date date out_var)
  quenlow_noon_utc("${date}" -R text)
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

function(quenlow_date_epoch date out_var)
  quenlow_noon_utc("${date}" +%s epoch)
  set(${out_var} "${epoch}" PARENT_SCOPE)
endfunction()

# Writes the changelog as a Debian changelog: one entry per release, each paragraph and each
# bullet of its notes one "*" item.
function(quenlow_write_debian_changelog changelog output package maintainer)
  file(READ "${changelog}" text)
  # The characters that CMake's lists treat specially travel as placeholders.
  string(ASCII 1 semicolon_mark)
  string(ASCII 2 open_mark)
  string(ASCII 3 close_mark)
  string(ASCII 4 backslash_mark)
  string(REPLACE ";" "${semicolon_mark}" text "${text}")
  string(REPLACE "[" "${open_mark}" text "${text}")
  string(REPLACE "]" "${close_mark}" text "${text}")
  string(REPLACE "\\" "${backslash_mark}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(out "")
  set(in_release FALSE)
  set(new_item TRUE)
  set(trailer "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^##")
      if(NOT line MATCHES "${QUENLOW_RELEASE_HEADING}")
        message(FATAL_ERROR "${changelog}: '${line}' is no release heading")
      endif()
      quenlow_rfc2822_date("${CMAKE_MATCH_3}" date)
      string(APPEND out "${trailer}${package} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
      set(trailer "\n -- ${maintainer}  ${date}\n\n")
      set(in_release TRUE)
      set(new_item TRUE)
      continue()
    endif()
    if(NOT in_release)
      continue()
    endif()
    string(STRIP "${line}" line)
    string(REPLACE "`" "" line "${line}")
    if(line STREQUAL "")
      set(new_item TRUE)
      continue()
    endif()
    if(line MATCHES "^[-*] (.*)$")
      set(line "  * ${CMAKE_MATCH_1}")
    elseif(new_item)
      set(line "  * ${line}")
    else()
      set(line "    ${line}")
    endif()
    set(new_item FALSE)
    string(LENGTH "${line}" length)
    if(length GREATER 80)
      message(FATAL_ERROR "${changelog}: a line is too long for the Debian changelog "
                          "(${length} of 80 characters): ${line}")
    endif()
    string(APPEND out "${line}\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
  string(APPEND out "${trailer}")
  string(REPLACE "${semicolon_mark}" ";" out "${out}")
  string(REPLACE "${open_mark}" "[" out "${out}")
  string(REPLACE "${close_mark}" "]" out "${out}")
  string(REPLACE "${backslash_mark}" "\\" out "${out}")
  file(WRITE "${output}" "${out}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(variable CHANGELOG OUTPUT PACKAGE MAINTAINER)
    if(NOT DEFINED ${variable})
      message(FATAL_ERROR "Changelog.cmake needs -D${variable}=...")
    endif()
  endforeach()
  quenlow_write_debian_changelog("${CHANGELOG}" "${OUTPUT}" "${PACKAGE}" "${MAINTAINER}")
endif()
