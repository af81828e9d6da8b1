#pragma once

// frmSettings: the quiz options window. Six tabbed pages of option pairs, check boxes and the
// numeral range boxes, loaded from the settings store on opening and stored by "OK" or "Apply"
// once the numeral range is valid.

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace lexibor::app {
class Frame;
}

namespace lexibor::quiz {

class OptionsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit OptionsWindow(app::Frame& frame, QWidget* parent = nullptr);

    // Shows the one options window as a child window of the frame, creating it on first use.
    static OptionsWindow* showIn(app::Frame& frame);

    // The buttons "OK", "Apply" and "Cancel", by index.
    void confirm(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setupTabs();
    void setupGeneralPage(QBoxLayout* page);
    void setupAdjectivePage(QBoxLayout* page);
    void setupNounPage(QBoxLayout* page);
    void setupNumeralPage(QBoxLayout* page);
    void setupPronounPage(QBoxLayout* page);
    void setupVerbPage(QBoxLayout* page);
    void setupButtons(QBoxLayout* layout);
    QBoxLayout* addPage(const QString& caption, const QString& tip);
    QGroupBox* addPair(std::string_view key, const QString& title, const QString& first,
                       const QString& second);
    QCheckBox* addCheck(QBoxLayout* layout, std::string_view key, const QString& caption);
    void addCaseChecks(QBoxLayout* layout, const std::string& prefix);
    QLineEdit* addRange(std::string_view key);
    QSpinBox* addNumber(std::string_view key, std::int64_t lowest, std::int64_t highest);

    void load();
    // Stores every option once the range boxes hold a valid range; false when refused.
    bool store();
    bool rangeIsValid() const;
    void followLongForm();
    void selectNextTab();
    void closeWindow();

    app::Frame& frame_;
    QTabWidget* tabs_ = nullptr;
    std::map<std::string, std::array<QRadioButton*, 2>, std::less<>> pairs_;
    std::map<std::string, QCheckBox*, std::less<>> checks_;
    std::map<std::string, QLineEdit*, std::less<>> ranges_;
    std::map<std::string, QSpinBox*, std::less<>> numbers_;
    std::array<QPushButton*, 3> buttons_{};
};

} // namespace lexibor::quiz
