#pragma once

// The user manual: HTML pages shipped in the program's resources. Its topics are anchors in the
// pages; a help context number n is the topic "topic" + n.

#include <QIcon>
#include <QList>
#include <QString>
#include <QUrl>

namespace lexibor::help {

// The help context numbers of the program's windows. A window carries its number as the Qt
// property "helpContext"; F1 in that window opens the manual at the number's topic.
namespace context {
inline constexpr int buildingList = 140;
inline constexpr int mergingLists = 210;
inline constexpr int importingWords = 220;
inline constexpr int restoringBackup = 230;
inline constexpr int notAList = 250;
inline constexpr int listEditor = 300;
inline constexpr int findWord = 310;
inline constexpr int nounWindow = 400;
inline constexpr int adjectiveWindow = 410;
inline constexpr int prepositionWindow = 420;
inline constexpr int verbWindow = 430;
inline constexpr int checkingForms = 440;
inline constexpr int quizSettings = 500;
inline constexpr int typedQuiz = 510;
inline constexpr int multipleChoiceQuiz = 520;
inline constexpr int results = 530;
inline constexpr int statistics = 540;
inline constexpr int aboutWindow = 600;
} // namespace context

inline const QString contentsTopic = QStringLiteral("contents");

// The topic of a help context number (140 → "topic140"); the contents for 0, which means none.
QString topicForContext(int helpContext);

// The program's icon, shipped beside the manual.
QIcon programIcon();

// Every page of the manual, as qrc: addresses.
QList<QUrl> manualPages();

// The page that holds the topic's anchor, with the anchor as its fragment; the contents page when
// no page holds it.
QUrl topicUrl(const QString& topic);

} // namespace lexibor::help
