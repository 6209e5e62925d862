# Programs look for assets/ and fonts/ beside themselves, then where they are installed.
set(resources ${CMAKE_INSTALL_DATADIR}/dunmarrow)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
install(DIRECTORY assets DESTINATION ${resources})

# add_font(<Debian package> <file below share/fonts>): the game carries its own copy, with the licence.
function(add_font package path)
    find_file(${package}_FILE ${path} PATH_SUFFIXES share/fonts REQUIRED)
    cmake_path(GET path FILENAME name)
    configure_file(${${package}_FILE} ${PROJECT_BINARY_DIR}/fonts/${name} COPYONLY)

    find_file(${package}_LICENCE ${package}/copyright PATH_SUFFIXES share/doc)
    if(${package}_LICENCE)
        configure_file(${${package}_LICENCE} ${PROJECT_BINARY_DIR}/fonts/${name}.licence COPYONLY)
    endif()
endfunction()

add_font(fonts-bebas-neue opentype/bebas-neue/BebasNeue-Bold.otf)
add_font(fonts-lato truetype/lato/Lato-Bold.ttf)
install(DIRECTORY ${PROJECT_BINARY_DIR}/fonts DESTINATION ${resources})
