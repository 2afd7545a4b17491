# Compares the symbols that LIBRARY exports with the names in exports.txt. NM reads a shared object, OBJDUMP a DLL.
cmake_minimum_required(VERSION 3.24)

if(LIBRARY MATCHES "\\.dll$")
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "Name Pointer. Table[^\n]*\n(([^\n]+\n)*)" ignored "${headers}")
  set(table "${CMAKE_MATCH_1}")
else()
  execute_process(COMMAND ${NM} --dynamic --defined-only ${LIBRARY} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
endif()

# Either tool ends a line with the name.
string(REGEX MATCHALL "[^ \t\n]+\n" exported "${table}")
list(TRANSFORM exported STRIP)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/exports.txt documented REGEX "^[^#]")

set(missing ${documented})
set(surplus ${exported})
list(REMOVE_ITEM missing ${exported})
list(REMOVE_ITEM surplus ${documented})
if(missing OR surplus)
  message(FATAL_ERROR "${LIBRARY}\n does not export: ${missing}\n exports besides: ${surplus}")
endif()
