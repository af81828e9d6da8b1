#pragma once

// frmAbout: the program's name, version and description, with the desktop's system information
// program and the program's home page a click away.

#include <QDialog>
#include <QString>

namespace lexibor::app {
struct Services;
}

namespace lexibor::notice {

inline const QString homePageAddress = QStringLiteral("https://lexibor.org/");

// "Version: " + major + "." + minor with at least two digits + "." + revision with at least three
// digits: 1.0.0 gives "Version: 1.00.000".
QString versionText(int major, int minor, int revision);

class AboutWindow : public QDialog {
    Q_OBJECT

  public:
    explicit AboutWindow(app::Services& services, QWidget* parent = nullptr);

    // Commands keep the busy pointer up while they run; the window is read with the normal one.
    int exec() override;

  private:
    void setupControls();
    void startSystemInformation();
    void openHomePage();
    void reportFailure(const QString& title, const QString& text);

    app::Services& services_;
};

} // namespace lexibor::notice
