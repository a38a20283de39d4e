// The argument (or environment) array that exec and posix_spawn take, made of strings.
#pragma once

#include <string>
#include <vector>

// A pointer to each string, then a null pointer; the strings must outlive the array.
inline std::vector<char*> pointers_to(std::vector<std::string>& text)
{
    std::vector<char*> pointers;
    for (std::string& s : text)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}
