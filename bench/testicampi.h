#pragma once

#include <string_view>

namespace quorvin::prova {

// The texts of the fields f, RL and Rs, as the benchmarks type them.
struct TestiCampi {
    std::string_view f;
    std::string_view RL;
    std::string_view Rs;
};

} // namespace quorvin::prova
