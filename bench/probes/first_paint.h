#pragma once

// Ends the application's event loop once the window has painted itself for the first time and
// the paint has reached the screen: its children (menu bar, toolbar, status bar) paint in the same
// pass, so the window is then on screen as the learner first sees it.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class QuitAfterFirstPaint : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};
