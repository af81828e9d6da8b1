#pragma once

// Ends the application's event loop once the window has painted itself for the first time: its
// children (menu bar, toolbar, status bar) paint in the same pass, so the window is then on screen
// as the learner first sees it.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class QuitAfterFirstPaint : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::quit();
        }
        return false;
    }
};
