#pragma once

#include <string>

namespace quorvin {

// The command that shows the manual page: "man quorvin" once installed;
// "man -l" and the page generated beside the program in a build tree, where
// man knows nothing of it yet.
std::string paginamanuale();

} // namespace quorvin
