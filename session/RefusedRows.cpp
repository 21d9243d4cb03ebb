/*
 * Gives a row that the record file refuses a second place to live. AppendOrKeep tries the record
 * first; on failure Refused puts the row in the kept file, prints it on stderr and words the
 * message for the user. The kept file is opened at the first refused row and then stays the same
 * one, so keptPath_ and the two counts are enough for the summary.
 */
#include "RefusedRows.h"

#include "translations/Translate.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace session {

namespace {

namespace fs = std::filesystem;

// Paths are UTF-8 throughout, as the command line hands them over; the
// file system library takes them as such on every system.
fs::path FromUtf8(const std::string& path) {
    // The char8_t string tells the library that the bytes are UTF-8. From a plain std::string it
    // would assume the system's own narrow encoding, which on Windows need not be UTF-8.
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::string ToUtf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Files of other columns may already hold a name (a record of a design and
// one without, both results.csv): the next free one of a few is taken.
constexpr int kNamesTried = 9;

fs::path KeptName(const fs::path& folder, const fs::path& record, int attempt) {
    if (attempt == 1)
        return folder / record.filename();
    // Makes one digit only, so `attempt` must not go above 9. For results.csv, attempt 2 gives
    // results-2.csv.
    const std::u8string number(1, static_cast<char8_t>(u8'0' + attempt));
    return folder / (record.stem().u8string() + u8"-" + number + record.extension().u8string());
}

void PrintLine(const std::string& text) {
    // The text goes in as an argument, not as the format, so a percent sign in a path or a reason
    // is printed as it stands.
    std::fprintf(stderr, "ptalvik: %s\n", text.c_str());
}

} // namespace

RefusedRows::RefusedRows(const std::string& folder, std::string recordPath, std::string header)
    : folder_(folder.empty() ? std::string()
                             : ToUtf8((FromUtf8(folder) / "unrecorded").make_preferred())),
      recordPath_(std::move(recordPath)), header_(std::move(header)) {}

// Looks for a file that RecordFile::Open accepts: a new one, or one already there with the same
// header, whose rows are then added to. A name taken by a file of other columns leads to the next
// name; where no file exists after a failure, another name would hardly help. When all names fail,
// the last reason is returned.
std::string RefusedRows::OpenKeptFile() {
    if (folder_.empty())
        return text::translate("ptalvik", "this system names no data folder for PTalvik");
    std::error_code error;
    fs::create_directories(FromUtf8(folder_), error);
    if (error)
        return text::Fill(text::translate("ptalvik", "cannot make the folder %1: %2"),
                          {folder_, error.message()});
    std::string why;
    for (int attempt = 1; attempt <= kNamesTried; ++attempt) {
        const std::string path =
            ToUtf8(KeptName(FromUtf8(folder_), FromUtf8(recordPath_), attempt));
        auto opened = RecordFile::Open(path, header_);
        if (auto* file = std::get_if<RecordFile>(&opened)) {
            file_.emplace(std::move(*file));
            return {};
        }
        why = std::get<std::string>(opened);
        // Only a name that another file holds is worth another try.
        if (!fs::is_regular_file(FromUtf8(path), error))
            break;
    }
    return why;
}

std::string RefusedRows::Keep(const std::string& row) {
    // A failed opening leaves file_ empty, so the next refused row tries again from the first
    // name.
    if (!file_) {
        if (std::string why = OpenKeptFile(); !why.empty())
            return why;
    }
    if (std::string why = file_->Append(row); !why.empty())
        return text::Fill(text::translate("ptalvik", "cannot write to %1: %2"),
                          {file_->Path(), why});
    // Set only after a successful append, so that the path is never reported for a file that took
    // no row.
    keptPath_ = file_->Path();
    return {};
}

bool RefusedRows::AppendOrKeep(RecordFile& record, int trial, const std::string& row,
                               TrialEnd& end) {
    const std::string why = record.Append(row);
    if (why.empty())
        return true;
    Told told = Refused(trial, why, row);
    end.Error = std::move(told.Error);
    end.ErrorDetails = std::move(told.Details);
    return false;
}

RefusedRows::Told RefusedRows::Refused(int trial, const std::string& why, const std::string& row) {
    // Keeping comes first because the messages depend on its outcome, but the row is printed
    // either way.
    const std::string keptNot = Keep(row);
    const std::string number = std::to_string(trial);
    // The row whole, on a line of its own, whatever becomes of it.
    PrintLine(text::Fill(
        text::translate("ptalvik",
                        "trial %1 could not be recorded in %2: %3. Its row, to add by hand:"),
        {number, recordPath_, why}));
    // Written without the program's prefix, and without adding a line end since the row brings its
    // own, so that it can be copied as it is.
    std::fputs(row.c_str(), stderr);
    Told told;
    if (keptNot.empty()) {
        ++kept_;
        PrintLine(text::Fill(text::translate("ptalvik", "the row is kept in %1"), {keptPath_}));
        told.Error =
            text::Fill(text::translate("ptalvik", "Trial %1 could not be recorded in %2: %3. Its "
                                                  "row has been kept in %4; the session goes on"),
                       {number, recordPath_, why, keptPath_});
    } else {
        ++keptNowhere_;
        PrintLine(
            text::Fill(text::translate("ptalvik", "nor could the row be kept: %1"), {keptNot}));
        told.Error = text::Fill(
            text::translate("ptalvik", "Trial %1 could not be recorded in %2: %3. Its row could "
                                       "not be kept anywhere else either: %4. Copy the row from "
                                       "the details below and add it to the record by hand"),
            {number, recordPath_, why, keptNot});
        told.Details = row;
    }
    std::fflush(stderr);
    return told;
}

// Both lines can appear in one session, for instance when the disk that holds the kept file fills
// up after a few rows.
std::string RefusedRows::SummaryLines() const {
    std::string lines;
    if (kept_ > 0)
        lines += text::Fill(text::translate("ptalvik", "Rows not recorded, kept in %1: %2\n"),
                            {keptPath_, std::to_string(kept_)});
    if (keptNowhere_ > 0)
        lines += text::Fill(text::translate("ptalvik", "Rows not recorded and kept nowhere (each "
                                                       "shown in its error box): %1\n"),
                            {std::to_string(keptNowhere_)});
    return lines;
}

} // namespace session
