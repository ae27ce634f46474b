// The module's operator new: a trap when memory runs out. libc++ built
// without exceptions returns a null pointer instead, which the containers
// then write through, and address 0 is ordinary memory in WebAssembly: the
// outcome would be garbage, not a failure. A trap ends the call, and the
// page replaces the instance before the next one.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

void* prendi(std::size_t dimensione)
{
    return std::malloc(dimensione == 0 ? 1 : dimensione);
}

void* prendiallineato(std::size_t dimensione, std::align_val_t allineamento)
{
    const auto a = static_cast<std::size_t>(allineamento);
    const std::size_t arrotondata = (dimensione == 0 ? 1 : dimensione) + a - 1;
    if (arrotondata < a) {
        return nullptr;
    }
    return std::aligned_alloc(a, arrotondata / a * a);
}

void* oppuretrappola(void* p)
{
    if (p == nullptr) {
        __builtin_trap();
    }
    return p;
}

} // namespace

void* operator new(std::size_t dimensione)
{
    return oppuretrappola(prendi(dimensione));
}

void* operator new[](std::size_t dimensione)
{
    return oppuretrappola(prendi(dimensione));
}

void* operator new(std::size_t dimensione, std::align_val_t allineamento)
{
    return oppuretrappola(prendiallineato(dimensione, allineamento));
}

void* operator new[](std::size_t dimensione, std::align_val_t allineamento)
{
    return oppuretrappola(prendiallineato(dimensione, allineamento));
}

// Those who ask for nothrow get the null pointer they check for.
void* operator new(std::size_t dimensione, const std::nothrow_t&) noexcept
{
    return prendi(dimensione);
}

void* operator new[](std::size_t dimensione, const std::nothrow_t&) noexcept
{
    return prendi(dimensione);
}

void* operator new(std::size_t dimensione, std::align_val_t allineamento, const std::nothrow_t&) noexcept
{
    return prendiallineato(dimensione, allineamento);
}

void* operator new[](std::size_t dimensione, std::align_val_t allineamento, const std::nothrow_t&) noexcept
{
    return prendiallineato(dimensione, allineamento);
}
