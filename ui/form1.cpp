#include "form1.h"

#include "calculationcommand.h"
#include "impedance.h"
#include "messagebox.h"
#include "networkpicture.h"
#include "windowiconengine.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cstddef>
#include <string_view>
#include <utility>

namespace {

// The layout is kept in twips, 15 to the pixel at 96 dots per inch; Qt's
// high-DPI scaling takes it from there.
constexpr int twipsperpixel = 15;

int pixel(int twips)
{
    return (twips + twipsperpixel / 2) / twipsperpixel;
}

QRect twips(int left, int top, int width, int height)
{
    return {pixel(left), pixel(top), pixel(width), pixel(height)};
}

const QColor sfondo(0, 128, 128);
const QColor sfondocontatti(0, 192, 192);

// 8.25 point bold throughout, in a face named outright so that fontconfig's
// guess of a default plays no part: the layout was drawn for a narrower
// bitmap face that Linux lacks, and Liberation Sans, with the metrics of
// Arial, fits every caption but one.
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

// The one caption too long for Liberation Sans in its single line.
QFont caratterestretto()
{
    QFont carattere = caratterebase();
    carattere.setFamily(QStringLiteral("Liberation Sans Narrow"));
    return carattere;
}

void colora(QWidget* controllo, const QColor& colore)
{
    QPalette tavolozza = controllo->palette();
    tavolozza.setColor(QPalette::Window, colore);
    controllo->setPalette(tavolozza);
    controllo->setAutoFillBackground(true);
}

void incornicia(QLabel* etichetta)
{
    etichetta->setFrameStyle(QFrame::Box | QFrame::Plain);
    etichetta->setLineWidth(1);
    // Keep the text off the line, the same on every side.
    etichetta->setIndent(0);
    etichetta->setMargin(2);
}

std::string_view vista(const QByteArray& testo)
{
    return {testo.constData(), static_cast<std::size_t>(testo.size())};
}

QString qstringa(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent)
    , messaggio([this](const QString& testo) { mostramessaggio(this, testo); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvin"));
    setWindowIcon(QIcon(new WindowIconEngine));
    const QRect finestra = twips(1500, 1740, 11835, 5790);
    move(finestra.topLeft());
    setFixedSize(finestra.size());
    colora(this, sfondo);
    setFont(caratterebase());

    Label1 = didascalia("Label1", twips(0, 0, 5175, 330), QStringLiteral("Rete adattatrice di impedenza a Pi Greco"));
    QFont titolo = caratterebase();
    titolo.setPointSizeF(9.75);
    Label1->setFont(titolo);
    Label2 = didascalia("Label2", twips(0, 420, 8940, 225),
        QStringLiteral("Dati : Rs; RL ; f   trovo L e C che permettono il massimo trasferimento di energia dal "
                       "generatore al carico (adattamento)"));
    Label2->setFont(caratterestretto());

    Image1 = new NetworkPicture(QStringLiteral(":/quorvin/lowpass.svg"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips(240, 720, 4830, 2385));
    Image1->setAccessibleName(QStringLiteral("Rete passa basso C-L-C"));
    Image1->setAccessibleDescription(
        QStringLiteral("Generatore Vs con resistenza interna Rs, condensatore C in parallelo, induttanza L in serie, "
                       "condensatore C in parallelo, carico RL"));
    Image2 = new NetworkPicture(QStringLiteral(":/quorvin/highpass.svg"), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(twips(120, 3240, 5040, 2415));
    Image2->setAccessibleName(QStringLiteral("Rete passa alto L1-C1-L1"));
    Image2->setAccessibleDescription(
        QStringLiteral("Generatore Vs con resistenza interna Rs, induttanza L1 in parallelo, condensatore C1 in "
                       "serie, induttanza L1 in parallelo, carico RL"));

    Label12 = didascalia("Label12", twips(5280, 1560, 615, 255), QStringLiteral("Re(Zi)"));
    Label7 = casella("Label7", twips(6000, 1440, 1935, 375), QStringLiteral("Re(Zi) rete passa basso"));
    Label13 = didascalia("Label13", twips(5280, 2040, 615, 255), QStringLiteral("Im(Zi)"));
    Label11 = casella("Label11", twips(6000, 1920, 1935, 375), QStringLiteral("Im(Zi) rete passa basso"));
    Label24 = didascalia("Label24", twips(5400, 2760, 2655, 855),
        QStringLiteral("Zi è l'impedenza vista dal generatore che deve risultare pari a Rs , quindi con parte "
                       "immaginaria nulla."));
    Label21 = didascalia("Label21", twips(5280, 4080, 615, 255), QStringLiteral("Re(Zi)"));
    Label14 = casella("Label14", twips(6000, 3960, 1935, 375), QStringLiteral("Re(Zi) rete passa alto"));
    Label22 = didascalia("Label22", twips(5280, 4560, 615, 255), QStringLiteral("Im(Zi)"));
    Label15 = casella("Label15", twips(6000, 4440, 1935, 375), QStringLiteral("Im(Zi) rete passa alto"));
    // On the toolkit's own label colour, not the window's.
    for (QLabel* zi : {Label7, Label11, Label14, Label15}) {
        colora(zi, QApplication::palette(zi).color(QPalette::Window));
    }
    // Each caption labels its box for a screen reader; none has a mnemonic.
    Label12->setBuddy(Label7);
    Label13->setBuddy(Label11);
    Label21->setBuddy(Label14);
    Label22->setBuddy(Label15);

    const QString ohm = QStringLiteral("[Ω]");
    Label8 = didascalia("Label8", twips(8520, 840, 435, 225), QStringLiteral("f"));
    Text1 = campo("Text1", twips(9000, 720, 1905, 330), QStringLiteral("1"), QStringLiteral("f [MHz]"));
    Label16 = didascalia("Label16", twips(11160, 735, 540, 330), QStringLiteral("[MHz]"));
    Label6 = didascalia("Label6", twips(8520, 1320, 435, 330), QStringLiteral("RL"));
    Text2 = campo("Text2", twips(9000, 1155, 1905, 330), QStringLiteral("100"), QStringLiteral("RL [Ω]"));
    Label17 = didascalia("Label17", twips(11160, 1200, 330, 330), ohm);
    Label5 = didascalia("Label5", twips(8520, 1680, 435, 330), QStringLiteral("Rs"));
    Text3 = campo("Text3", twips(9000, 1560, 1905, 330), QStringLiteral("50"), QStringLiteral("Rs [Ω]"));
    Label18 = didascalia("Label18", twips(11160, 1575, 330, 330), ohm);
    for (QLabel* centrata : {Label8, Label6, Label5}) {
        centrata->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    Label8->setBuddy(Text1);
    Label16->setBuddy(Text1);
    Label6->setBuddy(Text2);
    Label17->setBuddy(Text2);
    Label5->setBuddy(Text3);
    Label18->setBuddy(Text3);

    Label9 = didascalia("Label9", twips(8280, 2400, 615, 225), QStringLiteral("L , L1 "));
    Label3 = casella("Label3", twips(9000, 2280, 1935, 330), QStringLiteral("L , L1 [uH]"));
    Label19 = didascalia("Label19", twips(11040, 2400, 435, 330), QStringLiteral("[uH]"));
    Label10 = didascalia("Label10", twips(8280, 2880, 615, 225), QStringLiteral("C , C1"));
    Label4 = casella("Label4", twips(9000, 2760, 1935, 330), QStringLiteral("C , C1 [pF]"));
    Label20 = didascalia("Label20", twips(11040, 2880, 330, 330), QStringLiteral("[pF]"));
    for (QLabel* centrata : {Label9, Label10}) {
        centrata->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    for (QLabel* lc : {Label3, Label4}) {
        colora(lc, Qt::white);
    }
    Label9->setBuddy(Label3);
    Label19->setBuddy(Label3);
    Label10->setBuddy(Label4);
    Label20->setBuddy(Label4);

    Command1 = comando("Command1", twips(8760, 3360, 960, 330), QStringLiteral("Calcola"));
    Command2 = comando("Command2", twips(10080, 3360, 960, 330), QStringLiteral("Azzera"));
    Command3 = comando("Command3", twips(9480, 3840, 960, 330), QStringLiteral("Esci"));
    connect(Command1, &QPushButton::clicked, this, &Form1::calcola);
    connect(Command2, &QPushButton::clicked, this, &Form1::azzera);
    connect(Command3, &QPushButton::clicked, this, &Form1::esci);

    Label23 = didascalia("Label23", twips(9840, 5280, 1815, 375), QStringLiteral("Quorvin " QUORVIN_VERSION));
    Label23->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    incornicia(Label23);
    colora(Label23, sfondocontatti);

    setTabOrder(Command1, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command2);
    setTabOrder(Command2, Command3);
    Command1->setFocus();
}

void Form1::reciproco(double x, double y, double& Reale1, double& Immaginaria1)
{
    quorvin::reciproco(x, y, Reale1, Immaginaria1);
}

void Form1::paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria)
{
    quorvin::paralleloimpedenze(a, b, c, d, Reale, Immaginaria);
}

void Form1::impostamessaggio(Messaggio nuovo)
{
    messaggio = std::move(nuovo);
}

void Form1::calcola()
{
    const QByteArray f = Text1->text().toUtf8();
    const QByteArray RL = Text2->text().toUtf8();
    const QByteArray Rs = Text3->text().toUtf8();
    const QByteArray separatore = QLocale::system().decimalPoint().toUtf8();
    const quorvin::EsitoCalcola esito = quorvin::calcola(vista(f), vista(RL), vista(Rs), vista(separatore));
    if (!esito.rifiuto.empty()) {
        messaggio(qstringa(esito.rifiuto));
        return;
    }
    const std::array<QLabel*, 6> risultati = caselle();
    for (std::size_t k = 0; k < risultati.size(); ++k) {
        risultati[k]->setText(QString::fromStdString(esito.caselle[k]));
    }
    if (esito.collegamentodiretto) {
        Label3->setText(QStringLiteral("0"));
        Label4->setText(QStringLiteral("0"));
        messaggio(qstringa(quorvin::avvisocollegamentodiretto));
    }
}

void Form1::azzera()
{
    for (QLineEdit* dato : {Text1, Text2, Text3}) {
        dato->clear();
    }
    for (QLabel* risultato : caselle()) {
        risultato->clear();
    }
}

void Form1::esci()
{
    // The last window closing ends the program, as from the title bar.
    close();
}

QLabel* Form1::didascalia(const char* nome, QRect posto, const QString& testo)
{
    auto* etichetta = new QLabel(testo, this);
    etichetta->setObjectName(QLatin1String(nome));
    etichetta->setGeometry(posto);
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etichetta->setWordWrap(true);
    return etichetta;
}

QLabel* Form1::casella(const char* nome, QRect posto, const QString& descrizione)
{
    QLabel* etichetta = didascalia(nome, posto, QString());
    etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    incornicia(etichetta);
    // Selectable for copying, yet never taking the focus from a field: Qt
    // would give a selectable label click focus.
    etichetta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    etichetta->setFocusPolicy(Qt::NoFocus);
    // A screen reader reads the value itself as the name; say what it is.
    etichetta->setAccessibleDescription(descrizione);
    return etichetta;
}

QLineEdit* Form1::campo(const char* nome, QRect posto, const QString& testo, const QString& nomeaccessibile)
{
    auto* dato = new QLineEdit(testo, this);
    dato->setObjectName(QLatin1String(nome));
    dato->setGeometry(posto);
    dato->setAlignment(Qt::AlignRight);
    dato->setAccessibleName(nomeaccessibile);
    return dato;
}

QPushButton* Form1::comando(const char* nome, QRect posto, const QString& testo)
{
    auto* pulsante = new QPushButton(testo, this);
    pulsante->setObjectName(QLatin1String(nome));
    pulsante->setGeometry(posto);
    // Enter in a field must press nothing.
    pulsante->setAutoDefault(false);
    pulsante->setDefault(false);
    return pulsante;
}

std::array<QLabel*, 6> Form1::caselle() const
{
    static_assert(quorvin::numerocaselle == 6);
    std::array<QLabel*, 6> risultati{};
    risultati[quorvin::casellaL] = Label3;
    risultati[quorvin::casellaC] = Label4;
    risultati[quorvin::casellaRe1] = Label7;
    risultati[quorvin::casellaIm1] = Label11;
    risultati[quorvin::casellaRe2] = Label14;
    risultati[quorvin::casellaIm2] = Label15;
    return risultati;
}
