#pragma once

// frmFind: a small window above the others that moves the list editor to the next word whose
// Russian, or English or word class, matches a wildcard pattern. While it is the active window
// the clipboard commands work on its search box, and keys are offered to the command bar first.

#include <QDialog>

#include <cstdint>
#include <optional>

class QLineEdit;
class QKeyEvent;
class QPushButton;
class QRadioButton;
class QWindow;

namespace lexibor::app {
class Frame;
}

namespace lexibor::browse {

class FindWindow : public QDialog {
    Q_OBJECT

  public:
    // Shows the Find window, making it if needed; it works on the open list editor.
    static void showFor(app::Frame& frame);
    // The frame's open Find window, or nullptr.
    static FindWindow* of(app::Frame& frame);

    // Whether it is the active window: the clipboard commands then work on its search box, and
    // the list tools are off.
    bool isActive() const { return active_; }

    // Moves the editor to the first match, or the next one while a search goes on (cmdFind).
    void find();
    QLineEdit& searchBox() const { return *text1_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    explicit FindWindow(app::Frame& frame);
    void setupControls();
    void reportNoMatch(const QString& pattern);
    void followActivation(QWindow* focusWindow);
    void setActive(bool active);
    bool offerToCommandBar(const QKeyEvent& key);
    QWidget* accessKeyTarget(const QKeyEvent& key) const;
    bool takeAccessKey(QEvent& event);

    app::Frame& frame_;
    QLineEdit* text1_ = nullptr;
    QRadioButton* russian_ = nullptr;
    QRadioButton* english_ = nullptr;
    QPushButton* findButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    // Set by every match, so that the next Find goes on after it; cleared by a new pattern.
    bool continues_ = false;
    bool active_ = false;
    // The word that was current when the window opened, returned to when nothing is found.
    std::optional<std::int64_t> startWord_;
};

} // namespace lexibor::browse
