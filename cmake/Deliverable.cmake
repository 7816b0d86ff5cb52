# vornika_add_deliverable(<Title> <source>)
# One program: the player bound to one content set, written beside its recording.
function(vornika_add_deliverable title source)
    add_executable(${title} ${source})
    target_link_libraries(${title} PRIVATE player vornika_content vornika_warnings)
    set_target_properties(${title} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VORNIKA_PROGRAM_DIR})
endfunction()
