#pragma once

#include <cstdint>

// One of the icon's hand-drawn pictures, decoded from its PNG when the program
// is built, so that showing the window decodes nothing: square, row by row,
// each pixel 0xAARRGGBB.
struct IconPixels {
    int lato;
    bool opaca;
    const std::uint32_t* pixel;
};

extern const IconPixels iconpixels16;
extern const IconPixels iconpixels32;
