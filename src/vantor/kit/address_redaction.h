#pragma once

#include <QString>

// The text with the query and the fragment of every address in it left out ("scheme:" and what
// follows up to "?" or "#" stay). An address that opens a quote runs to the line's last quote:
// Qt quotes the address it could not open, and shows its query decoded, blanks and all.
QString withoutAddressQueries(const QString &text);

// Hands every message on to the handler installed before, its addresses cut as above: Qt's own
// warnings about an address it could not open print the whole address, and an address can carry
// a token, a message or the parent's code.
void installAddressRedaction();
