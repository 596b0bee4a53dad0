#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the debug lines printed while it lives, and the category of each, so a test can tell
// "one exact line" from "no line at all".
class MessageRecorder {
public:
    MessageRecorder() { m_previous = qInstallMessageHandler(&MessageRecorder::record); }
    ~MessageRecorder() {
        qInstallMessageHandler(m_previous);
        lines().clear();
        categories().clear();
    }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    static QStringList &lines() {
        static QStringList recorded;
        return recorded;
    }
    static QStringList &categories() {
        static QStringList recorded;
        return recorded;
    }

private:
    static void record(QtMsgType, const QMessageLogContext &context, const QString &message) {
        lines().append(message);
        categories().append(QString::fromLatin1(context.category));
    }

    QtMessageHandler m_previous = nullptr;
};
