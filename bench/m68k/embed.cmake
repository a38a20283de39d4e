# Writes the bytes of INPUT as a C++ array `bench_program` (with `bench_program_size`) to OUTPUT.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" length)
math(EXPR size "${length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT}
  "// Generated from ${INPUT}.\n"
  "#include <cstddef>\n"
  "extern const unsigned char bench_program[] = {${bytes}};\n"
  "extern const std::size_t bench_program_size = ${size};\n")
