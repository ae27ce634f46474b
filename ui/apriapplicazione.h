#pragma once

#include <memory>

class QApplication;

namespace quorvin {

// Creates the application on the user's display. Where the window cannot be
// opened it says why in one line on stderr and ends the process with status
// 1, where Qt would abort: no X11 or Wayland session, a display that cannot
// be reached, a platform named by the user that is not installed, does not
// start or has no screen. A QT_SCALE_FACTOR that cannot give a usable window
// is set aside with one line. Qt's own options are taken out of argv.
std::unique_ptr<QApplication> apriapplicazione(int& argc, char** argv);

} // namespace quorvin
