/*
 * Turns the dictionary's unavailable signal into an information notice shown through `notices`.
 */
#include "app/dictionary_notice.h"

#include "entry/checking/form_dictionary.h"
#include "notice/notice_box.h"

namespace lexibor::app {

void tellWhenMissing(entry::FormDictionary& dictionary, notice::Notices& notices,
                     QObject& context) {
    // The lambda holds `notices` by reference, so `notices` must outlive `context`, whose end
    // breaks the connection.
    QObject::connect(&dictionary, &entry::FormDictionary::unavailable, &context, [&notices] {
        notices.show(notice::Notice{
            "Russian Dictionary",
            "The Russian dictionary (hunspell-ru) is not installed, so the forms in the entry "
            "windows are not checked.",
            notice::NoticeIcon::Information, "dictionary", 0});
    });
}

} // namespace lexibor::app
