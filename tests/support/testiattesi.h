/*
 * Holds the expected Italian messages as compile-time constants: three refusals for each of the
 * fields f, RL and Rs, and three messages that belong to no single field. Tests compare against
 * them byte for byte, blanks and punctuation included.
 */
#pragma once

#include <string_view>

namespace quorvin::prova {

// The texts the user must read, written out here once and apart from the
// program, so that a slip in the program's own copy fails the tests.

struct MessaggiAttesi {
    // All three members have the same type and are filled by position, so two texts swapped below
    // would still compile.
    std::string_view vuoto;
    std::string_view zero;
    std::string_view caratteri;
};

// The blank after "f", at the end or before a full stop, is part of the expected text.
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

// Adjacent literals join with nothing between them, so each piece ends with its own blank.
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

} // namespace quorvin::prova
