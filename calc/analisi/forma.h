#pragma once

namespace quorvin {

// The two forms, as the window draws them: low-pass C-L-C (Image1) and
// high-pass L-C-L (Image2).
enum Forma { passabasso, passaalto, numeroforme };

// The three parts of a form, from the generator to the load.
enum Parte { partegeneratore, parteserie, partecarico, numeroparti };

} // namespace quorvin
