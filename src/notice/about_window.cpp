/*
 * Builds the modal About dialog: setupControls lays out the icon, name, version and description
 * over a row of three buttons, which close the dialog, start the first system information program
 * found, or open the home page through the desktop service. A failure of either of the last two is
 * reported through the services' question box as a critical message with only an OK button.
 * versionText pads the minor and revision numbers with zeros.
 */
#include "notice/about_window.h"

#include "app/busy_cursor.h"
#include "app/services.h"
#include "help/manual.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <array>

namespace lexibor::notice {
namespace {

// The desktops' system information programs, in the order they are looked for on the PATH.
constexpr std::array<const char*, 4> systemInformationPrograms{
    "gnome-system-monitor", "kinfocenter", "hardinfo", "xfce4-taskmanager"};

// Shown word-wrapped under the version line and the upper rule.
const QString description =
    QStringLiteral("A Vocabulary Building Program for the Russian Language. It requires a "
                   "Linux desktop with Qt 6 or later.");

// The full path of the first system information program installed, or empty text.
QString firstSystemInformationProgram(app::Desktop& desktop) {
    // Programs are tried in array order and the first non-empty path wins, so a later program is
    // used only when every earlier one is missing.
    for (const char* program : systemInformationPrograms) {
        const QString path = desktop.findProgram(program);
        if (!path.isEmpty()) {
            return path;
        }
    }
    return {};
}

// A sunken horizontal rule; the parent widget owns it, so the caller does not delete it.
QFrame* separatorLine(const QString& name, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// The field widths are minimum widths: a minor of 5 prints as 05, and one of 123 prints in full as
// 123.
QString versionText(int major, int minor, int revision) {
    return QString("Version: %1.%2.%3")
        .arg(major)
        .arg(minor, 2, 10, QChar('0'))
        .arg(revision, 3, 10, QChar('0'));
}

AboutWindow::AboutWindow(app::Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName("frmAbout");
    setWindowTitle("About Lexibor's Vocabulary");
    setModal(true);
    setProperty("helpContext", help::context::aboutWindow);
    // The size is fixed only after the controls exist, so the dialog keeps the size its layout
    // asks for and cannot be resized.
    setupControls();
    setFixedSize(sizeHint());
}

int AboutWindow::exec() {
    // The NormalCursor object lives for the whole modal loop of QDialog::exec.
    const app::NormalCursor pointer;
    return QDialog::exec();
}

void AboutWindow::setupControls() {
    auto* icon = new QLabel(this);
    icon->setObjectName("PicIcon");
    help::manualPages(); // the program icon is one of the manual's resources
    icon->setPixmap(help::programIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);

    auto* name = new QLabel("Lexibor's Vocabulary Builder", this);
    name->setObjectName("lblAbout0");
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    nameFont.setBold(true);
    name->setFont(nameFont);
    auto* version = new QLabel(
        versionText(LEXIBOR_VERSION_MAJOR, LEXIBOR_VERSION_MINOR, LEXIBOR_VERSION_PATCH), this);
    version->setObjectName("lblAbout1");
    auto* about = new QLabel(description, this);
    about->setObjectName("lblAbout5");
    about->setWordWrap(true);

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("cmdOK0");
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* systemInfo = new QPushButton("&System Info...", this);
    systemInfo->setObjectName("cmdOK1");
    connect(systemInfo, &QPushButton::clicked, this, &AboutWindow::startSystemInformation);
    auto* homePage = new QPushButton("&Home Page", this);
    homePage->setObjectName("cmdOK2");
    connect(homePage, &QPushButton::clicked, this, &AboutWindow::openHomePage);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // The stretch pushes the three buttons to the right edge.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(systemInfo);
    buttons->addWidget(homePage);

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    // The icon spans rows 0 to 2 of column 0, beside the name, version and upper rule; the
    // description sits in row 3 of column 1, and the lower rule and buttons span both columns.
    layout->addWidget(icon, 0, 0, 3, 1);
    layout->addWidget(name, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(separatorLine("Line10", this), 2, 1);
    layout->addWidget(about, 3, 1);
    layout->addWidget(separatorLine("Line11", this), 4, 0, 1, 2);
    layout->addLayout(buttons, 5, 0, 1, 2);
    // Column 1 is at least 360 pixels wide, which bounds how narrow the wrapped description can
    // become.
    layout->setColumnMinimumWidth(1, 360);
}

void AboutWindow::startSystemInformation() {
    const QString path = firstSystemInformationProgram(services_.desktop);
    // Finding no program and failing to start the one found give the same message.
    if (path.isEmpty() || !services_.desktop.startProgram(path)) {
        reportFailure("System Error", "System Information Is Unavailable At This Time");
    }
}

void AboutWindow::openHomePage() {
    if (!services_.desktop.openUrl(QUrl(homePageAddress))) {
        reportFailure("Internet Error", "Lexibor is unable to find your default web browser");
    }
}

void AboutWindow::reportFailure(const QString& title, const QString& text) {
    // Parented to this dialog, with the critical icon and OK as the only button.
    services_.questions.ask(this, {title, text, QMessageBox::Critical, QMessageBox::Ok});
}

} // namespace lexibor::notice
