// A recorded session without a window, driven line by line, so that the
// record file's faults can be tried with the platform's own calls (under
// wine for Windows). The first line of input is the record file's path, in
// UTF-8 as the program's command line hands it to the writer, whatever the
// console's code page; then one command a line:
//   show OFFSET   a trial shown at OFFSET; prints "recorded N" (N rows so
//                 far) or "error: WHY", the row then being on stderr
//   end           prints the end-of-session summary and exits
// A refused file is reported on stderr as ptalvik reports it, status 2. The
// rows the file refuses are kept in the folder given as the one argument
// (none: nowhere), and the status is then 3, as ptalvik's. The argument is
// taken as Windows hands it over, in UTF-16: the narrow one would be in the
// ANSI code page, without the names it cannot spell.
#include "session/RecordedSession.h"
#include "session/windows/WideText.h"

#include <cstdio>
#include <iostream>
#include <string>

int wmain(int argc, wchar_t* argv[]) {
    std::string path;
    if (!std::getline(std::cin, path))
        return 2;
    auto opened = session::RecordFile::Open(path);
    if (const auto* refusal = std::get_if<std::string>(&opened)) {
        std::fprintf(stderr, "ptalvik: %s\n", refusal->c_str());
        return 2;
    }
    session::SessionOptions options;
    options.RecordPath = path;
    options.Participant = "P01";
    session::RecordedSession recorded(
        options, std::move(std::get<session::RecordFile>(opened)),
        session::RefusedRows(argc > 1 ? session::windows::Narrow(argv[1]) : "", path,
                             session::RecordHeader(options)),
        "1.0");
    session::TrialStart start;
    start.ClientWidth = 1024;
    start.ClientHeight = 768;
    start.BaseRadius = 58;
    start.LowestOffset = -57;
    start.Screen = {96, 0.25, 1024, "driver"};
    std::string command;
    while (std::cin >> command && command == "show") {
        std::int32_t offset = 0;
        std::cin >> offset;
        recorded.TrialStarted(start);
        const session::TrialEnd end = recorded.TrialShown(offset);
        if (end.Error.empty())
            std::printf("recorded %d\n", end.TrialsRecorded);
        else
            std::printf("error: %s\n", end.Error.c_str());
        std::fflush(stdout);
        start.CarriedOffset = offset;
    }
    std::fputs(recorded.EndSummary().c_str(), stdout);
    return recorded.EveryRowRecorded() ? 0 : 3;
}
