#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// What one start of a program showed: the time from process start to its first frame, and the
// resident memory once its page showed and settled; 0 where it never came that far.
struct Launch {
    double firstFrameMs = 0;
    double residentMiB = 0;
    QByteArray log; // the program's output, for a launch that did not come to its page
};

struct StartOrder {
    QString program;
    QProcessEnvironment environment;
    // Logged once the page to measure is on screen with what it loads.
    QByteArray readyLine;
};

// The environment of a start with the program's start-up log on. Software: Qt Quick's software
// renderer, offscreen. Otherwise its default renderer, on the X display of the run: offscreen
// windows have no OpenGL and would fall back to the software renderer.
QProcessEnvironment startEnvironment(const QString &home, bool software);

// Starts the program and follows its log until the page shows and settled (half a second), at
// most 20 s, then ends it.
Launch launch(const StartOrder &order);
