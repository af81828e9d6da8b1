#pragma once

// The notice box: a small always-on-top window for confirmations and refusals that plays a
// system sound, shows an icon and the message, closes itself after a reading time that grows
// with the message, and can offer "Don't show me this again." for notices with a key.

#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QTimer;

namespace lexibor::app {
class SettingsStore;
class Sounds;
} // namespace lexibor::app

namespace lexibor::notice {

enum class NoticeIcon { None = 0, Stop = 1, Question = 2, Exclamation = 3, Information = 4 };

struct Notice {
    QString title;
    QString message;
    NoticeIcon icon = NoticeIcon::None;
    QString key; // empty: cannot be suppressed
    int helpContext = 0;
};

// Seconds a message stays readable: its length / 6.5, but at least 5.
double readingSeconds(const QString& message);

class NoticeBox : public QWidget {
    Q_OBJECT

  public:
    NoticeBox(const Notice& notice, app::SettingsStore& settings, app::Sounds& sounds);

    const Notice& notice() const { return notice_; }
    int secondsShown() const { return secondsShown_; }

  public slots:
    // One second of the reading time has passed.
    void tick();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc, wherever the focus is, closes the box and goes no further.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeClearOfToolWindows();
    void setupControls();
    void layOut();
    void playSound();
    int twips(double value) const;

    Notice notice_;
    app::SettingsStore& settings_;
    app::Sounds& sounds_;
    QLabel* icon_ = nullptr;
    QLabel* message_ = nullptr;
    QCheckBox* dontShowAgain_ = nullptr;
    QTimer* timer_ = nullptr;
    int secondsShown_ = 0;
};

// Shows notices one at a time: a newer notice replaces the one still open. Suppressed notices
// are not shown at all.
class Notices {
  public:
    Notices(app::SettingsStore& settings, app::Sounds& sounds);
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;
    // A box still on screen goes with its owner.
    ~Notices();

    // The box shown, or nullptr when the learner has suppressed the notice.
    NoticeBox* show(const Notice& notice);
    // The box on screen, if any.
    NoticeBox* current() const { return box_; }

  private:
    app::SettingsStore& settings_;
    app::Sounds& sounds_;
    QPointer<NoticeBox> box_;
};

} // namespace lexibor::notice
