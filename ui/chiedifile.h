#pragma once

class QString;
class QWidget;

namespace quorvin {

// Asks where to save a file: the desktop's save dialog, with `nome` proposed
// and `filtro` as its one file type. Returns the chosen path, or an empty
// text when the user cancels.
QString chiedifile(QWidget* genitore, const QString& titolo, const QString& nome, const QString& filtro);

} // namespace quorvin
