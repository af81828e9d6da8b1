// Starts an empty Qt Widgets window with the program's menu bar (its captions only, no menu
// items) the same way and quits once it has first painted itself: the least window that shows
// text, so it loads the font database before its first paint.

#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* caption : {"&File", "&Edit", "&List", "&Quiz", "&Window", "&Help"}) {
        window.menuBar()->addMenu(caption);
    }
    window.resize(960, 680);
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
