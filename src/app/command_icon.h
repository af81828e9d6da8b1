#pragma once

// The icon of a command drawn by the program (":/icons/NAME.svg"). The build renders every
// drawing at the sizes toolbars draw their icons (":/icons/SIZE/NAME.png"), pixel for pixel as
// the SVG icon engine draws it, so showing the toolbar reads small PNGs instead of parsing each
// SVG twice and drawing it; any other size is drawn from the SVG, parsed when first needed.

#include <QIcon>

namespace lexibor::app {

// The command's icon, or a null icon when the program has no drawing for it.
QIcon commandDrawing(const QString& name);

} // namespace lexibor::app
