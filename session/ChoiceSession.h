#pragma once
// A recorded forced-choice session: the procedure names each trial's test
// offset, and each answer becomes a row of the record at once, until the
// procedure is done. The procedure is made at the first trial, when the
// screen's reference radius turns its levels into pixels.
#include "ChoiceEvents.h"
#include "ChoiceRecord.h"
#include "Procedure.h"
#include "RecordFile.h"
#include "SessionOptions.h"

#include <chrono>
#include <memory>
#include <string>

namespace session {

class ChoiceSession : public ChoiceEvents {
  public:
    // `file` is options.RecordPath opened with ChoiceRecordHeader(options).
    ChoiceSession(SessionOptions options, RecordFile file, std::string version);

    ChoiceTiming Timing() const override;
    ChoiceStart ChoiceStarted(const TrialStart& start) override;
    // Appends the answer's row; a row that cannot be written goes whole to
    // stderr, and the error says so.
    TrialEnd Answered(stimulus::Side larger, std::optional<std::int64_t> shownMs) override;

    // What the program prints on stdout when it ends.
    std::string EndSummary() const;

  private:
    SessionOptions options_;
    RecordFile file_;
    std::string version_;
    std::uint32_t seed_ = 0;
    std::unique_ptr<Procedure> procedure_;
    std::int32_t baseRadius_ = 0;
    ChoiceRecord current_;
    std::chrono::steady_clock::time_point startedAt_;
    int answered_ = 0;
    int judgedAdjustable_ = 0;
    int recorded_ = 0;
};

// The header line of the record of a forced-choice session `options` ask for.
std::string ChoiceRecordHeader(const SessionOptions& options);

} // namespace session
