/*
 * Serves the manual from the Qt resource tree under :/help, registering those resources on first
 * use. A topic is found by searching each page's text for a name attribute equal to the topic; the
 * qrc: addresses of the pages are turned back into resource paths to read them.
 */
#include "help/manual.h"

#include <QDir>
#include <QFile>

// The manual lives in a static library, whose resources must be registered by hand.
static void registerManualResources() {
    // Q_INIT_RESOURCE must be used outside any namespace, hence this function outside
    // lexibor::help.
    Q_INIT_RESOURCE(manual);
}

namespace lexibor::help {
namespace {

const QString manualFolder = QStringLiteral(":/help");

QString pageText(const QUrl& page) {
    // The address "qrc:/help/a.html" has the path "/help/a.html", read as the resource
    // ":/help/a.html"; a page that cannot be opened reads as empty.
    QFile file(":" + page.path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool holdsAnchor(const QUrl& page, const QString& anchor) {
    return pageText(page).contains("name=\"" + anchor + "\"");
}

// Registers the manual's resources once, before their first use.
void ensureManualResources() {
    // The static's initializer runs on the first call only.
    static const bool registered = [] {
        registerManualResources();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

QString topicForContext(int helpContext) {
    return helpContext == 0 ? contentsTopic : "topic" + QString::number(helpContext);
}

QIcon programIcon() {
    ensureManualResources();
    return QIcon(manualFolder + "/lexibor.svg");
}

QList<QUrl> manualPages() {
    ensureManualResources();
    QList<QUrl> pages;
    for (const QString& name : QDir(manualFolder).entryList({"*.html"}, QDir::Files)) {
        pages << QUrl("qrc" + manualFolder + "/" + name);
    }
    return pages;
}

QUrl topicUrl(const QString& topic) {
    // Each page is read in turn; the first in the directory listing that holds the anchor wins.
    for (QUrl page : manualPages()) {
        if (holdsAnchor(page, topic)) {
            page.setFragment(topic);
            return page;
        }
    }
    return QUrl("qrc" + manualFolder + "/contents.html");
}

} // namespace lexibor::help
