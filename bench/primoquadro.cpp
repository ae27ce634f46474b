#include "primoquadro.h"

#include "istantens.h"
#include "stampamappati.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>

namespace quorvin::prova {

void attendiserver()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return;
    }
    xcb_connection_t* connessione = x11->connection();
    // Any request with a reply is a round trip, and the server answers in order.
    std::free(xcb_get_input_focus_reply(connessione, xcb_get_input_focus(connessione), nullptr));
}

namespace {

class OsservaPrimoQuadro : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && !visto) {
            visto = true;
            // The top-level window is painted first; its children and the flush
            // to the server follow within the same event. A queued call runs
            // only once all of that has returned.
            QTimer::singleShot(0, this, [] {
                attendiserver();
                if (qEnvironmentVariableIsSet("QUORVIN_MISURA_MAPPATI")) {
                    stampamappati();
                }
                std::printf("firstframe %lld\n", static_cast<long long>(istantens()));
                std::fflush(stdout);
                // Teardown is no part of start-up, and Qt would set up fontconfig
                // in it if nothing had before, raising a bare window's peak.
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    bool visto = false;
};

} // namespace

void primoquadro(QWidget& w)
{
    w.installEventFilter(new OsservaPrimoQuadro(&w));
}

} // namespace quorvin::prova
