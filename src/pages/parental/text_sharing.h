#pragma once

#include "app_context.h"

#include <QString>
#include <QUrl>

// The desktop has no share sheet: a text is shared through the user's e-mail program and the
// clipboard.

// Puts the text on the system clipboard; nothing happens without a graphical application.
void copyToClipboard(const QString &text);

// A new e-mail with the text as its body and no recipient ("mailto:?body=…").
QUrl emailDraftAddress(const QString &body);

// Opens the e-mail draft, puts the text on the clipboard as well and says so.
void shareByEmail(const AppContext &context, const QString &text);
