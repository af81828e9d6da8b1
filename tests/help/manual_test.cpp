/*
 * Checks the help manual's HTML pages, which are stored as Qt resources. Each page is read through
 * the ":" resource prefix and its attribute values are pulled out with regular expressions. Every
 * href and src value is resolved against its page and must name an existing resource file and,
 * where it has one, an existing anchor. Further tests check that the contents page links to every
 * page and that help context numbers open an anchor named "topic" plus the number, while 0 and
 * unknown numbers fall back to the contents page.
 */
#include "help/manual.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace lexibor::help {
namespace {

// Turns a qrc URL into a resource path by putting ":" before its path. A page that fails to open
// is only a non-fatal failure, and the empty text it yields makes the later checks fail too.
QString textOf(const QUrl& page) {
    QFile file(":" + page.path());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toString().toStdString();
    return QString::fromUtf8(file.readAll());
}

// Collects capture group 1 of every non-overlapping match in text order, so each pattern passed
// here has to capture the wanted value as its first group.
QStringList matches(const QString& text, const QString& pattern) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text)) {
        found << match.captured(1);
    }
    return found;
}

// The values of name="..." attributes are the anchors that a fragment may point at.
QStringList anchorsOf(const QUrl& page) {
    return matches(textOf(page), R"re(name="([^"]+)")re");
}

TEST(Manual, EveryLinkAndPictureReachesAPageOrFileAndAnchorThatExist) {
    const QList<QUrl> pages = manualPages();
    ASSERT_GE(pages.size(), 10);
    for (const QUrl& page : pages) {
        const QString text = textOf(page);
        // Matching src as well as href means pictures are checked just like links.
        for (const QString& reference : matches(text, R"re((?:href|src)="([^"]+)")re")) {
            // Relative references resolve against the page's own URL, so a bare "other.html#x"
            // stays in the same resource folder.
            const QUrl target = page.resolved(QUrl(reference));
            const std::string where =
                page.fileName().toStdString() + " → " + reference.toStdString();
            // ASSERT stops the test at the first reference outside the resources, such as an http
            // link, because its path could not be looked up under ":".
            ASSERT_EQ(target.scheme(), "qrc") << where;
            EXPECT_TRUE(QFile::exists(":" + target.path())) << where;
            if (target.hasFragment()) {
                EXPECT_TRUE(
                    anchorsOf(target.adjusted(QUrl::RemoveFragment)).contains(target.fragment()))
                    << where;
            }
        }
    }
}

TEST(Manual, ContentsPageLinksToEveryOtherPage) {
    const QUrl contents = topicUrl(contentsTopic).adjusted(QUrl::RemoveFragment);
    ASSERT_EQ(contents.fileName(), "contents.html");
    // The capture stops at "#", so "lists.html#topic140" counts as a link to lists.html. Links are
    // compared by bare file name only.
    const QStringList links = matches(textOf(contents), R"re(href="([^"#]+))re");
    for (const QUrl& page : manualPages()) {
        if (page != contents) {
            EXPECT_TRUE(links.contains(page.fileName())) << page.fileName().toStdString();
        }
    }
}

TEST(Manual, HelpContextNumbersOpenTheirTopic) {
    for (const int number :
         {context::buildingList, context::mergingLists, context::notAList, context::listEditor,
          context::findWord, context::nounWindow, context::adjectiveWindow,
          context::prepositionWindow, context::verbWindow, context::checkingForms,
          context::restoringBackup, context::quizSettings, context::typedQuiz,
          context::multipleChoiceQuiz, context::results, context::aboutWindow}) {
        const QUrl url = topicUrl(topicForContext(number));
        // Context number n must open the fragment "topicn", and that anchor must exist on the page
        // that topicUrl names.
        EXPECT_EQ(url.fragment(), "topic" + QString::number(number));
        EXPECT_TRUE(anchorsOf(url.adjusted(QUrl::RemoveFragment)).contains(url.fragment()))
            << number;
    }
    // These numbers are not among the named constants, so only the page they open is checked.
    EXPECT_EQ(topicUrl(topicForContext(140)).fileName(), "lists.html");
    EXPECT_EQ(topicUrl(topicForContext(210)).fileName(), "files.html");
    EXPECT_EQ(topicUrl(topicForContext(250)).fileName(), "lists.html");
}

TEST(Manual, NoHelpContextOrAnUnknownOneOpensTheContents) {
    // 0 means no help context and 9999 an unknown one.
    for (const int number : {0, 9999}) {
        EXPECT_EQ(topicUrl(topicForContext(number)).fileName(), "contents.html") << number;
    }
}

} // namespace
} // namespace lexibor::help
