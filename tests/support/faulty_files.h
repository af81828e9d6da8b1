#pragma once

// A file layer for the engine that passes every call on to the real one and, when a test arms
// it, fails a chosen call or ends the process there. Installed as the engine's default, it sits
// under every connection opened afterwards, so store operations run unchanged on top of it.

#include <string>
#include <vector>

namespace lexibor::testing {

enum class FileCall { Read, Write, Sync, Lock, Truncate };

struct FileFault {
    enum class Action {
        Fail, // the call returns `code`
        Exit, // the process ends on the spot, as if killed
    };
    FileCall call = FileCall::Write;
    // Only calls on files whose path contains this text count ("" for every file).
    std::string fileName;
    // The first counted call hit is this one (1 for the next; 0 only counts).
    int nth = 1;
    Action action = Action::Fail;
    int code = 0; // an engine result code; 0 picks the I/O error that fits the call
    // Every later counted call fails too, as a disk that stays full does.
    bool lasting = false;
};

class FaultyFiles {
  public:
    // Makes the faulty layer the engine's default; the first call installs it, later calls
    // do nothing. Connections opened before keep the layer they had.
    static void install();
    // Arms a fault and starts counting afresh; disarm() returns to passing everything on.
    static void arm(const FileFault& fault);
    static void disarm();
    // The calls of the armed kind on the armed files since the fault was armed.
    static int counted();
    // Whether the armed fault has struck.
    static bool struck();
    // The file offsets of the counted calls, in order.
    static const std::vector<long long>& offsets();
};

} // namespace lexibor::testing
