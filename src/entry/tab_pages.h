#pragma once

// A tab strip over a stack of pages: only the page of the selected tab shows. Ctrl+Tab anywhere in
// the window that holds it moves to the next tab, from the last back to the first, while the strip
// is available; an unavailable strip keeps its page until the window selects another. The strip
// itself never holds the focus.

#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace lexibor::entry {

class TabPages : public QWidget {
    Q_OBJECT

  public:
    // `stripName` is the tab strip's object name (tbsOptions); `parent` is the window.
    TabPages(const QString& stripName, QWidget* parent);

    // Adds a tab with its caption, key and page.
    void addPage(const QString& caption, const QString& key, QWidget* page);

    int current() const;
    void select(int index);
    void selectNext();
    void setCaption(int index, const QString& caption);
    // Whether the learner may switch pages.
    void setAvailable(bool available);
    bool isAvailable() const;

  private:
    QTabBar* strip_;
    QStackedWidget* pages_;
};

} // namespace lexibor::entry
