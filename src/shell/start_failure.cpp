#include "start_failure.h"

#include "vantor/kit/address_redaction.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A message box taller than the screen hides its button.
constexpr qsizetype mostLines = 12;

} // namespace

QString startFailureText(const QString &reason, const QStringList &errorLines) {
    QString text = u"Tafelo konnte nicht starten.\n\n"_s + withoutAddressQueries(reason);
    if (errorLines.isEmpty())
        return text;
    // Lines left out are counted in the last line, which never stands for a single one.
    const qsizetype shown = errorLines.size() > mostLines ? mostLines - 1 : errorLines.size();
    text += u'\n';
    for (const QString &line : errorLines.first(shown))
        text += u'\n' + withoutAddressQueries(line);
    if (shown < errorLines.size())
        text += u"\n… und %1 weitere Zeilen"_s.arg(errorLines.size() - shown);
    return text;
}

void showStartFailure(const QString &text) {
#ifdef Q_OS_WIN
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()), L"Tafelo", MB_OK | MB_ICONERROR);
#else
    Q_UNUSED(text)
#endif
}
