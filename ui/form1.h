#pragma once

#include <QWidget>

#include <array>
#include <functional>

class NetworkPicture;
class QLabel;
class QLineEdit;
class QPushButton;

// The program's one window: the three data of the network, the three
// commands, the six result boxes and the drawings of the two network forms,
// each control at a fixed place.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // The impedance arithmetic the verification is built from.
    static void reciproco(double x, double y, double& Reale1, double& Immaginaria1);
    static void paralleloimpedenze(double a, double b, double c, double d, double& Reale, double& Immaginaria);

    // Shows one message and returns once the user has dismissed it. A modal
    // box unless replaced, e.g. by a test.
    using Messaggio = std::function<void(const QString& testo)>;
    void impostamessaggio(Messaggio messaggio);

    // Captions
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label24;
    QLabel* Label21;
    QLabel* Label22;
    QLabel* Label8;
    QLabel* Label16;
    QLabel* Label6;
    QLabel* Label17;
    QLabel* Label5;
    QLabel* Label18;
    QLabel* Label9;
    QLabel* Label19;
    QLabel* Label10;
    QLabel* Label20;
    QLabel* Label23;

    // The two network forms
    NetworkPicture* Image1;
    NetworkPicture* Image2;

    // Data: f, RL, Rs
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;

    // Results: L, C, then Zi through the network of Image1 and of Image2
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label7;
    QLabel* Label11;
    QLabel* Label14;
    QLabel* Label15;

    // Calcola, Azzera, Esci
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

private slots:
    void calcola();
    void azzera();
    void esci();

private:
    QLabel* didascalia(const char* nome, QRect posto, const QString& testo);
    QLabel* casella(const char* nome, QRect posto, const QString& descrizione);
    QLineEdit* campo(const char* nome, QRect posto, const QString& testo, const QString& nomeaccessibile);
    QPushButton* comando(const char* nome, QRect posto, const QString& testo);
    // The result boxes, indexed by quorvin::Casella.
    std::array<QLabel*, 6> caselle() const;

    Messaggio messaggio;
};
