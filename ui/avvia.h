#pragma once

class QWidget;

namespace quorvin {

// The whole start of the program, for main() and the start-up benchmark
// alike: answers the command line, or opens the display, puts Qt's own texts
// into Italian and shows Form1 in its place, then runs until the program
// ends; returns its exit status. `primadimostrare`, when given, is handed the
// window just before it is shown.
int avvia(int argc, char* argv[], void (*primadimostrare)(QWidget&) = nullptr);

} // namespace quorvin
