#include "finestraanalisi.h"

#include "analizza.h"
#include "catalogo.h"
#include "chiedifile.h"
#include "copiaappunti.h"
#include "disegnagrafico.h"
#include "graficoanalisi.h"
#include "mostramessaggio.h"
#include "scrivisvg.h"
#include "tabellaanalisi.h"
#include "testoanalisi.h"
#include "vistagrafico.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace quorvin {

namespace {

QString qtesto(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string_view vista(const QByteArray& testo)
{
    return {testo.constData(), static_cast<std::size_t>(testo.size())};
}

QByteArray separatore()
{
    return QLocale::system().decimalPoint().toUtf8();
}

const TestiFinestraAnalisi& testi = testifinestraanalisi;

// A field of the options with its caption (mnemonic) and unit.
QLineEdit* campoopzione(QGridLayout* griglia, int colonna, Opzione opzione, const QString& nome)
{
    const DescrizioneOpzione& d = descrizione(opzione);
    auto* campo = new QLineEdit(qtesto(d.predefinita));
    campo->setObjectName(nome);
    campo->setAccessibleName(qtesto(d.nomeaccessibile));
    campo->setMaxLength(32);
    campo->setMaximumWidth(campo->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    auto* etichetta = new QLabel(qtesto(d.didascalia));
    etichetta->setBuddy(campo);
    griglia->addWidget(etichetta, 0, colonna);
    griglia->addWidget(campo, 0, colonna + 1);
    griglia->addWidget(new QLabel(qtesto(d.unita)), 0, colonna + 2);
    return campo;
}

QPushButton* pulsante(QHBoxLayout* fila, std::string_view testo, const QString& nome, std::string_view nomeaccessibile)
{
    auto* p = new QPushButton(qtesto(testo));
    p->setObjectName(nome);
    p->setAccessibleName(qtesto(nomeaccessibile));
    p->setAutoDefault(false);
    fila->addWidget(p);
    return p;
}

} // namespace

FinestraAnalisi::FinestraAnalisi(QWidget* principale)
    : QWidget(principale, Qt::Window)
    , mostra([this](const QString& testo) { mostramessaggio(this, testo); })
    , chiedifile([this](const QString& titolo, const QString& nome, const QString& filtro) {
        return quorvin::chiedifile(this, titolo, nome, filtro);
    })
{
    setObjectName(QStringLiteral("FinestraAnalisi"));
    setWindowTitle(qtesto(testi.titolo));
    setAccessibleName(windowTitle());
    setWindowIcon(principale->windowIcon());

    auto* opzioni = new QGridLayout;
    serie = new QComboBox;
    serie->setObjectName(QStringLiteral("Serie"));
    serie->setAccessibleName(qtesto(testi.serieaccessibile));
    for (const std::string_view nome : nomiserie) {
        serie->addItem(qtesto(nome));
    }
    serie->setCurrentText(qtesto(descrizione(Opzione::serie).predefinita));
    auto* etichettaserie = new QLabel(qtesto(testi.serie));
    etichettaserie->setBuddy(serie);
    opzioni->addWidget(etichettaserie, 0, 0);
    opzioni->addWidget(serie, 0, 1);
    opzioni->setColumnMinimumWidth(2, 12);
    tolleranza = campoopzione(opzioni, 3, Opzione::tolleranza, QStringLiteral("Tolleranza"));
    opzioni->setColumnMinimumWidth(6, 12);
    potenza = campoopzione(opzioni, 7, Opzione::potenza, QStringLiteral("Potenza"));
    opzioni->setColumnStretch(10, 1);

    stato = new QLabel;
    stato->setObjectName(QStringLiteral("Stato"));
    stato->setWordWrap(true);
    stato->setTextFormat(Qt::PlainText);
    stato->setTextInteractionFlags(Qt::TextSelectableByMouse);

    tabella = new QTableWidget(0, 1 + numeroforme);
    tabella->setObjectName(QStringLiteral("Tabella"));
    tabella->setAccessibleName(qtesto(testi.tabella));
    tabella->setHorizontalHeaderLabels(
        {qtesto(testi.voce), qtesto(nomiforme[passabasso].nome), qtesto(nomiforme[passaalto].nome)});
    tabella->verticalHeader()->hide();
    tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella->setTabKeyNavigation(false);
    tabella->setWordWrap(false);
    tabella->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tabella->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabella->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabella->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabella->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    grafico = new VistaGrafico;
    grafico->setObjectName(QStringLiteral("Grafico"));
    grafico->setAccessibleName(qtesto(testi.grafico));

    auto* comandi = new QHBoxLayout;
    pulsantecopia = pulsante(comandi, testi.copia, QStringLiteral("Copia"), testi.copiaaccessibile);
    pulsantesvg = pulsante(comandi, testi.salvasvg, QStringLiteral("SalvaSVG"), testi.salvasvgaccessibile);
    pulsantepng = pulsante(comandi, testi.salvapng, QStringLiteral("SalvaPNG"), testi.salvapngaccessibile);
    comandi->addStretch(1);
    QPushButton* chiudi = pulsante(comandi, testi.chiudi, QStringLiteral("Chiudi"), testi.chiudiaccessibile);

    auto* contenuto = new QHBoxLayout;
    contenuto->addWidget(tabella, 0, Qt::AlignTop);
    contenuto->addWidget(grafico, 1);

    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(opzioni);
    tutto->addWidget(stato);
    tutto->addLayout(contenuto, 1);
    tutto->addLayout(comandi);

    connect(serie, &QComboBox::currentIndexChanged, this, &FinestraAnalisi::aggiorna);
    connect(tolleranza, &QLineEdit::textChanged, this, &FinestraAnalisi::aggiorna);
    connect(potenza, &QLineEdit::textChanged, this, &FinestraAnalisi::aggiorna);
    connect(pulsantecopia, &QPushButton::clicked, this, &FinestraAnalisi::copia);
    connect(pulsantesvg, &QPushButton::clicked, this, &FinestraAnalisi::salvasvg);
    connect(pulsantepng, &QPushButton::clicked, this, &FinestraAnalisi::salvapng);
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    aggiorna();
}

FinestraAnalisi::~FinestraAnalisi() = default;

void FinestraAnalisi::impostacampi(const std::optional<CampiRete>& nuovi)
{
    campi = nuovi;
    // The analysis shown belongs to the old design, whatever the new one gives.
    mostrata.reset();
    aggiorna();
}

void FinestraAnalisi::evidenzia(Forma forma)
{
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        if (tabella->columnSpan(riga, 0) == 1) {
            tabella->setCurrentCell(riga, 1 + forma);
            return;
        }
    }
}

void FinestraAnalisi::impostamostramessaggio(MostraMessaggio nuovo)
{
    mostra = std::move(nuovo);
}

void FinestraAnalisi::impostachiedifile(ChiediFile nuovo)
{
    chiedifile = std::move(nuovo);
}

void FinestraAnalisi::closeEvent(QCloseEvent* evento)
{
    // Back to the main window, as it would be had it never left; not every
    // window manager hands the focus back to the window underneath.
    if (isActiveWindow()) {
        parentWidget()->activateWindow();
    }
    QWidget::closeEvent(evento);
}

void FinestraAnalisi::aggiorna()
{
    if (!campi) {
        svuota(qtesto(testi.nessunarete));
        return;
    }
    const QByteArray f = campi->f.toUtf8();
    const QByteArray RL = campi->RL.toUtf8();
    const QByteArray Rs = campi->Rs.toUtf8();
    const QByteArray testoserie = serie->currentText().toUtf8();
    const QByteArray testotolleranza = tolleranza->text().toUtf8();
    const QByteArray testopotenza = potenza->text().toUtf8();
    TestiOpzioni scelte = testipredefiniti();
    scelte[static_cast<std::size_t>(Opzione::serie)] = vista(testoserie);
    scelte[static_cast<std::size_t>(Opzione::tolleranza)] = vista(testotolleranza);
    scelte[static_cast<std::size_t>(Opzione::potenza)] = vista(testopotenza);
    const EsitoAnalisi esito = analizza(vista(f), vista(RL), vista(Rs), scelte);
    if (!esito.analisi) {
        // A refused option leaves the last analysis of the same design on show.
        if (mostrata) {
            stato->setText(qtesto(esito.messaggio));
        } else {
            svuota(qtesto(esito.messaggio));
        }
        return;
    }
    mostrata = esito.analisi;
    mostraanalisi(*mostrata);
}

void FinestraAnalisi::mostraanalisi(const Analisi& analisi)
{
    const QByteArray punto = separatore();
    stato->setText(QString::fromStdString(testoretemostrata(analisi, vista(punto))));
    const std::vector<SezioneAnalisi> sezioni = tabellaanalisi(analisi, vista(punto));
    int righe = 0;
    for (const SezioneAnalisi& sezione : sezioni) {
        righe += 1 + static_cast<int>(sezione.righe.size());
    }
    tabella->clearSpans();
    tabella->setRowCount(righe);
    QFont grassetto = tabella->font();
    grassetto.setBold(true);
    int riga = 0;
    for (const SezioneAnalisi& sezione : sezioni) {
        auto* titolo = new QTableWidgetItem(QString::fromStdString(sezione.titolo));
        titolo->setFont(grassetto);
        titolo->setBackground(palette().color(QPalette::AlternateBase));
        tabella->setItem(riga, 0, titolo);
        for (int colonna = 1; colonna < tabella->columnCount(); ++colonna) {
            tabella->setItem(riga, colonna, new QTableWidgetItem);
        }
        tabella->setSpan(riga, 0, 1, tabella->columnCount());
        ++riga;
        for (const RigaAnalisi& r : sezione.righe) {
            tabella->setItem(riga, 0, new QTableWidgetItem(QString::fromStdString(r.voce)));
            for (std::size_t k = 0; k < r.testi.size(); ++k) {
                tabella->setItem(
                    riga, 1 + static_cast<int>(k), new QTableWidgetItem(QString::fromStdString(r.testi[k])));
            }
            ++riga;
        }
    }
    Grafico disegno = graficoanalisi(analisi);
    grafico->setAccessibleDescription(QString::fromStdString(disegno.titolo));
    grafico->impostagrafico(std::move(disegno));
    for (QPushButton* p : {pulsantecopia, pulsantesvg, pulsantepng}) {
        p->setEnabled(true);
    }
    // Large enough for every row and the plot at its own size; never
    // shrunk under the user's hand. Qt would hold a new window to two thirds
    // of the screen.
    tabella->updateGeometry();
    layout()->activate();
    resize(sizeHint().expandedTo(size()));
}

void FinestraAnalisi::svuota(const QString& testo)
{
    mostrata.reset();
    stato->setText(testo);
    tabella->clearSpans();
    tabella->setRowCount(0);
    grafico->impostagrafico({});
    for (QPushButton* p : {pulsantecopia, pulsantesvg, pulsantepng}) {
        p->setEnabled(false);
    }
}

void FinestraAnalisi::copia()
{
    if (mostrata) {
        const QByteArray punto = separatore();
        copiaappunti(QString::fromStdString(testoanalisi(*mostrata, vista(punto))));
    }
}

void FinestraAnalisi::salvasvg()
{
    if (!mostrata) {
        return;
    }
    const QString percorso = chiedifile(
        qtesto(testi.salvasvgaccessibile), QStringLiteral("analisi.svg"), QStringLiteral("Immagine SVG (*.svg)"));
    if (percorso.isEmpty()) {
        return;
    }
    const std::string svg = scrivisvg(grafico->grafico());
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(svg.data(), static_cast<qint64>(svg.size())) != static_cast<qint64>(svg.size())
        || !file.commit()) {
        mostra(qtesto(testi.nonsalvato).arg(percorso));
    }
}

void FinestraAnalisi::salvapng()
{
    if (!mostrata) {
        return;
    }
    const QString percorso = chiedifile(
        qtesto(testi.salvapngaccessibile), QStringLiteral("analisi.png"), QStringLiteral("Immagine PNG (*.png)"));
    if (percorso.isEmpty()) {
        return;
    }
    // Twice the plot's own size, sharp on a dense screen and in print.
    constexpr int scala = 2;
    const QSize dimensione = grafico->sizeHint() * scala;
    QImage immagine(dimensione, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(scala);
    immagine.fill(Qt::white);
    {
        QPainter pittore(&immagine);
        disegnagrafico(pittore, grafico->grafico());
    }
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || !immagine.save(&file, "PNG") || !file.commit()) {
        mostra(qtesto(testi.nonsalvato).arg(percorso));
    }
}

} // namespace quorvin
