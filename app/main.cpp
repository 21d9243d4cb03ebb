// PTalvik: the size-contrast illusion of circles. Match the left central
// circle to the right one with N and M, then ask for both true sizes. With
// --record, every trial is kept as a row of a CSV file.
#include "app/common/DataFolder.h"
#include "forms/Application.h"
#include "forms/Exceptions.h"
#include "lab/session/DialogSession.h"
#include "platform/Platform.h"
#include "session/ChoiceSession.h"
#include "session/Manuals.h"
#include "session/RecordedSession.h"
#include "startup/FontPreload.h"
#include "translations/Language.h"
#include "translations/Translate.h"
#include "window/MissingGlyphs.h"
#include "window/UTalvik.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// A session ended with a row that its record file refused (kept elsewhere,
// see RefusedRows).
constexpr int kRowNotRecorded = 3;

int Refuse(const std::string& message) {
    std::fprintf(stderr, "ptalvik: %s\n", message.c_str());
    std::fflush(stderr);
    platform::ShowWhereUnseen(message);
    return 2;
}

// `ask`, when given, runs once the toolkit is up, before the window: false
// ends the program there. `after` runs once the window has closed, the
// toolkit still up.
int RunWindow(char* programName, const std::function<bool()>& ask = {},
              const std::function<void()>& after = {}) {
    FontPreload fonts;
    // The toolkit gets none of the command line: its own options (-session,
    // -style, ...) would take ours for its.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programName, nullptr};
    TApplication application(toolkitArgc, toolkitArgv);
    try {
        Application->Initialize();
        // The dialogs' forms and Qt's own boxes speak the language chosen too.
        TranslateQtTexts();
        fonts.ListFamilies(); // the window's texts are measured from here on
        if (ask && !ask()) {
            fonts.Wait();
            return 0;
        }
        Application->CreateForm(Form1);
        fonts.Wait();
        WarnOfTextsNotShown(Form1->Canvas->Font.Name);
        Application->Run();
        if (after)
            after();
    } catch (const std::exception& error) {
        fonts.Wait(); // while the toolkit the listing uses is still up
        // A faulty window definition: nothing to run.
        std::fprintf(stderr, "%s\n", error.what());
        ShowException(error);
        return 1;
    }
    return 0;
}

// The arguments after the program's name, --language taken out and obeyed;
// or a message about it.
std::variant<std::vector<std::string>, std::string> ArgumentsInLanguage(int argc, char* argv[]) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const QString error = SetUpLanguage(arguments); !error.isEmpty())
        return error.toStdString();
    return arguments;
}

// A forced-choice session: its own kind of record, its own trials.
int RunChoiceSession(const session::SessionOptions& options, std::vector<session::Condition> design,
                     char* programName) {
    auto opened =
        session::RecordFile::Open(options.RecordPath, session::ChoiceRecordHeader(options));
    if (const auto* error = std::get_if<std::string>(&opened))
        return Refuse(*error);
    session::ChoiceSession choices(options, std::move(std::get<session::RecordFile>(opened)),
                                   session::RefusedRows(DataFolder("ptalvik"), options.RecordPath,
                                                        session::ChoiceRecordHeader(options)),
                                   PTALVIK_VERSION, std::move(design));
    ChoiceSessionEvents = &choices;
    const int status = RunWindow(programName);
    ChoiceSessionEvents = nullptr;
    std::fputs(choices.EndSummary().c_str(), stdout);
    return status == 0 && !choices.EveryRowRecorded() ? kRowNotRecorded : status;
}

} // namespace

int main(int argc, char* argv[]) {
    platform::UseConsole();
    const auto arguments = ArgumentsInLanguage(argc, argv);
    if (const auto* error = std::get_if<std::string>(&arguments))
        return Refuse(*error + text::translate("ptalvik", " (see --help)"));
    const session::Command command =
        session::ParseArguments(std::get<std::vector<std::string>>(arguments));
    if (const auto* error = std::get_if<session::UsageError>(&command))
        return Refuse(error->Message + text::translate("ptalvik", " (see --help)"));
    if (std::holds_alternative<session::HelpRequest>(command)) {
        std::fputs(session::ManualsOfThisSystem(session::Usage()).c_str(), stdout);
        return 0;
    }
    if (std::holds_alternative<session::VersionRequest>(command)) {
        std::fputs("ptalvik " PTALVIK_VERSION "\n", stdout);
        return 0;
    }
    if (const auto* request = std::get_if<session::DialogRequest>(&command)) {
        lab::DialogSession dialog(*request, PTALVIK_VERSION, DataFolder("ptalvik"));
        const auto ask = [&] {
            if (!dialog.Ask())
                return false;
            SessionEvents = dialog.Recorded();
            ChoiceSessionEvents = dialog.Choices();
            return true;
        };
        const int status = RunWindow(argv[0], ask, [&] {
            std::fputs(dialog.EndSummary().c_str(), stdout);
            std::fflush(stdout);
            dialog.ShowSummary();
        });
        SessionEvents = nullptr;
        ChoiceSessionEvents = nullptr;
        return status == 0 && !dialog.EveryRowRecorded() ? kRowNotRecorded : status;
    }
    const auto& options = std::get<session::SessionOptions>(command);
    if (options.RecordPath.empty())
        return RunWindow(argv[0]);

    // A design is read whole and checked before the record is touched.
    std::vector<session::Condition> design;
    if (!options.DesignPath.empty()) {
        auto loaded = session::LoadDesign(options.DesignPath);
        if (const auto* error = std::get_if<std::string>(&loaded))
            return Refuse(*error);
        design = std::move(std::get<std::vector<session::Condition>>(loaded));
        if (const auto error = session::CheckDesignProcedures(options.Choice, design))
            return Refuse(*error + text::translate("ptalvik", " (see --help)"));
    }
    if (options.Choice.Kind != session::ProcedureKind::Adjustment)
        return RunChoiceSession(options, std::move(design), argv[0]);
    auto opened = session::RecordFile::Open(options.RecordPath, session::RecordHeader(options));
    if (const auto* error = std::get_if<std::string>(&opened))
        return Refuse(*error);
    session::RecordedSession recorded(options, std::move(std::get<session::RecordFile>(opened)),
                                      session::RefusedRows(DataFolder("ptalvik"),
                                                           options.RecordPath,
                                                           session::RecordHeader(options)),
                                      PTALVIK_VERSION, std::move(design));
    SessionEvents = &recorded;
    const int status = RunWindow(argv[0]);
    SessionEvents = nullptr;
    std::fputs(recorded.EndSummary().c_str(), stdout);
    return status == 0 && !recorded.EveryRowRecorded() ? kRowNotRecorded : status;
}
