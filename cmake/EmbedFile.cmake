# cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=ns::name -P EmbedFile.cmake
# Writes a C++ source defining `std::string_view SYMBOL()` with the file's bytes.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX MATCH "^(.*)::([^:]+)$" _ "${SYMBOL}")
set(ns "${CMAKE_MATCH_1}")
set(name "${CMAKE_MATCH_2}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; do not edit.\n#include <string_view>\nnamespace ${ns} {\nnamespace { constexpr char data[] = {${bytes} '\\0'}; }\nstd::string_view ${name}() { return {data, ${size}}; }\n}\n")
