#ifndef VYNTEXT_H
#define VYNTEXT_H

#include <QString>

namespace VynText {

// A name that comes from outside the phone's own texts (an operator, a network, an application,
// a cell broadcast) as the screens may draw it: without control characters (line breaks and
// tabs become spaces) and without the marks that embed, override or isolate a direction, so it
// can neither show boxes nor turn the text around it; a name written right to left is isolated
// (first-strong isolate ... pop) so its direction stays inside it. Spaces are simplified.
QString fromOutside(const QString &text);

} // namespace VynText

#endif
