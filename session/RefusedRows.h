#pragma once
// The rows a record file refused (a full disk, a file held by another
// program, a folder made read-only): each is printed whole on stderr and kept
// in a file of the program's own data folder, so that no trial is lost
// however the program was started. The kept file is a record file of the
// same header, appended to and synced as the record is, so that its rows can
// be merged into the record later; it is named after the record file.
#include "RecordFile.h"
#include "TrialEvents.h"

#include <optional>
#include <string>

namespace session {

class RefusedRows {
  public:
    // Rows of the record `recordPath`, whose header is `header`, are kept in
    // `folder`/unrecorded/, made when the first row needs it, in a file of
    // the record's name. An empty `folder` keeps them nowhere.
    RefusedRows(const std::string& folder, std::string recordPath, std::string header);

    RefusedRows(RefusedRows&& other) noexcept = default;
    RefusedRows& operator=(RefusedRows&&) = delete;

    // What the user is told of a row that the record refused.
    struct Told {
        std::string Error;   // for the error box: the trial, the record, why, where its row is
        std::string Details; // the row itself where it could be kept nowhere, to be copied
    };
    // `row` of trial `trial` could not be appended to the record, for `why`:
    // it is printed on stderr and kept.
    Told Refused(int trial, const std::string& why, const std::string& row);

    // Appends `row` of trial `trial` to `record`: true when it is there;
    // otherwise it is kept as Refused keeps it, and `end` tells of it.
    bool AppendOrKeep(RecordFile& record, int trial, const std::string& row, TrialEnd& end);

    // The kept file's path; empty until a row has been kept.
    const std::string& KeptPath() const { return keptPath_; }
    int Kept() const { return kept_; }
    int KeptNowhere() const { return keptNowhere_; }

    // The summary's lines on the rows refused (none when there were none),
    // each ending in '\n'.
    std::string SummaryLines() const;

  private:
    // Empty when `row` is in the kept file; otherwise why not.
    std::string Keep(const std::string& row);
    std::string OpenKeptFile();

    std::string folder_;
    std::string recordPath_;
    std::string header_;
    std::optional<RecordFile> file_;
    std::string keptPath_;
    int kept_ = 0;
    int keptNowhere_ = 0;
};

} // namespace session
