#pragma once

#include <memory>

class QApplication;

namespace quorvin {

// Creates the application on the user's display. Where there is none to be
// had (no X11 or Wayland session, or one that cannot be reached) it says so
// in one line on stderr and ends the process with status 1, where Qt would
// abort. Qt's own options are taken out of argv.
std::unique_ptr<QApplication> apriapplicazione(int& argc, char** argv);

} // namespace quorvin
