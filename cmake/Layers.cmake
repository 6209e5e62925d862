# add_layer(<target> FOLDERS <folder of src>... [USES <layer>...])
#
# The target's include path holds links to its own folders and nothing else of src/, so an include that runs
# against the layering does not compile.
function(add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${include_root})
    add_library(${target} STATIC)
    foreach(folder IN LISTS layer_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${layer_USES})
endfunction()

# list_folders(<variable>): the names of the folders beside the current CMakeLists.txt that hold sources.
function(list_folders variable)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(TRANSFORM sources REPLACE "/.*" "")
    list(REMOVE_DUPLICATES sources)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
