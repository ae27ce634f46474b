/*
 * Holds the exact refusal texts that the fuzz check compares with what analizza returns, so one
 * changed letter or space counts as a failure. The sign refusals come before those of the options,
 * and among the options the first bad one in their fixed order decides the message.
 */
#pragma once

#include <string_view>

namespace quorvin::prova {

// The analysis' own messages, written out apart from the program.
inline constexpr std::string_view attesofrequenzapositiva
    = "L'analisi della rete vale soltanto per una frequenza f positiva.";
// With f, RL and Rs all negative the frequency message is expected instead, since f is judged
// first.
inline constexpr std::string_view attesoresistenzepositive
    = "L'analisi della rete vale soltanto per resistenze RL e Rs positive.";
inline constexpr std::string_view attesoserie
    = "La serie dei valori normalizzati deve essere E6, E12, E24, E48 oppure E96.";
// Both ends are accepted, 0 and 50 included.
inline constexpr std::string_view attesotolleranza = "La tolleranza deve essere un numero fra 0 e 50 (per cento), con "
                                                     "il punto come separatore decimale. Ad es: 5 , 2.5";
// Here 0 is refused, while 1000000 itself passes.
inline constexpr std::string_view attesopotenza = "La potenza deve essere un numero maggiore di 0 e non oltre 1000000 "
                                                  "(watt), con il punto come separatore decimale. Ad es: 100 , 1.5E3";
// Judged by value: 2E1 counts as 20 and passes, 2.5 does not.
inline constexpr std::string_view attesopunti = "I punti della spazzata devono essere un numero intero fra 2 e 10001.";
inline constexpr std::string_view attesoQL = "Il fattore di merito QL degli induttori deve essere un numero fra 1 e "
                                             "1000000, con il punto come separatore decimale. Ad es: 100 , 250";
inline constexpr std::string_view attesoQC = "Il fattore di merito QC dei condensatori deve essere un numero fra 1 e "
                                             "1000000, con il punto come separatore decimale. Ad es: 1000 , 5E3";
inline constexpr std::string_view attesoriferimento
    = "L'impedenza di riferimento Z0 deve essere un numero maggiore di 0 e non oltre 1000000 (ohm), con il punto "
      "come separatore decimale. Ad es: 50 , 75";
inline constexpr std::string_view attesovalori
    = "I valori delle parti esportate devono essere normalizzati oppure ideali.";

} // namespace quorvin::prova
