#pragma once

class QString;
class QWidget;

// The one way the program speaks outside its window: a modal box titled
// "Quorvin", with no icon, the plain text and one OK button. Returns once the
// user has dismissed it.
void mostramessaggio(QWidget* genitore, const QString& testo);
