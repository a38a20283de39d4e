// A small JSON reader for the Z80 test vectors: objects, arrays, numbers and strings.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct json_value {
    enum kind_t { null, number, string, array, object } kind = null;
    double num = 0;
    std::string str;
    std::vector<json_value> items;                           // array
    std::vector<std::pair<std::string, json_value>> fields;  // object, in file order

    // The field of that name, or a null value.
    const json_value& operator[](const char* name) const;
    int64_t integer() const { return static_cast<int64_t>(num); }
};

// Parses text; false (and a message in error) when it is not well formed.
bool json_parse(const std::string& text, json_value* out, std::string* error);
