/*
 * Defines the message texts as views of string literals, which last for the whole run, so a view
 * can be copied and returned freely. The header must stay included: its extern declarations give
 * these const objects external linkage.
 */
#include "messaggi.h"

namespace quorvin {

// The texts go by position: vuoto, zero, caratteri. Swapping two still compiles but shows the
// wrong message.
const MessaggiCampo messaggif{
    "Hai dimenticato di scrivere la frequenza f ",
    "La frequenza non può essere 0!",
    "Errore di inserimento dati per la frequenza f . Puoi scrivere soltanto numeri razionali con il punto come "
    "separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
};

const MessaggiCampo messaggiRL{
    "Hai dimenticato di scrivere la resistenza di carico RL!!",
    "La resistenza di carico RL non può essere 0!",
    "Errore di inserimento dati per la resistenza di carico RL. Puoi scrivere soltanto numeri razionali con il "
    "punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
};

const MessaggiCampo messaggiRs{
    "Hai dimenticato di scrivere la resistenza interna del generatore Rs!!",
    "Rs non può essere 0!",
    "Errore di inserimento dati per Rs. Puoi scrivere soltanto numeri razionali con il punto come separatore "
    "decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3",
};

// Sizes count UTF-8 bytes, not characters.
const std::string_view avvisocollegamentodiretto
    = "Non occorre rete adattatrice, basta collegare direttamente il generatore al carico";
const std::string_view messaggiofuoriintervallo = "Valore fuori dall'intervallo dei numeri calcolabili.";
const std::string_view messaggiosegniopposti = "RL e Rs devono avere lo stesso segno.";

} // namespace quorvin
