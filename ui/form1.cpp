#include "form1.h"

#include "ui_form1.h"

#include "calcola.h"
#include "casellerisultato.h"
#include "cornicefuoco.h"
#include "iconafinestra.h"
#include "ingressianalisi.h"
#include "mostramessaggio.h"
#include "paralleloimpedenze.h"
#include "premiconinvio.h"
#include "reciproco.h"
#include "storialimitata.h"
#include "versione.h"

#include <QApplication>
#include <QLocale>

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace quorvin {

namespace {

// 8.25 point bold throughout, in a face named outright so that fontconfig's
// guess of a default plays no part. Liberation Sans, with the metrics of
// Arial, fits every caption but one. A form keeps only whole point sizes.
QFont caratterebase()
{
    QFont carattere;
    // One family, not a list: each extra name costs fontconfig a fallback
    // lookup at start, and fontconfig already maps Arial and Arimo onto it.
    carattere.setFamily(QStringLiteral("Liberation Sans"));
    carattere.setPointSizeF(8.25);
    carattere.setBold(true);
    return carattere;
}

std::string_view vista(const QByteArray& testo)
{
    return {testo.constData(), static_cast<std::size_t>(testo.size())};
}

} // namespace

Form1::Form1(QWidget* genitore)
    : QWidget(genitore)
    , ui(std::make_unique<Ui::Form1>())
    , mostra([this](const QString& testo) { mostramessaggio(this, testo); })
{
    // Before the controls exist, so that each is built in the window's face.
    setFont(caratterebase());
    {
        // A QLineEdit lays out its text once in the application's font before
        // it takes the window's, which would load the desktop's default face
        // for nothing. The window's face stands in for that while; message
        // boxes and menus keep the desktop's.
        const QFont desktop = QGuiApplication::font();
        QGuiApplication::setFont(font());
        ui->setupUi(this);
        QGuiApplication::setFont(desktop);
    }

    // A form stores the window's size, not its place on the screen.
    move(100, 116);
    setWindowIcon(QIcon(new IconaFinestra));

    QFont titolo = caratterebase();
    titolo.setPointSizeF(9.75);
    ui->Label1->setFont(titolo);
    // The one caption too long for Liberation Sans in its single line.
    QFont stretto = caratterebase();
    stretto.setFamily(QStringLiteral("Liberation Sans Narrow"));
    ui->Label2->setFont(stretto);

    // The toolkit's own label colour, which a form cannot name.
    for (QLabel* zi : {ui->Label7, ui->Label11, ui->Label14, ui->Label15}) {
        QPalette tavolozza = zi->palette();
        tavolozza.setColor(QPalette::Window, QApplication::palette(zi).color(QPalette::Window));
        zi->setPalette(tavolozza);
        zi->setAutoFillBackground(true);
    }

    ui->Label23->setText(QStringLiteral("Quorvin ") + QLatin1String(versione));

    connect(ui->Command1, &QPushButton::clicked, this, &Form1::eseguicalcola);
    connect(ui->Command2, &QPushButton::clicked, this, &Form1::azzera);
    connect(ui->Command3, &QPushButton::clicked, this, &Form1::esci);
    auto* invio = new PremiConInvio(this);
    for (QPushButton* pulsante : {ui->Command1, ui->Command2, ui->Command3}) {
        invio->segui(pulsante);
    }
    new CorniceFuoco(this);
    analisi = new IngressiAnalisi(this, {ui->Image1, ui->Image2});
    new CaselleRisultato(
        caselle(), [this](Casella casella) { analisi->apridacasella(casella); }, this);
    for (QLineEdit* dato : {ui->Text1, ui->Text2, ui->Text3}) {
        new StoriaLimitata(dato);
    }
    ui->Command1->setFocus();
}

Form1::~Form1() = default;

void Form1::reciproco(double x, double y, double& Reale1, double& Immaginaria1)
{
    quorvin::reciproco(x, y, Reale1, Immaginaria1);
}

void Form1::paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria)
{
    quorvin::paralleloimpedenze(a, b, c, d, Reale, Immaginaria);
}

void Form1::impostamostramessaggio(MostraMessaggio nuovo)
{
    mostra = std::move(nuovo);
}

void Form1::eseguicalcola()
{
    const QByteArray f = ui->Text1->text().toUtf8();
    const QByteArray RL = ui->Text2->text().toUtf8();
    const QByteArray Rs = ui->Text3->text().toUtf8();
    const QByteArray separatore = QLocale::system().decimalPoint().toUtf8();
    const Esito esito = quorvin::calcola(vista(f), vista(RL), vista(Rs), vista(separatore));

    if (!esito.messaggio || esito.messaggio->tipo != TipoMessaggio::rifiuto) {
        const std::array<QLabel*, numerocaselle> risultati = caselle();
        for (std::size_t k = 0; k < risultati.size(); ++k) {
            risultati[k]->setText(QString::fromStdString(esito.testi[k]));
        }
        analisi->segui({ui->Text1->text(), ui->Text2->text(), ui->Text3->text()});
    }
    if (esito.messaggio) {
        const std::string_view testo = esito.messaggio->testo;
        mostra(QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())));
    }
}

void Form1::azzera()
{
    for (QLineEdit* dato : {ui->Text1, ui->Text2, ui->Text3}) {
        dato->clear();
    }
    for (QLabel* risultato : caselle()) {
        risultato->clear();
    }
    analisi->azzera();
}

std::array<QLabel*, numerocaselle> Form1::caselle() const
{
    return {ui->Label3, ui->Label4, ui->Label7, ui->Label11, ui->Label14, ui->Label15};
}

void Form1::esci()
{
    // The last window closing ends the program, as from the title bar.
    close();
}

} // namespace quorvin
