#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A piece of text written `times` times over: the long inputs of the
// number tests (a megabyte of marks, digits or blanks).
inline std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}
