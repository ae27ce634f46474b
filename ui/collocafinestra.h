#pragma once

#include <QPoint>
#include <QRect>

namespace quorvin {

// Where a window goes so that it is wholly on screen: at its stored place
// where that fits in the screen's free area, else moved as little as it takes
// to fit, and against the area's left or top edge along a side where the
// window is larger than the area. Never a new size: the layout is fixed.
QPoint collocafinestra(const QRect& memorizzata, const QRect& disponibile);

} // namespace quorvin
