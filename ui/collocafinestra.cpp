/*
 * Fits a window into the screen area one axis at a time, by the same rule for both.
 */
#include "collocafinestra.h"

#include <algorithm>

namespace quorvin {

namespace {

int lungounasse(int inizio, int lunghezza, int inizioarea, int lunghezzaarea)
{
    // This return also keeps clamp's lower bound from exceeding its upper one.
    if (lunghezza >= lunghezzaarea) {
        return inizioarea;
    }
    // In an area from 0 to 1920, a length of 800 starting at 1500 moves to 1120.
    return std::clamp(inizio, inizioarea, inizioarea + lunghezzaarea - lunghezza);
}

} // namespace

QPoint collocafinestra(const QRect& memorizzata, const QRect& disponibile)
{
    return {lungounasse(memorizzata.x(), memorizzata.width(), disponibile.x(), disponibile.width()),
        lungounasse(memorizzata.y(), memorizzata.height(), disponibile.y(), disponibile.height())};
}

} // namespace quorvin
