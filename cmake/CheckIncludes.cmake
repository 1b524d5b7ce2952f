# Fails if a file in FOLDER includes a layer that is not in VISIBLE ("kits|engine"),
# or if the rules or the content reach past the engine to a library or the operating system.

file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include")
    foreach(line IN LISTS includes)
        if(line MATCHES "\"|<(engine|kits|game|content)/" AND NOT line MATCHES "\"(${VISIBLE})/[^.]+\\.h\"")
            message(SEND_ERROR "${file}: ${line} is outside the layers ${VISIBLE}")
        elseif(VISIBLE MATCHES "game" AND line MATCHES "<.*[./].*>" AND NOT line MATCHES "<(fmt|glm)/")
            message(SEND_ERROR "${file}: ${line} belongs in the engine or a kit")
        endif()
    endforeach()
endforeach()
