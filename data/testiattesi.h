#pragma once

#include <array>
#include <string_view>

namespace quorvin::prova {

// The texts the user must read, written out here once and apart from the
// program, so that a slip in the program's own copy fails the tests.

struct MessaggiAttesi {
    std::string_view vuoto;
    std::string_view zero;
    std::string_view caratteri;
};

inline constexpr MessaggiAttesi attesif{
    "Hai dimenticato di scrivere la frequenza f ",
    "La frequenza non può essere 0!",
    "Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto numeri razionali con il punto come "
    "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
};

inline constexpr MessaggiAttesi attesiRL{
    "Hai dimenticato di scrivere la resistenza di carico RL!!",
    "La resistenza di carico RL non può essere 0!",
    "Errore di inserimento dati per la resistenza di carico RL. Puoi scrivere soltanto numeri razionali con il "
    "punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
};

inline constexpr MessaggiAttesi attesiRs{
    "Hai dimenticato di scrivere la resistenza interna del generatore Rs!!",
    "Rs non può essere 0!",
    "Errore di inserimento dati per Rs. Puoi scrivere soltanto numeri razionali con il punto come separatore "
    "decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
};

inline constexpr std::string_view attesocollegamentodiretto
    = "Non occorre rete adattatrice, basta collegare direttamente il generatore al carico";
inline constexpr std::string_view attesofuoriintervallo = "Valore fuori dall'intervallo dei numeri calcolabili.";
inline constexpr std::string_view attesosegniopposti = "RL e Rs devono avere lo stesso segno.";

// The lines of "Copia tutti i risultati", in the order of the boxes; %1 is
// where the box's value goes.
inline constexpr std::array<std::string_view, 6> attesecopiate{
    "L , L1: %1 [uH]",
    "C , C1: %1 [pF]",
    "Re(Zi) passa basso C-L-C: %1 [Ω]",
    "Im(Zi) passa basso C-L-C: %1 [Ω]",
    "Re(Zi) passa alto L1-C1-L1: %1 [Ω]",
    "Im(Zi) passa alto L1-C1-L1: %1 [Ω]",
};

} // namespace quorvin::prova
