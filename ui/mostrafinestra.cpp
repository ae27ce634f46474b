#include "mostrafinestra.h"

#include "collocafinestra.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorvin {

void mostrafinestra(QWidget& finestra)
{
    finestra.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    const QRect memorizzata(finestra.pos(), finestra.frameGeometry().size());
    const QScreen* schermo = QGuiApplication::screenAt(memorizzata.topLeft());
    if (schermo == nullptr) {
        schermo = QGuiApplication::primaryScreen();
    }
    if (schermo != nullptr) {
        finestra.move(collocafinestra(memorizzata, schermo->availableGeometry()));
    }
    finestra.show();
}

} // namespace quorvin
