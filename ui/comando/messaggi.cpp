/*
 * Defines the texts that the checks hand back as string_view. They view string literals, which
 * live as long as the program, so callers may keep them without copying. The header has to be
 * included here: its extern declarations give these const objects external linkage, which they
 * would otherwise lack.
 */
#include "messaggi.h"

namespace quorvin {

// The initializers go by position: empty field, zero, characters not allowed. None may be an empty
// text, because primoerrore takes an empty message to mean that the field passed.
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

const std::string_view avvisocollegamentodiretto
    = "Non occorre rete adattatrice, basta collegare direttamente il generatore al carico";
// progettacampi gives this both for a field that leggi cannot hold in a double and for a design
// that verificarete reports as not calculable.
const std::string_view messaggiofuoriintervallo = "Valore fuori dall'intervallo dei numeri calcolabili.";
const std::string_view messaggiosegniopposti = "RL e Rs devono avere lo stesso segno.";

const std::string_view messaggioanalisifrequenza = "L'analisi della rete vale soltanto per una frequenza f positiva.";
const std::string_view messaggioanalisiresistenze
    = "L'analisi della rete vale soltanto per resistenze RL e Rs positive.";
const std::string_view messaggioserie = "La serie dei valori normalizzati deve essere E6, E12, E24, E48 oppure E96.";
// The bounds are written out in the text, here and in the next two messages, so a change of limits
// has to be repeated by hand.
const std::string_view messaggiotolleranza = "La tolleranza deve essere un numero fra 0 e 50 (per cento), con il punto "
                                             "come separatore decimale. Ad es: 5 , 2.5";
const std::string_view messaggiopotenza = "La potenza deve essere un numero maggiore di 0 e non oltre 1000000 (watt), "
                                          "con il punto come separatore decimale. Ad es: 100 , 1.5E3";
const std::string_view messaggiopunti = "I punti della spazzata devono essere un numero intero fra 2 e 10001.";

} // namespace quorvin
