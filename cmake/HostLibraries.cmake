# The host's DLLs on Windows. The files in src/platform/host/imports say what each exports, a line
# for each function:
#   Function@12 == _Name    exported under a name
#   Function@12 @7 NONAME   exported by ordinal
#   Function                a C function under its own name
# The stack sizes belong to the 32-bit symbols and are dropped on 64 bits.

# Sets `dll` to the library's file name and `exports` to its lines, in this build's form.
function(read_host_definition file dll exports)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines REGEX "^[A-Za-z_]")
  list(POP_FRONT lines library_line exports_line)
  string(REGEX REPLACE "^LIBRARY \"(.*)\"$" "\\1" name "${library_line}")
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    list(TRANSFORM lines REPLACE "^([A-Za-z0-9_]+)@[0-9]+" "\\1")
  endif()
  set(${dll} ${name} PARENT_SCOPE)
  set(${exports} ${lines} PARENT_SCOPE)
endfunction()

function(write_definition file dll exports)
  list(JOIN exports "\n" text)
  file(CONFIGURE OUTPUT ${file} CONTENT "LIBRARY \"@dll@\"\nEXPORTS\n@text@\n" @ONLY)
endfunction()

file(GLOB HOST_DEFINITIONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/host/imports/*.def)

# Makes the interface target `name`, which links the import library of every host DLL.
function(add_host_imports name)
  add_library(${name} INTERFACE)
  foreach(file ${HOST_DEFINITIONS})
    cmake_path(GET file STEM stem)
    set(base ${CMAKE_CURRENT_BINARY_DIR}/imports/${stem})
    read_host_definition(${file} dll exports)
    write_definition(${base}.def ${dll} "${exports}")
    add_custom_command(OUTPUT ${base}.a DEPENDS ${base}.def
                       COMMAND ${CMAKE_DLLTOOL} --input-def ${base}.def --output-lib ${base}.a
                               --temp-prefix ${base})
    target_link_libraries(${name} INTERFACE ${base}.a)
    list(APPEND libraries ${base}.a)
  endforeach()
  add_custom_target(${name}_libraries DEPENDS ${libraries})
  add_dependencies(${name} ${name}_libraries)
endfunction()

# Makes the target `name`: a DLL under each of the host's names, whose exports are all forwarded to
# the shared library `implementation`.
function(add_host_forwarders name implementation)
  target_link_options(${implementation} PRIVATE LINKER:--export-all-symbols)
  set_target_properties(${implementation} PROPERTIES PREFIX "")
  foreach(file ${HOST_DEFINITIONS})
    cmake_path(GET file STEM stem)
    set(definition ${CMAKE_CURRENT_BINARY_DIR}/forwarders/${stem}.def)
    read_host_definition(${file} dll exports)
    list(TRANSFORM exports REPLACE "^([A-Za-z0-9_]+)(@[0-9]+)?( @.*)?$" "\\1 = ${implementation}.\\0")
    list(TRANSFORM exports REPLACE "^([^ ]+) == (.+)$" "\\2 = ${implementation}.\\1")
    write_definition(${definition} ${dll} "${exports}")
    set(output ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll})
    add_custom_command(OUTPUT ${output} DEPENDS ${definition}
                       COMMAND ${CMAKE_CXX_COMPILER} -shared -nostdlib -Wl,--entry=0 -o ${output} ${definition})
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${name} ALL DEPENDS ${outputs})
  add_dependencies(${name} ${implementation})
endfunction()
