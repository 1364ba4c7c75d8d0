# Makes the program's database from the schema, only where none exists yet.
# An existing baza.db holds the user's orders: it is never deleted or overwritten,
# whatever the age of the schema.
#
#   cmake -DSQLITE3=<sqlite3 shell> -DSCHEMA=<schema.sql> -DDB=<baza.db> -P CreateDatabase.cmake
foreach(var SQLITE3 SCHEMA DB)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CreateDatabase.cmake: ${var} is not set")
  endif()
endforeach()

if(EXISTS "${DB}")
  return()
endif()

get_filename_component(dir "${DB}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
# Built under another name and renamed at the end, so an interrupted build leaves
# no half-made database behind that a later build would take for the real one.
set(partial "${DB}.partial")
file(REMOVE "${partial}")
execute_process(COMMAND "${SQLITE3}" -batch -bail "${partial}"
                INPUT_FILE "${SCHEMA}" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${partial}")
  message(FATAL_ERROR "Creating ${DB} failed: ${err}")
endif()
file(RENAME "${partial}" "${DB}")
message(STATUS "Created ${DB}")
