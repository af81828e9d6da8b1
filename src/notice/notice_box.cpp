/*
 * Builds and runs the notice box: the constructor creates the icon, message and check box, sizes
 * the window from the measured message in twips, moves it off any visible tool window it overlaps,
 * plays the icon's sound and starts a one-second timer. Each tick counts a second and closes the
 * box once the reading time has passed; a click, or Esc anywhere in the application, closes it
 * sooner. Closing stops the timer and, for a keyed notice with the box checked, writes the key
 * under Intelbox, which Notices::show reads to skip that notice later. Notices closes an open box
 * before it shows the next.
 */
#include "notice/notice_box.h"

#include "app/services.h"
#include "app/settings_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace lexibor::notice {
namespace {

// Layout measures in twips (1/1440 inch), converted at the screen's logical resolution.
constexpr int widestLabel = 4212;
// The label top when the message takes more than one line or there is no icon.
constexpr int designLabelTop = 120;
// The lower label top for a one-line message beside an icon.
constexpr int oneLineLabelTop = 240;
// The label's left edge, clear of the icon.
constexpr int labelLeftWithIcon = 765;
constexpr int labelLeftWithoutIcon = 165;
constexpr int iconLeft = 165;
constexpr int iconTop = 120;
// Labels at least this wide set the outer width themselves; narrower ones get a fixed outer width.
constexpr int wideLabel = 2460;
// The outer sizes include the window frame: a caption and borders of about these sizes.
constexpr int frameWidth = 120;
constexpr int frameHeight = 405;
// The least check box height; a taller size hint wins.
constexpr int checkBoxHeight = 255;

// The names handed to Sounds::play for each icon; None falls through to SystemDefault.
const char* soundFor(NoticeIcon icon) {
    switch (icon) {
    case NoticeIcon::Stop:
        return "SystemHand";
    case NoticeIcon::Question:
        return "SystemQuestion";
    case NoticeIcon::Exclamation:
        return "SystemExclamation";
    case NoticeIcon::Information:
        return "SystemAsterisk";
    case NoticeIcon::None:
        break;
    }
    return "SystemDefault";
}

// None falls to the information pixmap, but layOut never asks for one then, since the icon label
// is hidden.
QStyle::StandardPixmap pixmapFor(NoticeIcon icon) {
    switch (icon) {
    case NoticeIcon::Stop:
        return QStyle::SP_MessageBoxCritical;
    case NoticeIcon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case NoticeIcon::Exclamation:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

// A 65-character message gets 65 / 6.5 = 10 seconds; anything under 32.5 characters gets the
// 5-second floor. The length counts UTF-16 units.
double readingSeconds(const QString& message) {
    return std::max(5.0, static_cast<double>(message.size()) / 6.5);
}

NoticeBox::NoticeBox(const Notice& notice, app::SettingsStore& settings, app::Sounds& sounds)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), notice_(notice), settings_(settings),
      sounds_(sounds), timer_(new QTimer(this)) {
    setObjectName("frmBox");
    // Shown without activation, so the learner's focused window keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // close() ends the box's life, and the QPointer in Notices then reads as null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(notice_.title);
    setProperty("helpContext", notice_.helpContext);
    // layOut replaces this starting size with a fixed one, and placeClearOfToolWindows measures
    // the frame layOut settles, so the three calls must run in this order.
    resize(312, 123);
    setupControls();
    layOut();
    placeClearOfToolWindows();
    // The box never takes the focus, so Esc is caught on its way to the focused window.
    qApp->installEventFilter(this);
    playSound();
    timer_->setObjectName("Timer1");
    // tick compares the count of these one-second ticks with readingSeconds.
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &NoticeBox::tick);
    timer_->start();
}

// Twips to pixels at the horizontal logical resolution, rounded, for vertical measures too: at 96
// dpi, 1440 twips is 96 pixels and 4212 is about 281.
int NoticeBox::twips(double value) const {
    return static_cast<int>(std::lround(value * logicalDpiX() / 1440.0));
}

void NoticeBox::setupControls() {
    icon_ = new QLabel(this);
    // Stop gives imgIcon0 through Information imgIcon3; None gives imgIcon-1.
    icon_->setObjectName(QString("imgIcon%1").arg(static_cast<int>(notice_.icon) - 1));
    // Transparent to the mouse, so a click on the icon or the message reaches the box's
    // mousePressEvent and closes it.
    icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    message_ = new QLabel(notice_.message.trimmed(), this);
    message_->setObjectName("lblMsg");
    message_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Plain text, so any markup in a message is shown as typed.
    message_->setTextFormat(Qt::PlainText);
    dontShowAgain_ = new QCheckBox("&Don't show me this again.", this);
    dontShowAgain_->setObjectName("chkSet");
    // NoFocus keeps the box from taking the keyboard even when the check box is clicked.
    dontShowAgain_->setFocusPolicy(Qt::NoFocus);
}

void NoticeBox::layOut() {
    const bool hasIcon = notice_.icon != NoticeIcon::None;
    message_->adjustSize();
    int labelWidth = message_->sizeHint().width();
    // A message wider than widestLabel (about 281 pixels at 96 dpi) is capped at that width and
    // wrapped.
    if (labelWidth > twips(widestLabel)) {
        labelWidth = twips(widestLabel);
        message_->setWordWrap(true);
    }
    // heightForWidth gives the wrapped height; when it gives no positive height, the size hint's
    // height is used.
    const int labelHeight = message_->heightForWidth(labelWidth) > 0
                                ? message_->heightForWidth(labelWidth)
                                : message_->sizeHint().height();
    // One line means no taller than one line spacing plus 2 pixels of slack.
    const bool oneLine = labelHeight <= message_->fontMetrics().lineSpacing() + 2;
    const int top = hasIcon && oneLine ? twips(oneLineLabelTop) : twips(designLabelTop);
    const int left = hasIcon ? twips(labelLeftWithIcon) : twips(labelLeftWithoutIcon);
    message_->setGeometry(left, top, labelWidth, labelHeight);

    const bool wide = labelWidth >= twips(wideLabel);
    // At 96 dpi with an icon: a 200-pixel label reaches wideLabel (164 pixels), so the width is
    // 200 + 62 = 262; a 100-pixel label gets the fixed 226.
    const int outerWidth = hasIcon ? (wide ? labelWidth + twips(930) : twips(3390))
                                   : (wide ? labelWidth + twips(330) : twips(2790));
    const bool hasKey = !notice_.key.isEmpty();
    // A keyed notice gets 900 twips below the label instead of 630, room for the check box.
    const int outerHeight = top + labelHeight + twips(hasKey ? 900 : 630);
    // The frame measures are taken off because setFixedSize sets the inner size, while the design
    // measures include the frame.
    const int innerHeight = outerHeight - twips(frameHeight);
    setFixedSize(outerWidth - twips(frameWidth), innerHeight);

    icon_->setVisible(hasIcon);
    if (hasIcon) {
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon_->setPixmap(style()->standardIcon(pixmapFor(notice_.icon)).pixmap(side, side));
        icon_->setGeometry(twips(iconLeft), twips(iconTop), side, side);
    }
    dontShowAgain_->setVisible(hasKey);
    // The check box is at least as wide as the label plus 600 twips.
    const int checkBoxWidth = std::max(labelWidth + twips(600), dontShowAgain_->sizeHint().width());
    // The check box sits at the label's left, 270 twips above the bottom of the inner area.
    dontShowAgain_->setGeometry(
        left, innerHeight - twips(270), checkBoxWidth,
        std::max(twips(checkBoxHeight), dontShowAgain_->sizeHint().height()));
    // When the check box and a right margin run past the window, the window widens to fit them.
    if (hasKey && dontShowAgain_->geometry().right() + twips(labelLeftWithoutIcon) > width()) {
        setFixedWidth(dontShowAgain_->geometry().right() + twips(labelLeftWithoutIcon));
    }
}

// The box's place, moved below (or, without room there, above) any tool window it would cover,
// such as the Find window whose search box the learner is reading.
void NoticeBox::placeClearOfToolWindows() {
    // The box starts at a fixed spot, and each visible tool window overlapping where earlier moves
    // left it moves it again; only the vertical place changes.
    move(312, 123);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || window->windowType() != Qt::Tool ||
            !window->frameGeometry().intersects(frameGeometry())) {
            continue;
        }
        const QRect covered = window->frameGeometry();
        const int below = covered.bottom() + 1;
        // Below the covered window if the whole box still fits above the screen's bottom,
        // otherwise just above it, but never above the screen's top.
        move(x(), below + frameGeometry().height() <= screen.bottom()
                      ? below
                      : std::max(screen.top(), covered.top() - frameGeometry().height()));
    }
}

bool NoticeBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isVisible()) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void NoticeBox::playSound() {
    sounds_.play(soundFor(notice_.icon));
}

void NoticeBox::tick() {
    ++secondsShown_;
    // The count must exceed the reading time, so a 5-second notice closes on the sixth tick and a
    // 10-second one on the eleventh.
    if (secondsShown_ > readingSeconds(notice_.message)) {
        close();
    }
}

void NoticeBox::mousePressEvent(QMouseEvent*) {
    close();
}

void NoticeBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Runs on every way of closing (timer, click, Esc, or Notices replacing the box), so the choice is
// recorded whichever way the box goes.
void NoticeBox::closeEvent(QCloseEvent* event) {
    timer_->stop();
    if (!notice_.key.isEmpty() && dontShowAgain_->isChecked()) {
        // Notices::show reads this same section and key and skips the notice when the value is not
        // 0.
        settings_.write("Intelbox", notice_.key, "1");
    }
    event->accept();
}

Notices::Notices(app::SettingsStore& settings, app::Sounds& sounds)
    : settings_(settings), sounds_(sounds) {}

Notices::~Notices() {
    // box_ is a QPointer, so after the box has deleted itself on close it is null and nothing is
    // deleted twice.
    delete box_;
}

NoticeBox* Notices::show(const Notice& notice) {
    // A suppressed notice returns before the open box is touched, so that box stays on screen.
    if (!notice.key.isEmpty() && settings_.read("Intelbox", notice.key, "0").toInt() != 0) {
        return nullptr;
    }
    if (box_) {
        // The old box closes, recording its check box, before the new one is made.
        box_->close();
    }
    // The box has no parent; Notices holds it only through box_.
    box_ = new NoticeBox(notice, settings_, sounds_);
    box_->show();
    return box_;
}

} // namespace lexibor::notice
