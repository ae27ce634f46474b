#include "finestraanalisi.h"

#include "analizza.h"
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

constexpr std::array<const char*, 5> nomiserie{"E6", "E12", "E24", "E48", "E96"};
constexpr int seriepredefinita = 1;

// A field of the options with its caption (mnemonic) and unit.
QLineEdit* campoopzione(QGridLayout* griglia, int colonna, const QString& didascalia, const QString& iniziale,
    const QString& unita, const QString& nome, const QString& nomeaccessibile)
{
    auto* campo = new QLineEdit(iniziale);
    campo->setObjectName(nome);
    campo->setAccessibleName(nomeaccessibile);
    campo->setMaxLength(32);
    campo->setMaximumWidth(campo->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    auto* etichetta = new QLabel(didascalia);
    etichetta->setBuddy(campo);
    griglia->addWidget(etichetta, 0, colonna);
    griglia->addWidget(campo, 0, colonna + 1);
    griglia->addWidget(new QLabel(unita), 0, colonna + 2);
    return campo;
}

QPushButton* pulsante(QHBoxLayout* fila, const QString& testo, const QString& nome, const QString& nomeaccessibile)
{
    auto* p = new QPushButton(testo);
    p->setObjectName(nome);
    p->setAccessibleName(nomeaccessibile);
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
    setWindowTitle(QStringLiteral("Analisi della rete"));
    setAccessibleName(windowTitle());
    setWindowIcon(principale->windowIcon());

    auto* opzioni = new QGridLayout;
    serie = new QComboBox;
    serie->setObjectName(QStringLiteral("Serie"));
    serie->setAccessibleName(QStringLiteral("Serie dei valori normalizzati"));
    for (const char* nome : nomiserie) {
        serie->addItem(QString::fromLatin1(nome));
    }
    serie->setCurrentIndex(seriepredefinita);
    auto* etichettaserie = new QLabel(QStringLiteral("S&erie"));
    etichettaserie->setBuddy(serie);
    opzioni->addWidget(etichettaserie, 0, 0);
    opzioni->addWidget(serie, 0, 1);
    opzioni->setColumnMinimumWidth(2, 12);
    tolleranza = campoopzione(opzioni, 3, QStringLiteral("&Tolleranza ±"), QStringLiteral("5"), QStringLiteral("%"),
        QStringLiteral("Tolleranza"), QStringLiteral("Tolleranza delle parti [%]"));
    opzioni->setColumnMinimumWidth(6, 12);
    potenza = campoopzione(opzioni, 7, QStringLiteral("&Potenza sul carico"), QStringLiteral("100"),
        QStringLiteral("W"), QStringLiteral("Potenza"), QStringLiteral("Potenza sul carico [W]"));
    opzioni->setColumnStretch(10, 1);

    stato = new QLabel;
    stato->setObjectName(QStringLiteral("Stato"));
    stato->setWordWrap(true);
    stato->setTextFormat(Qt::PlainText);
    stato->setTextInteractionFlags(Qt::TextSelectableByMouse);

    tabella = new QTableWidget(0, 1 + numeroforme);
    tabella->setObjectName(QStringLiteral("Tabella"));
    tabella->setAccessibleName(QStringLiteral("Analisi delle due forme"));
    tabella->setHorizontalHeaderLabels(
        {QStringLiteral("Voce"), QStringLiteral("Passa basso C-L-C"), QStringLiteral("Passa alto L1-C1-L1")});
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
    grafico->setAccessibleName(QStringLiteral("Grafico del ROS in funzione della frequenza"));

    auto* comandi = new QHBoxLayout;
    pulsantecopia = pulsante(
        comandi, QStringLiteral("&Copia"), QStringLiteral("Copia"), QStringLiteral("Copia l'analisi negli appunti"));
    pulsantesvg = pulsante(comandi, QStringLiteral("Salva grafico &SVG…"), QStringLiteral("SalvaSVG"),
        QStringLiteral("Salva il grafico come SVG"));
    pulsantepng = pulsante(comandi, QStringLiteral("Salva grafico P&NG…"), QStringLiteral("SalvaPNG"),
        QStringLiteral("Salva il grafico come PNG"));
    comandi->addStretch(1);
    QPushButton* chiudi
        = pulsante(comandi, QStringLiteral("C&hiudi"), QStringLiteral("Chiudi"), QStringLiteral("Chiudi l'analisi"));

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
        svuota(QStringLiteral("Nessuna rete da analizzare: premi «Calcola» nella finestra principale."));
        return;
    }
    const QByteArray f = campi->f.toUtf8();
    const QByteArray RL = campi->RL.toUtf8();
    const QByteArray Rs = campi->Rs.toUtf8();
    const QByteArray testoserie = serie->currentText().toUtf8();
    const QByteArray testotolleranza = tolleranza->text().toUtf8();
    const QByteArray testopotenza = potenza->text().toUtf8();
    TestiOpzioni testi;
    testi.serie = vista(testoserie);
    testi.tolleranza = vista(testotolleranza);
    testi.potenza = vista(testopotenza);
    const EsitoAnalisi esito = analizza(vista(f), vista(RL), vista(Rs), testi);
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
    stato->setText(QStringLiteral("Rete dell'ultimo «Calcola»: f = %1 MHz, RL = %2 Ω, Rs = %3 Ω.")
                       .arg(campi->f, campi->RL, campi->Rs));

    const QByteArray punto = separatore();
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
    const QString percorso = chiedifile(QStringLiteral("Salva il grafico come SVG"), QStringLiteral("analisi.svg"),
        QStringLiteral("Immagine SVG (*.svg)"));
    if (percorso.isEmpty()) {
        return;
    }
    const std::string svg = scrivisvg(grafico->grafico());
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(svg.data(), static_cast<qint64>(svg.size())) != static_cast<qint64>(svg.size())
        || !file.commit()) {
        mostra(QStringLiteral("Il grafico non è stato salvato: impossibile scrivere «%1».").arg(percorso));
    }
}

void FinestraAnalisi::salvapng()
{
    if (!mostrata) {
        return;
    }
    const QString percorso = chiedifile(QStringLiteral("Salva il grafico come PNG"), QStringLiteral("analisi.png"),
        QStringLiteral("Immagine PNG (*.png)"));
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
        mostra(QStringLiteral("Il grafico non è stato salvato: impossibile scrivere «%1».").arg(percorso));
    }
}

} // namespace quorvin
