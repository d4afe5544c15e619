# velmorat_catalog(SOURCE FOLDER LANGUAGE OUTPUT_VARIABLE): compiles the PO file SOURCE with
# msgfmt (which fails on a broken catalog) to FOLDER/LANGUAGE/LC_MESSAGES/velmorat.mo, where the C
# library's gettext looks for it, and puts that path into OUTPUT_VARIABLE.
include_guard(GLOBAL)
find_program(VELMORAT_MSGFMT msgfmt REQUIRED)

function(velmorat_catalog source folder language output_variable)
  set(catalog "${folder}/${language}/LC_MESSAGES/velmorat.mo")
  add_custom_command(OUTPUT "${catalog}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}/${language}/LC_MESSAGES"
    COMMAND ${VELMORAT_MSGFMT} --check -o "${catalog}" "${source}"
    DEPENDS "${source}"
    VERBATIM)
  set(${output_variable} "${catalog}" PARENT_SCOPE)
endfunction()
