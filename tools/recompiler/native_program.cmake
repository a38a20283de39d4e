# qx_translate_rom_set(<name> ROMS <dir> [ENTRIES <file>] [SHARDS <n>] [DEPENDS <target or file>...])
#   At build time skelvane-recompile translates the ROM set in <dir> (with the start entries of
#   <file>, a --dump-misses file) into <build>/<name>_routines/. Sets <name>_SOURCES in the
#   caller to the generated sources (the routines and entries.cpp with the entry table) and
#   defines the target <name>_translate that produces them. The output is split into <n> files
#   (default: from the entry list's length) that compile in parallel; the translator rewrites
#   only the files whose content changed, so a small change of the entry list recompiles a few.
#
# qx_add_native_program(<target> ROMS <dir> [ENTRIES <file>] [SHARDS <n>] [OUTPUT_DIRECTORY <dir>]
#                       [OUTPUT_NAME <name>] [DEPENDS <target or file>...])
#   skelvane with the routines of a ROM set in place of the empty table. The compiled routines
#   are the object library <target>_code, which another program of the same ROM set may link
#   instead of translating and compiling them again.

function(qx_translate_rom_set target)
  cmake_parse_arguments(arg "" "ROMS;ENTRIES;SHARDS" "DEPENDS" ${ARGN})
  if(NOT arg_ROMS)
    message(FATAL_ERROR "qx_translate_rom_set(${target}): ROMS <dir> is required")
  endif()
  set(shards ${arg_SHARDS})
  if(NOT shards)
    # About 128 entries a file, as a power of two so that the split rarely changes.
    set(lines 0)
    if(arg_ENTRIES AND EXISTS ${arg_ENTRIES})
      file(STRINGS ${arg_ENTRIES} entry_lines)
      list(LENGTH entry_lines lines)
    endif()
    set(shards 4)
    math(EXPR want "${lines} / 128")
    while(shards LESS want AND shards LESS 1024)
      math(EXPR shards "${shards} * 2")
    endwhile()
  endif()

  set(gen ${CMAKE_CURRENT_BINARY_DIR}/${target}_routines)
  file(MAKE_DIRECTORY ${gen})
  set(sources ${gen}/entries.cpp)
  math(EXPR last "${shards} - 1")
  foreach(k RANGE ${last})
    string(LENGTH "${k}" digits)
    set(name "${k}")
    while(digits LESS 3)
      set(name "0${name}")
      math(EXPR digits "${digits} + 1")
    endwhile()
    list(APPEND sources ${gen}/routines_${name}.cpp)
  endforeach()

  set(entry_args)
  set(file_deps)
  if(arg_ENTRIES)
    set(entry_args --entries ${arg_ENTRIES})
    list(APPEND file_deps ${arg_ENTRIES})
  endif()
  set(target_deps)
  foreach(d ${arg_DEPENDS})
    if(TARGET ${d} OR NOT IS_ABSOLUTE ${d})
      list(APPEND target_deps ${d})
    else()
      list(APPEND file_deps ${d})
    endif()
  endforeach()

  # The stamp is the rule's output; the sources are by-products that keep their time when the
  # translator leaves them unchanged, so that only changed files are compiled again.
  add_custom_command(OUTPUT ${gen}/stamp
    BYPRODUCTS ${sources}
    COMMAND skelvane-recompile --rom-path ${arg_ROMS} --out ${gen} --shards ${shards} ${entry_args}
    COMMAND ${CMAKE_COMMAND} -E touch ${gen}/stamp
    DEPENDS skelvane-recompile ${file_deps}
    COMMENT "recompile: ${arg_ROMS} -> ${target}"
    VERBATIM)
  add_custom_target(${target}_translate DEPENDS ${gen}/stamp)
  if(target_deps)
    add_dependencies(${target}_translate ${target_deps})
  endif()

  set_source_files_properties(${sources} PROPERTIES GENERATED TRUE)
  set(${target}_SOURCES ${sources} PARENT_SCOPE)
endfunction()

function(qx_add_native_program target)
  cmake_parse_arguments(arg "" "ROMS;ENTRIES;SHARDS;OUTPUT_DIRECTORY;OUTPUT_NAME" "DEPENDS" ${ARGN})
  set(pass ROMS ${arg_ROMS})
  if(arg_ENTRIES)
    list(APPEND pass ENTRIES ${arg_ENTRIES})
  endif()
  if(arg_SHARDS)
    list(APPEND pass SHARDS ${arg_SHARDS})
  endif()
  qx_translate_rom_set(${target} ${pass} DEPENDS ${arg_DEPENDS})
  add_library(${target}_code OBJECT ${${target}_SOURCES})
  add_dependencies(${target}_code ${target}_translate)
  target_link_libraries(${target}_code PUBLIC qx_machine)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/host/main.cpp)
  target_link_libraries(${target} PRIVATE ${target}_code qx_host)
  if(arg_OUTPUT_DIRECTORY)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${arg_OUTPUT_DIRECTORY})
  endif()
  if(arg_OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${arg_OUTPUT_NAME})
  endif()
endfunction()
