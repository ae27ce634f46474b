#pragma once

#include "calcola.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class Form1;
}

namespace quorvin {

class IngressiAnalisi;

// The program's one window: the three data of the network, the three
// commands, the six result boxes and the drawings of the two network forms,
// each control at a fixed place (form1.ui). Controls are found by their
// object names, which are the window's own (Text1, Label3, Command1, ...).
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* genitore = nullptr);
    ~Form1() override;

    // The impedance arithmetic of the network calculation, offered by the
    // window as its own procedures.
    static void reciproco(double x, double y, double& Reale1, double& Immaginaria1);
    static void paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria);

    // Shows one message and returns once the user has dismissed it. A modal
    // box unless replaced, e.g. by a test.
    using MostraMessaggio = std::function<void(const QString& testo)>;
    void impostamostramessaggio(MostraMessaggio nuovo);

private:
    // "Calcola": the command on the fields, its outcome shown.
    void eseguicalcola();
    void azzera();
    void esci();
    // The six result boxes, in the order of Casella.
    std::array<QLabel*, numerocaselle> caselle() const;

    std::unique_ptr<Ui::Form1> ui;
    MostraMessaggio mostra;
    IngressiAnalisi* analisi;
};

} // namespace quorvin
