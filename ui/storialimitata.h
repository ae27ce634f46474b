#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace quorvin {

// Keeps a field's undo history within a bound. Qt's line edit records every
// character inserted or removed and never forgets any, so each paste of a
// long text over the whole field would keep about a megabyte for good. Once
// the characters recorded since the history was last dropped pass the bound,
// the history is dropped and the change just made is recorded again alone:
// Ctrl+Z still undoes it, and ordinary typing keeps its whole history for
// thousands of keystrokes.
class StoriaLimitata : public QObject {
public:
    // Characters recorded before the history is dropped: about a megabyte of
    // Qt's records, two full replacements of a field of 32,767 characters.
    static constexpr qsizetype limite = 65536;

    // Follows seguito, as its child.
    explicit StoriaLimitata(QLineEdit* seguito);

private:
    void cambiato(const QString& testo);

    QLineEdit* campo;
    QString precedente;
    qsizetype registrati = 0;
};

} // namespace quorvin
