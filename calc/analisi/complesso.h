#pragma once

namespace quorvin {

// A complex number as the analysis' arithmetic writes it out: each operation
// the same rounded double operations everywhere (no library's complex
// multiplication, which may scale or fuse).
struct Complesso {
    double Re;
    double Im;
};

inline Complesso operator+(Complesso a, Complesso b)
{
    return {a.Re + b.Re, a.Im + b.Im};
}

inline Complesso operator-(Complesso a, Complesso b)
{
    return {a.Re - b.Re, a.Im - b.Im};
}

inline Complesso operator*(Complesso a, Complesso b)
{
    return {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re};
}

} // namespace quorvin
