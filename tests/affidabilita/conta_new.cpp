// The global operator new and delete of the robustness tests: they count the
// calls made while a run lasts, since every allocation of the program must go
// through Alloca, where exhaustion is a null result and never an exception.
// They sit on malloc and free so that the sanitizers still watch every block.
#include <cstdlib>
#include <new>

#include "supporto.h"

namespace {
void* Prendi(std::size_t dimensione) {
    ContaChiamataNew();
    if (void* blocco = std::malloc(dimensione ? dimensione : 1)) return blocco;
    throw std::bad_alloc();
}

void* PrendiAllineato(std::size_t dimensione, std::align_val_t allineamento) {
    ContaChiamataNew();
    const std::size_t passo = static_cast<std::size_t>(allineamento);
    const std::size_t arrotondata = (dimensione + passo - 1) / passo * passo;
    if (void* blocco = std::aligned_alloc(passo, arrotondata ? arrotondata : passo)) return blocco;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Prendi(n); }
void* operator new[](std::size_t n) { return Prendi(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ContaChiamataNew();
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    ContaChiamataNew();
    return std::malloc(n ? n : 1);
}
void* operator new(std::size_t n, std::align_val_t a) { return PrendiAllineato(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return PrendiAllineato(n, a); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
