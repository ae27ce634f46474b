#include "finestraanalisi.h"

#include "analizza.h"
#include "catalogo.h"
#include "chiedifile.h"
#include "copiaappunti.h"
#include "csvspazzata.h"
#include "disegnagrafico.h"
#include "graficoanalisi.h"
#include "mostramessaggio.h"
#include "scrivisvg.h"
#include "spiceanalisi.h"
#include "tabellaanalisi.h"
#include "testoanalisi.h"
#include "touchstoneanalisi.h"
#include "vistagrafico.h"
#include "vistegrafici.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvin {

namespace {

QString qtesto(std::string_view utf8)
{
    // The length goes along because a string_view need not end in a null.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Borrows the bytes without copying them, so the array must outlive the view; callers therefore
// keep the UTF-8 text in a named local first.
std::string_view vista(const QByteArray& testo)
{
    return {testo.constData(), static_cast<std::size_t>(testo.size())};
}

QByteArray separatore()
{
    return QLocale::system().decimalPoint().toUtf8();
}

const TestiFinestraAnalisi& testi = testifinestraanalisi;

// The files a form is exported to: each a button with a menu of the forms,
// and its writer.
struct Esportazione {
    std::string_view TestiFinestraAnalisi::*nome; // what the save dialog calls it
    const char* oggetto; // its menu entries' object names start with it
    const FileEsportato* file;
    std::string (*scrivi)(const Analisi& analisi, Forma forma);
};
constexpr std::array esportazioni{
    Esportazione{
        &TestiFinestraAnalisi::esportatouchstoneaccessibile, "EsportaTouchstone", &filetouchstone, touchstoneanalisi},
    Esportazione{&TestiFinestraAnalisi::esportaspiceaccessibile, "EsportaSPICE", &filespice, spiceanalisi},
};

// A design of the kind the main window starts with: before the first
// "Calcola" the window takes the room this one wants, so that the first
// design does not make it grow.
constexpr std::array<std::string_view, 3> progettotipico{"1", "100", "50"};

// Room between the options on a row.
constexpr int distaccoopzioni = 12;

// An option's control with its caption (mnemonic) and unit, as a group that
// stays on one row: the series to choose from, a field for a number. Its
// object is named after the option, capitalised ("Tolleranza", "QL").
QWidget* controllopzione(QWidget* finestra, std::vector<QWidget*>& gruppo, const DescrizioneOpzione& d)
{
    QWidget* controllo = nullptr;
    if (d.numerica) {
        auto* campo = new QLineEdit(qtesto(d.predefinita), finestra);
        campo->setMaxLength(32);
        campo->setMaximumWidth(campo->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        controllo = campo;
    } else {
        auto* scelta = new QComboBox(finestra);
        for (const std::string_view nome : nomiserie) {
            scelta->addItem(qtesto(nome));
        }
        scelta->setCurrentText(qtesto(d.predefinita));
        controllo = scelta;
    }
    QString nome = qtesto(d.nome);
    nome[0] = nome[0].toUpper();
    controllo->setObjectName(nome);
    controllo->setAccessibleName(qtesto(d.nomeaccessibile));
    auto* etichetta = new QLabel(qtesto(d.didascalia), finestra);
    etichetta->setBuddy(controllo);
    gruppo = {etichetta, controllo};
    if (!d.unita.empty()) {
        gruppo.push_back(new QLabel(qtesto(d.unita), finestra));
    }
    return controllo;
}

// What a control holds, as the user wrote or chose it.
QString testocontrollo(const QWidget* controllo)
{
    if (const auto* campo = qobject_cast<const QLineEdit*>(controllo)) {
        return campo->text();
    }
    return static_cast<const QComboBox*>(controllo)->currentText();
}

// Writes a file whole or not at all; false when it could not.
bool scrivifile(const QString& percorso, std::string_view byte)
{
    QSaveFile file(percorso);
    return file.open(QIODevice::WriteOnly)
        && file.write(byte.data(), static_cast<qint64>(byte.size())) == static_cast<qint64>(byte.size())
        && file.commit();
}

QPushButton* pulsante(QWidget* finestra, std::string_view testo, const QString& nome, std::string_view nomeaccessibile)
{
    auto* p = new QPushButton(qtesto(testo), finestra);
    p->setObjectName(nome);
    p->setAccessibleName(qtesto(nomeaccessibile));
    p->setAutoDefault(false);
    return p;
}

// Groups of controls, each kept on one row, `distacco` apart, in as many
// rows as it takes to stay within `larghezza`; with `ultimoadestra` the last
// group stands at the right end of its row, as a window's closing button does.
QVBoxLayout* inrighe(
    const std::vector<std::vector<QWidget*>>& gruppi, int larghezza, int spaziatura, int distacco, bool ultimoadestra)
{
    std::vector<std::vector<std::size_t>> righe;
    int occupata = 0;
    for (std::size_t k = 0; k < gruppi.size(); ++k) {
        int serve = -spaziatura;
        for (const QWidget* w : gruppi[k]) {
            serve += w->sizeHint().boundedTo(w->maximumSize()).width() + spaziatura;
        }
        const int conquesto = occupata + distacco + spaziatura + serve;
        if (righe.empty() || (occupata > 0 && conquesto > larghezza)) {
            righe.emplace_back();
            occupata = serve;
        } else {
            occupata = conquesto;
        }
        righe.back().push_back(k);
    }
    auto* insieme = new QVBoxLayout;
    for (const std::vector<std::size_t>& riga : righe) {
        auto* fila = new QHBoxLayout;
        for (std::size_t i = 0; i < riga.size(); ++i) {
            const bool ultimo = ultimoadestra && riga[i] + 1 == gruppi.size();
            if (ultimo) {
                fila->addStretch(1);
            } else if (i > 0 && distacco > 0) {
                fila->addSpacing(distacco);
            }
            for (QWidget* w : gruppi[riga[i]]) {
                fila->addWidget(w);
            }
        }
        if (!ultimoadestra || riga.back() + 1 != gruppi.size()) {
            fila->addStretch(1);
        }
        insieme->addLayout(fila);
    }
    return insieme;
}

// What a window manager's frame adds around `finestra` (nothing before it
// is shown, or without a manager).
QMargins cornice(const QWidget& finestra)
{
    const QRect fuori = finestra.frameGeometry();
    const QRect dentro = finestra.geometry();
    return {dentro.left() - fuori.left(), dentro.top() - fuori.top(), fuori.right() - dentro.right(),
        fuori.bottom() - dentro.bottom()};
}

// The free area of the screen that holds `principale`. Scaled, Qt rounds
// the screen's size and a frame's edges to its own pixels, up as well as
// down: two pixels less keep the window and its frame within the real area.
QRect areadisponibile(const QWidget& principale)
{
    const QScreen* schermo = principale.screen();
    QRect area = schermo->availableGeometry();
    if (schermo->devicePixelRatio() != 1) {
        area.adjust(0, 0, -2, -2);
    }
    return area;
}

// Below this many lines of text the screen is too short for the usual
// margins: the window takes narrower ones, so that it fits whole.
constexpr int righescherminobasso = 20;

qint64 superficie(const QRect& r)
{
    return r.isEmpty() ? 0 : static_cast<qint64>(r.width()) * r.height();
}

// Where the window goes, its frame included, within `area`: beside
// `principale`, to its right, left, below or above, where it fits at no less
// than `comoda`, and there as large as `voluta`; else at `voluta` where it
// covers the least of the main window.
QRect accanto(const QRect& area, const QRect& principale, const QSize& voluta, const QSize& comoda)
{
    const auto entro = [](int inizio, int lunghezza, int primo, int ultimo) {
        return std::clamp(inizio, primo, std::max(primo, ultimo + 1 - lunghezza));
    };
    const std::array<QRect, 4> strisce{QRect(QPoint(principale.right() + 1, area.top()), area.bottomRight()),
        QRect(area.topLeft(), QPoint(principale.left() - 1, area.bottom())),
        QRect(QPoint(area.left(), principale.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(area.right(), principale.top() - 1))};
    for (std::size_t lato = 0; lato < strisce.size() && !principale.isEmpty(); ++lato) {
        const QRect& s = strisce[lato];
        if (s.width() < comoda.width() || s.height() < comoda.height()) {
            continue;
        }
        const QSize d = voluta.boundedTo(s.size());
        const int x = entro(principale.left(), d.width(), s.left(), s.right());
        const int y = entro(principale.top(), d.height(), s.top(), s.bottom());
        switch (lato) {
        case 0:
            return {QPoint(s.left(), y), d};
        case 1:
            return {QPoint(s.right() + 1 - d.width(), y), d};
        case 2:
            return {QPoint(x, s.top()), d};
        default:
            return {QPoint(x, s.bottom() + 1 - d.height()), d};
        }
    }
    const QSize d = voluta.boundedTo(area.size());
    // Of places that cover as much, the first: in line with the main window
    // where it can be.
    const std::array<int, 5> xs{principale.left(), area.left(), area.right() + 1 - d.width(), principale.right() + 1,
        principale.left() - d.width()};
    const std::array<int, 5> ys{principale.top(), area.top(), area.bottom() + 1 - d.height(), principale.bottom() + 1,
        principale.top() - d.height()};
    QRect migliore(area.topLeft(), d);
    qint64 coperta = -1;
    for (const int cx : xs) {
        for (const int cy : ys) {
            const QRect r(QPoint(entro(cx, d.width(), area.left(), area.right()),
                              entro(cy, d.height(), area.top(), area.bottom())),
                d);
            const qint64 questa = superficie(r.intersected(principale));
            if (coperta < 0 || questa < coperta) {
                migliore = r;
                coperta = questa;
            }
        }
    }
    return migliore;
}

} // namespace

FinestraAnalisi::FinestraAnalisi(QWidget* principale, const std::optional<CampiRete>& iniziali)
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

    std::vector<std::vector<QWidget*>> opzioni;
    for (const DescrizioneOpzione& d : opzionianalisi) {
        if (d.didascalia.empty()) {
            continue;
        }
        opzioni.emplace_back();
        ultimaopzione = controllopzione(this, opzioni.back(), d);
        controlli[static_cast<std::size_t>(d.opzione)] = ultimaopzione;
    }

    // Neither line may widen the window, whatever it says: each wraps
    // within the width the window has. The note lies over the foot of the
    // table and plots it speaks of, outside the layout, so that it never
    // moves them nor makes the window grow.
    stato = new QLabel(this);
    stato->setObjectName(QStringLiteral("Stato"));
    nota = new QLabel(this);
    nota->setObjectName(QStringLiteral("Nota"));
    for (QLabel* riga : {stato, nota}) {
        riga->setWordWrap(true);
        riga->setTextFormat(Qt::PlainText);
        riga->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    stato->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nota->setFrameShape(QFrame::StyledPanel);
    nota->setMargin(4);
    nota->setBackgroundRole(QPalette::ToolTipBase);
    nota->setForegroundRole(QPalette::ToolTipText);
    nota->setAutoFillBackground(true);
    nota->hide();

    // Made before the table: where the table is one of its tabs, the tab bar
    // comes first on the way round by Tab.
    schede = new QTabWidget(this);
    schede->setObjectName(QStringLiteral("Viste"));
    schede->setAccessibleName(qtesto(testi.viste));
    schede->setDocumentMode(true);

    tabella = new QTableWidget(0, 1 + numeroforme, this);
    tabella->setObjectName(QStringLiteral("Tabella"));
    tabella->setAccessibleName(qtesto(testi.tabella));
    tabella->setHorizontalHeaderLabels(
        {qtesto(testi.voce), qtesto(nomiforme[passabasso].nome), qtesto(nomiforme[passaalto].nome)});
    tabella->verticalHeader()->hide();
    tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella->setTabKeyNavigation(false);
    tabella->setWordWrap(false);
    // Its size hint is the whole table, which the window's size is chosen
    // from; given less, it scrolls.
    tabella->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tabella->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabella->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    for (const DescrizioneVista& v : vistegrafici) {
        auto* g = new VistaGrafico(this);
        g->setObjectName(qtesto(v.oggetto));
        g->setAccessibleName(qtesto(testi.*v.nome));
        grafici.push_back(g);
    }

    pulsantecopia = pulsante(this, testi.copia, QStringLiteral("Copia"), testi.copiaaccessibile);
    pulsantesvg = pulsante(this, testi.salvasvg, QStringLiteral("SalvaSVG"), testi.salvasvgaccessibile);
    pulsantepng = pulsante(this, testi.salvapng, QStringLiteral("SalvaPNG"), testi.salvapngaccessibile);
    pulsantecsv = pulsante(this, testi.salvacsv, QStringLiteral("SalvaCSV"), testi.salvacsvaccessibile);
    // One button for the exports, so that the row of commands fits a small
    // screen: its menu holds each kind of file for each form.
    pulsanteesporta = pulsante(this, testi.esporta, QStringLiteral("Esporta"), testi.esportaaccessibile);
    auto* file = new QMenu(pulsanteesporta);
    for (std::size_t genere = 0; genere < esportazioni.size(); ++genere) {
        const Esportazione& e = esportazioni[genere];
        for (std::size_t k = 0; k < numeroforme; ++k) {
            const auto forma = static_cast<Forma>(k);
            QAction* voce = file->addAction(qtesto(e.file->tipo) + QStringLiteral(": ") + qtesto(nomiforme[k].nome));
            voce->setObjectName(QLatin1String(e.oggetto) + qtesto(nomiforme[k].chiave));
            connect(voce, &QAction::triggered, this, [this, genere, forma] { esporta(genere, forma); });
        }
    }
    pulsanteesporta->setMenu(file);
    QPushButton* chiudi = pulsante(this, testi.chiudi, QStringLiteral("Chiudi"), testi.chiudiaccessibile);

    for (QWidget* controllo : controlli) {
        if (auto* campo = qobject_cast<QLineEdit*>(controllo)) {
            connect(campo, &QLineEdit::textChanged, this, &FinestraAnalisi::aggiorna);
        } else if (auto* scelta = qobject_cast<QComboBox*>(controllo)) {
            connect(scelta, &QComboBox::currentIndexChanged, this, &FinestraAnalisi::aggiorna);
        }
    }
    connect(pulsantecopia, &QPushButton::clicked, this, &FinestraAnalisi::copia);
    connect(pulsantesvg, &QPushButton::clicked, this, &FinestraAnalisi::salvasvg);
    connect(pulsantepng, &QPushButton::clicked, this, &FinestraAnalisi::salvapng);
    connect(pulsantecsv, &QPushButton::clicked, this, &FinestraAnalisi::salvacsv);
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // The design first, if there is one: its contents say how much room
    // the window wants; else those of a typical one.
    campi = iniziali;
    aggiorna();
    if (!mostrata) {
        tipica = analizza(progettotipico[0], progettotipico[1], progettotipico[2]).analisi;
    }
    ensurePolished();
    auto* tutto = new QVBoxLayout(this);
    const QSize spazio = areadisponibile(*principale).size().shrunkBy(cornice(*principale));
    int spaziatura = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    if (spaziatura < 0) {
        spaziatura = style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    }
    if (spazio.height() < righescherminobasso * fontMetrics().height()) {
        spaziatura = std::max(1, spaziatura / 2);
        tutto->setContentsMargins(spaziatura, spaziatura, spaziatura, spaziatura);
        tutto->setSpacing(spaziatura);
    }
    const QMargins margini = tutto->contentsMargins();
    const int larghezza = spazio.width() - margini.left() - margini.right();
    tutto->addLayout(inrighe(opzioni, larghezza, spaziatura, distaccoopzioni, false));
    tutto->addWidget(stato);
    disponi(mostrata ? *mostrata : *tipica);
    tutto->addLayout(
        inrighe({{pulsantecopia}, {pulsantesvg}, {pulsantepng}, {pulsantecsv}, {pulsanteesporta}, {chiudi}}, larghezza,
            spaziatura, 0, true));

    // Round the options, the table and the plots, then the commands, as
    // they were made; beside the plots, the table before their tabs.
    if (divisore != nullptr) {
        QWidget::setTabOrder(ultimaopzione, tabella);
    }
}

FinestraAnalisi::~FinestraAnalisi() = default;

// The table beside the plots where the screen has room for the whole table
// and the narrowest plot; else the table in a tab of its own, first.
void FinestraAnalisi::disponi(const Analisi& prova)
{
    const bool vuota = !mostrata;
    if (vuota) {
        riempitabella(prova);
    }
    const int larghezzatabella = tabella->sizeHint().width() + tabella->verticalScrollBar()->sizeHint().width();
    if (vuota) {
        // Measured, and their own sizes kept for the window's.
        tabella->clearSpans();
        tabella->setRowCount(0);
        for (std::size_t k = 0; k < vistegrafici.size(); ++k) {
            const DescrizioneVista& v = vistegrafici[k];
            grafici[k]->impostadisegno([&prova, &v](double l) { return v.disegna(prova, l); }, v.larghezza, v.minima);
            grafici[k]->svuota();
        }
    }
    int grafico = 0;
    for (VistaGrafico* g : grafici) {
        grafico = std::max(grafico, g->minimumSizeHint().width());
    }
    const QMargins margini = layout()->contentsMargins();
    const QSize spazio = areadisponibile(*parentWidget()).size().shrunkBy(cornice(*parentWidget()));
    auto* tutto = static_cast<QVBoxLayout*>(layout());
    if (margini.left() + larghezzatabella + style()->pixelMetric(QStyle::PM_SplitterWidth) + grafico + margini.right()
        <= spazio.width()) {
        divisore = new QSplitter(Qt::Horizontal, this);
        divisore->setObjectName(QStringLiteral("Divisore"));
        divisore->setChildrenCollapsible(false);
        divisore->addWidget(tabella);
        divisore->addWidget(schede);
        divisore->setStretchFactor(0, 0);
        divisore->setStretchFactor(1, 1);
        contenuto = divisore;
    } else {
        schede->addTab(tabella, qtesto(testi.schedatabella));
        contenuto = schede;
    }
    tutto->addWidget(contenuto, 1);
    contenuto->installEventFilter(this);
    for (std::size_t k = 0; k < vistegrafici.size(); ++k) {
        schede->addTab(grafici[k], qtesto(testi.*vistegrafici[k].scheda));
    }
}

// Once, on the first showing: as large as the contents want (those of the
// typical design before the first), within the free area of the main
// window's screen, frames included, and beside the main window where it
// fits there with its plots whole, the table's last rows left to scroll.
void FinestraAnalisi::colloca()
{
    QWidget* principale = parentWidget();
    const QRect area = areadisponibile(*principale);
    const QMargins bordi = cornice(*principale);
    const bool vuota = tabella->rowCount() == 0;
    if (vuota && tipica) {
        riempitabella(*tipica);
    }
    layout()->activate();
    QSize pienatabella = tabella->sizeHint();
    QSize voluta = sizeHint();
    // The tabs' own room, then the tallest plot.
    int pagine = 0;
    for (int k = 0; k < schede->count(); ++k) {
        pagine = std::max(pagine, schede->widget(k)->sizeHint().height());
    }
    const int linguette = schede->sizeHint().height() - pagine;
    int altezzagrafici = linguette;
    for (const VistaGrafico* g : grafici) {
        altezzagrafici = std::max(altezzagrafici, linguette + g->sizeHint().height());
    }
    if (divisore == nullptr) {
        pienatabella.rheight() += linguette;
    } else {
        // A splitter's hint leaves out its handles; and the table may have
        // to scroll, its bar taking room that is not the plots'.
        const int barra = tabella->verticalScrollBar()->sizeHint().width();
        pienatabella.rwidth() += barra;
        voluta.rwidth() += divisore->handleWidth() * (divisore->count() - 1) + barra;
    }
    const QSize comoda = voluta - QSize(0, std::max(0, pienatabella.height() - altezzagrafici));
    if (vuota) {
        tabella->clearSpans();
        tabella->setRowCount(0);
    }
    tipica.reset();
    const QRect occupata = principale->isVisible() ? principale->frameGeometry() : QRect();
    const QRect posto = accanto(area, occupata, voluta.expandedTo(minimumSizeHint()).grownBy(bordi),
        comoda.expandedTo(minimumSizeHint()).grownBy(bordi));
    resize(posto.size().shrunkBy(bordi));
    move(posto.topLeft());
    if (divisore != nullptr) {
        // The table whole while the plots have room to be drawn narrower,
        // the rest for them.
        layout()->activate();
        const int tutta = divisore->width() - divisore->handleWidth();
        const int pertabella = std::min(pienatabella.width(), tutta - schede->minimumSizeHint().width());
        divisore->setSizes({pertabella, tutta - pertabella});
    }
}

void FinestraAnalisi::impostacampi(const std::optional<CampiRete>& nuovi)
{
    campi = nuovi;
    // The analysis shown belongs to the old design, whatever the new one gives.
    mostrata.reset();
    // Must follow the reset: a refusal then finds mostrata empty and clears the window, instead of
    // leaving the old figures under the new message.
    aggiorna();
}

void FinestraAnalisi::evidenzia(Forma forma)
{
    if (divisore == nullptr) {
        schede->setCurrentWidget(tabella);
    }
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        if (tabella->columnSpan(riga, 0) == 1) {
            tabella->setCurrentCell(riga, 1 + forma);
            return;
        }
    }
}

void FinestraAnalisi::impostamostramessaggio(MostraMessaggio nuovo)
{
    // Has to hold a callable: the save methods invoke it unchecked, and an empty std::function
    // throws.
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
        // Done only while this window is active, so closing it from elsewhere does not move the
        // focus.
        parentWidget()->activateWindow();
    }
    QWidget::closeEvent(evento);
}

bool FinestraAnalisi::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == contenuto && (evento->type() == QEvent::Resize || evento->type() == QEvent::Move)) {
        posanota();
    }
    return QWidget::eventFilter(oggetto, evento);
}

void FinestraAnalisi::posanota()
{
    const QRect sotto = contenuto->geometry();
    const int altezza = std::min(nota->heightForWidth(sotto.width()), sotto.height());
    nota->setGeometry(sotto.left(), sotto.bottom() + 1 - altezza, sotto.width(), altezza);
    nota->raise();
}

void FinestraAnalisi::showEvent(QShowEvent* evento)
{
    // Before the window reaches the screen, so that it appears where it stays.
    if (!collocata) {
        collocata = true;
        colloca();
    }
    QWidget::showEvent(evento);
}

void FinestraAnalisi::aggiorna()
{
    if (!campi) {
        segnarifiuto({});
        svuota(qtesto(testi.nessunarete));
        return;
    }
    const QByteArray f = campi->f.toUtf8();
    const QByteArray RL = campi->RL.toUtf8();
    const QByteArray Rs = campi->Rs.toUtf8();
    std::array<QByteArray, numeroopzioni> scritte;
    TestiOpzioni scelte = testipredefiniti();
    for (std::size_t k = 0; k < numeroopzioni; ++k) {
        if (controlli[k] != nullptr) {
            scritte[k] = testocontrollo(controlli[k]).toUtf8();
            scelte[k] = vista(scritte[k]);
        }
    }
    const EsitoAnalisi esito = analizza(vista(f), vista(RL), vista(Rs), scelte);
    const QString messaggio = qtesto(esito.messaggio);
    segnarifiuto(messaggio);
    if (!esito.analisi) {
        // A refused option leaves the last analysis of the same design on
        // show, marked as such.
        if (mostrata) {
            superata(messaggio);
        } else {
            svuota(messaggio);
        }
        return;
    }
    mostrata = esito.analisi;
    std::copy(scelte.begin(), scelte.end(), accettate.begin());
    mostraanalisi(*mostrata);
}

void FinestraAnalisi::riempitabella(const Analisi& analisi)
{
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
}

void FinestraAnalisi::mostraanalisi(const Analisi& analisi)
{
    const QByteArray punto = separatore();
    stato->setText(QString::fromStdString(testoretemostrata(analisi, vista(punto))));
    riempitabella(analisi);
    // Each view keeps its own copy, drawn again whenever its room changes.
    const auto propria = std::make_shared<const Analisi>(analisi);
    for (std::size_t k = 0; k < vistegrafici.size(); ++k) {
        const DescrizioneVista* v = &vistegrafici[k];
        grafici[k]->impostadisegno([propria, v](double l) { return v->disegna(*propria, l); }, v->larghezza, v->minima);
        grafici[k]->setAccessibleDescription(QString::fromStdString(grafici[k]->grafico().titolo));
    }
    mostracomeattuale(true);
}

// The analysis on show no longer answers the options written: it stays, so
// that the user keeps the figures in sight, but greyed under a note that
// says whose it is, and nothing copies or saves it.
void FinestraAnalisi::superata(const QString& messaggio)
{
    stato->setText(messaggio);
    TestiOpzioni testiaccettati;
    std::copy(accettate.begin(), accettate.end(), testiaccettati.begin());
    nota->setText(QString::fromStdString(notasuperata(testiaccettati)));
    posanota();
    mostracomeattuale(false);
}

void FinestraAnalisi::svuota(const QString& testo)
{
    mostrata.reset();
    stato->setText(testo);
    tabella->clearSpans();
    tabella->setRowCount(0);
    for (VistaGrafico* g : grafici) {
        g->svuota();
        g->setAccessibleDescription({});
    }
    mostracomeattuale(true);
}

void FinestraAnalisi::mostracomeattuale(bool si)
{
    attuale = si && mostrata.has_value();
    nota->setVisible(!si);
    tabella->setEnabled(si);
    for (VistaGrafico* g : grafici) {
        g->setEnabled(si);
    }
    for (QPushButton* p : {pulsantecopia, pulsantesvg, pulsantepng, pulsantecsv, pulsanteesporta}) {
        p->setEnabled(attuale);
    }
}

// The refusal of an option is said where a screen reader reads it: as the
// description of the field that holds it, which the reader speaks with the
// field as the user types.
void FinestraAnalisi::segnarifiuto(const QString& messaggio)
{
    for (const DescrizioneOpzione& d : opzionianalisi) {
        auto* campo = qobject_cast<QLineEdit*>(controlli[static_cast<std::size_t>(d.opzione)]);
        if (campo != nullptr) {
            const bool rifiutato = !messaggio.isEmpty() && messaggio == qtesto(messaggioopzione(d.opzione));
            campo->setAccessibleDescription(rifiutato ? messaggio : QString());
        }
    }
}

// The view whose tab is on show, or the first where the table's is.
std::size_t FinestraAnalisi::vistasalvata() const
{
    const auto trovata = std::find(grafici.begin(), grafici.end(), schede->currentWidget());
    return trovata == grafici.end() ? 0 : static_cast<std::size_t>(trovata - grafici.begin());
}

void FinestraAnalisi::copia()
{
    if (mostrata && attuale) {
        const QByteArray punto = separatore();
        copiaappunti(QString::fromStdString(testoanalisi(*mostrata, vista(punto))));
    }
}

QString FinestraAnalisi::chiedidove(
    std::string_view titolo, std::string_view radice, std::string_view estensione, const QString& filtro)
{
    if (!mostrata || !attuale) {
        return {};
    }
    return chiedifile(qtesto(titolo), QString::fromStdString(nomefile(*mostrata, radice, estensione)), filtro);
}

void FinestraAnalisi::salvasvg()
{
    const DescrizioneVista& v = vistegrafici[vistasalvata()];
    const QString percorso
        = chiedidove(testi.salvasvgaccessibile, v.file, "svg", QStringLiteral("Immagine SVG (*.svg)"));
    if (!percorso.isEmpty() && !scrivifile(percorso, scrivisvg(v.disegna(*mostrata, v.larghezza)))) {
        mostra(qtesto(testi.nonsalvato).arg(percorso));
    }
}

void FinestraAnalisi::salvapng()
{
    const DescrizioneVista& v = vistegrafici[vistasalvata()];
    const QString percorso
        = chiedidove(testi.salvapngaccessibile, v.file, "png", QStringLiteral("Immagine PNG (*.png)"));
    if (percorso.isEmpty()) {
        return;
    }
    // Twice the plot's own size, sharp on a dense screen and in print.
    constexpr int scala = 2;
    const Grafico grafico = v.disegna(*mostrata, v.larghezza);
    const QSize dimensione
        = QSize(static_cast<int>(std::ceil(grafico.larghezza)), static_cast<int>(std::ceil(grafico.altezza))) * scala;
    QImage immagine(dimensione, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(scala);
    immagine.fill(Qt::white);
    {
        QPainter pittore(&immagine);
        disegnagrafico(pittore, grafico);
    }
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || !immagine.save(&file, "PNG") || !file.commit()) {
        mostra(qtesto(testi.nonsalvato).arg(percorso));
    }
}

void FinestraAnalisi::salvacsv()
{
    const QString percorso
        = chiedidove(testi.salvacsvaccessibile, filespazzata, "csv", QStringLiteral("Tabella CSV (*.csv)"));
    if (!percorso.isEmpty() && !scrivifile(percorso, csvspazzata(*mostrata))) {
        mostra(qtesto(testi.nonsalvatacsv).arg(percorso));
    }
}

// The form's file of that kind, as the command line writes it for the
// options on show (the exports' own at their defaults).
void FinestraAnalisi::esporta(std::size_t genere, Forma forma)
{
    const Esportazione& e = esportazioni[genere];
    const QString estensione = qtesto(e.file->estensione);
    const QString percorso = chiedidove(testi.*e.nome, nomiforme[forma].chiave, e.file->estensione,
        qtesto(e.file->tipo) + QStringLiteral(" (*.") + estensione + QLatin1Char(')'));
    if (!percorso.isEmpty() && !scrivifile(percorso, e.scrivi(*mostrata, forma))) {
        mostra(qtesto(testi.nonesportato).arg(percorso));
    }
}

} // namespace quorvin
