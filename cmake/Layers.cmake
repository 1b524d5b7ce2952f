# add_layer(<name> [ABOVE <layer>]) makes a library of everything in src/<name>.
# Building it fails if one of its files includes a layer above it.

function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" ABOVE "")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)

    set(visible ${name})
    if(layer_ABOVE)
        get_target_property(below ${layer_ABOVE} VISIBLE_LAYERS)
        string(APPEND visible "|${below}")
    endif()

    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(
        OUTPUT ${name}.includes-checked
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DVISIBLE=${visible} -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.includes-checked
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of src/${name}"
        VERBATIM)

    add_library(${name} STATIC ${files} ${name}.includes-checked)
    set_target_properties(${name} PROPERTIES VISIBLE_LAYERS ${visible})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_ABOVE})
endfunction()
