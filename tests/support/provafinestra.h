#pragma once

#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace quorvin::prova {

// The six result boxes, in the order the command writes them: L, C, then Re
// and Im of Zi through the low-pass form, then through the high-pass form.
inline const QStringList nomicaselle{QStringLiteral("Label3"), QStringLiteral("Label4"), QStringLiteral("Label7"),
    QStringLiteral("Label11"), QStringLiteral("Label14"), QStringLiteral("Label15")};

// The three fields: f, RL, Rs.
inline const QStringList nomicampi{QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3")};

QString qtesto(std::string_view utf8);

// Several UTF-8 texts, such as a row of the table of cases, as Qt's.
template <std::size_t N> QStringList qtesti(const std::array<std::string_view, N>& utf8)
{
    QStringList testi;
    for (const std::string_view testo : utf8) {
        testi << qtesto(testo);
    }
    return testi;
}

// Base of the window's tests: a new Form1 before every test function, with
// its messages captured instead of shown; the controls found by their names.
class ProvaFinestra : public QObject {
    Q_OBJECT

public:
    ProvaFinestra();
    ~ProvaFinestra() override;

private slots:
    void init();
    void cleanup();

protected:
    Form1& finestra() const;
    // The messages shown since the window was made, in order.
    const QStringList& mostrati() const;
    // Lets the real modal box come up instead, for tests of the box itself.
    void mostraveri();
    // Shows the window and waits until it is active, for keyboard tests.
    bool attiva();

    template <class Tipo = QWidget> Tipo* controllo(const QString& nome) const
    {
        return finestra().findChild<Tipo*>(nome, Qt::FindDirectChildrenOnly);
    }
    QLabel* etichetta(const QString& nome) const;
    QLineEdit* campo(const QString& nome) const;
    QPushButton* pulsante(const QString& nome) const;

    QStringList testicaselle() const;
    QStringList testicampi() const;
    // Puts f, RL and Rs into the fields, as typed.
    void scrivicampi(const QStringList& testi);
    // Clicks a button with the mouse, as a user does.
    void clicca(const QString& nome);
    // Opens the context menu of `controllo` as a right click does and, once
    // the menu is up, hands it to `guarda`; the menu is then closed and the
    // entry `guarda` returns, if any, chosen.
    void aprimenu(QWidget* controllo, std::function<QAction*(QMenu&)> guarda);

private:
    std::unique_ptr<Form1> corrente;
    std::unique_ptr<QTimer> sondamenu;
    QStringList visti;
};

} // namespace quorvin::prova
