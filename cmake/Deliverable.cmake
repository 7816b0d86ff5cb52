# What the build tool (tools/vornika-assets) writes, per deliverable under a folder of its title.
set(VORNIKA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(VORNIKA_PICTURE_ICO ${VORNIKA_ASSET_DIR}/picture.ico)
set(VORNIKA_PICTURE_PNG ${VORNIKA_ASSET_DIR}/picture.png)
set(VORNIKA_INSTALL_DIR lib/vornika)
set(VORNIKA_PICTURE_INSTALL_DIR share/pixmaps)
set(VORNIKA_PICTURE_INSTALL_NAME vornika.png)
set(VORNIKA_DESKTOP_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../programs/deliverable.desktop.in)

# vornika_add_program_picture(<target>)
# Draws the program picture at build time and embeds it in <target> as :/vornika/picture.ico;
# installs the same picture as a PNG for the desktop entries.
function(vornika_add_program_picture target)
    add_custom_command(OUTPUT ${VORNIKA_PICTURE_ICO} ${VORNIKA_PICTURE_PNG}
        COMMAND vornika-assets picture ${VORNIKA_PICTURE_ICO} ${VORNIKA_PICTURE_PNG}
        DEPENDS vornika-assets
        COMMENT "Drawing the program picture"
        VERBATIM)
    qt_add_resources(${target} program_picture
        PREFIX /vornika
        BASE ${VORNIKA_ASSET_DIR}
        FILES ${VORNIKA_PICTURE_ICO})
    install(FILES ${VORNIKA_PICTURE_PNG}
        DESTINATION ${VORNIKA_PICTURE_INSTALL_DIR}
        RENAME ${VORNIKA_PICTURE_INSTALL_NAME})
endfunction()

# vornika_add_deliverable(<Title> <source>)
# One program: the player bound to one content set, written beside its recording and carrying its
# version block in the section "vs_version_info". Installs into lib/vornika/<Title>/ with a desktop entry.
function(vornika_add_deliverable title source)
    set(assets ${VORNIKA_ASSET_DIR}/${title})
    add_custom_command(OUTPUT ${assets}/VersionBlock.cpp
        COMMAND vornika-assets version-source ${title} ${assets}/VersionBlock.cpp
        DEPENDS vornika-assets
        COMMENT "Writing the version block of ${title}"
        VERBATIM)
    # The recording is put in place at every build, and again at every install: the tool writes the
    # placeholder only where nothing lies or where a build wrote one, and says which file it kept.
    add_custom_target(${title}-recording
        COMMAND vornika-assets recording ${title} ${VORNIKA_PROGRAM_DIR}
        COMMENT "Looking at the recording beside ${title}"
        VERBATIM)

    add_executable(${title} ${source} ${assets}/VersionBlock.cpp)
    add_dependencies(${title} ${title}-recording)
    target_link_libraries(${title} PRIVATE player vornika_content vornika_warnings)
    # Qt comes from the system, so no run path is needed; a Qt elsewhere stays found once installed.
    set_target_properties(${title} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${VORNIKA_PROGRAM_DIR}
        INSTALL_RPATH_USE_LINK_PATH ON)
    set_property(GLOBAL APPEND PROPERTY VORNIKA_DELIVERABLES ${title})

    set(folder ${VORNIKA_INSTALL_DIR}/${title})
    install(TARGETS ${title} RUNTIME DESTINATION ${folder})
    # A component of its own, so that one program's recording can be installed alone.
    install(CODE "execute_process(
            COMMAND \"$<TARGET_FILE:vornika-assets>\" recording ${title} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}\"
            COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT ${title}-recording)
    # The entry names installed paths, known only once the prefix is: it is made at install time.
    install(CODE "
        block()
            get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
            set(VORNIKA_TITLE \"${title}\")
            set(VORNIKA_EXEC \"\${prefix}/${folder}/${title}\")
            set(VORNIKA_ICON \"\${prefix}/${VORNIKA_PICTURE_INSTALL_DIR}/${VORNIKA_PICTURE_INSTALL_NAME}\")
            configure_file(\"${VORNIKA_DESKTOP_TEMPLATE}\" \"${assets}/${title}.desktop\" @ONLY)
        endblock()")
    install(FILES ${assets}/${title}.desktop DESTINATION share/applications)
endfunction()

# vornika_write_program_list(<file>)
# Writes the path of every deliverable program added so far, one a line, for the tests that read them.
function(vornika_write_program_list file)
    get_property(titles GLOBAL PROPERTY VORNIKA_DELIVERABLES)
    set(lines "")
    foreach(title IN LISTS titles)
        string(APPEND lines "$<TARGET_FILE:${title}>\n")
    endforeach()
    file(GENERATE OUTPUT ${file} CONTENT "${lines}")
endfunction()
