/*
 * Imports and exports words for the open list, each command reporting its outcome through the
 * frame's notices or a failure message. Import asks the file service for a source, then reads the
 * file and adds its words inside the progress window's cancellable run. Each kind of exception it
 * can raise is turned into its own report, and after a successful run the list session and the
 * list editor are brought up to date. Export asks for a CSV path and writes through QSaveFile,
 * with a small streambuf adapter so the CSV writer can use a std::ostream.
 */
#include "app/word_exchange.h"

#include "app/failure_message.h"
#include "app/frame.h"
#include "app/list_session.h"
#include "app/progress_window.h"
#include "app/services.h"
#include "browse/list_editor.h"
#include "exchange/word_csv.h"
#include "exchange/word_file.h"
#include "notice/notice_box.h"

#include <QSaveFile>

#include <array>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <streambuf>

namespace lexibor::app {
namespace {

const QString importTitle = QStringLiteral("Import Words");
const QString exportTitle = QStringLiteral("Export Words");

// Only a count of exactly one takes the singular: 1 gives "1 word", while 0 gives "0 words" and 3
// gives "3 words".
QString wordCount(std::size_t count) {
    return count == 1 ? QStringLiteral("1 word") : QString::number(count) + " words";
}

// Hands what a stream writes on to a Qt device, a block at a time.
class DeviceBuffer : public std::streambuf {
  public:
    // Sets the put area over the whole block straight away, so writes fill the block and overflow
    // runs only once all 65536 bytes are used.
    explicit DeviceBuffer(QIODevice& device) : device_(device) { restart(); }

  protected:
    // Runs when the block is full. It writes the block out, then stores the character that did not
    // fit at the start of the emptied block. Returning eof on a failed write makes the stream mark
    // itself bad.
    int_type overflow(int_type next) override {
        if (!writeBlock()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(next, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(next);
            pbump(1);
        }
        // not_eof keeps a call made with eof itself from being taken as a failure.
        return traits_type::not_eof(next);
    }
    // out.flush() reaches the device through this, pushing out the last, partly filled block; -1
    // sets badbit on the stream.
    int sync() override { return writeBlock() ? 0 : -1; }

  private:
    void restart() { setp(block_.data(), block_.data() + block_.size()); }
    // Only writing every buffered byte counts as success. An empty block skips the device
    // entirely.
    bool writeBlock() {
        const auto size = pptr() - pbase();
        if (size > 0 && device_.write(pbase(), size) != size) {
            return false;
        }
        restart();
        return true;
    }

    QIODevice& device_;
    std::array<char, 64 * 1024> block_{};
};

// Writes the list's words as CSV into a new file beside `path` that replaces it once complete.
// Throws std::runtime_error with the system's reason when the file cannot be written.
std::size_t writeCsvFile(const store::Database& database, const QString& path) {
    // QSaveFile writes to a temporary file and replaces path only on commit; if it is destroyed
    // without a commit, that output is discarded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error(file.errorString().toStdString());
    }
    DeviceBuffer buffer(file);
    std::ostream out(&buffer);
    const std::size_t written = exchange::writeWordsCsv(database, out);
    // The buffer does not flush itself when destroyed, so without this the final partial block
    // would never reach the file.
    out.flush();
    // A failed block write leaves out false; commit fails if the finished file cannot replace
    // path. Either way errorString carries the system's reason.
    if (!out || !file.commit()) {
        throw std::runtime_error(file.errorString().toStdString());
    }
    return written;
}

void reportSourceFault(Frame& frame, const QString& path, const exchange::SourceError& fault) {
    reportFailure(frame.services().questions, &frame.widget(), importTitle,
                  "Nothing was imported: line " + QString::number(fault.line()) + " of " + path +
                      " is at fault.",
                  fault);
}

} // namespace

bool importWords(Frame& frame) {
    ListSession& session = frame.session();
    const QString path = frame.services().files.chooseWordSource(&frame.widget(), importTitle,
                                                                 session.pathBeside(QString()));
    if (path.isEmpty()) {
        return false;
    }
    std::size_t added = 0;
    try {
        // Opening the file happens inside the worker lambda, so a file that cannot be read
        // surfaces as one of the catches below. They run from the most specific to std::exception,
        // which takes whatever the others leave.
        ProgressWindow::runCancellable(
            ProgressWindow::Work::Import, &frame.widget(),
            [&](const store::Progress& progress, const ProgressWindow::Cancelled& cancelled) {
                exchange::WordFile file(path.toStdString());
                added = exchange::addWords(session.list().database(), file.words(),
                                           {progress, cancelled});
            });
    } catch (const exchange::ImportCancelled&) {
        return false; // the list is as it was, its pending changes with it
    } catch (const exchange::SourceError& fault) {
        reportSourceFault(frame, path, fault);
        return false;
    } catch (const store::StoreError& error) {
        reportListFailure(frame, &frame.widget(), importTitle,
                          path + " could not be imported into " + session.name() + ".",
                          QString::fromUtf8(error.what()));
        return false;
    } catch (const std::exception& error) {
        reportFailure(frame.services().questions, &frame.widget(), importTitle,
                      path + " could not be imported.", error);
        return false;
    }
    // With nothing added the session stays unchanged and the editor is left alone, but the notice
    // below still reports "0 words imported".
    if (added > 0) {
        session.markChanged();
        if (browse::ListEditor::of(frame)) {
            frame.showListEditor(); // re-reads the list with the new words
        }
    }
    frame.notices().show(notice::Notice{
        importTitle, wordCount(added) + " imported from " + path + " into " + session.name() + ".",
        notice::NoticeIcon::Information, "import", 0});
    return added > 0;
}

void exportWords(Frame& frame) {
    ListSession& session = frame.session();
    const QString path = frame.services().files.chooseCsv(
        &frame.widget(), exportTitle, session.pathBeside(session.name() + ".csv"));
    if (path.isEmpty()) {
        return;
    }
    std::size_t written = 0;
    try {
        written = writeCsvFile(session.list().database(), path);
    } catch (const std::exception& error) {
        reportFailure(frame.services().questions, &frame.widget(), exportTitle,
                      session.name() + " could not be exported to " + path + ".", error);
        return;
    }
    frame.notices().show(notice::Notice{
        exportTitle, wordCount(written) + " of " + session.name() + " exported to " + path + ".",
        notice::NoticeIcon::Information, "export", 0});
}

} // namespace lexibor::app
