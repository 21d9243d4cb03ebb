#pragma once
// A recorded forced-choice session: the procedure names each trial's test
// offset, and each answer becomes a row of the record at once, until the
// procedure is done. A procedure is made at its first trial, when the
// screen's reference radius turns its levels into pixels. With a design,
// each condition has a procedure of its own (the design's `procedure`
// cell, or the session's), and each trial's condition is drawn from the
// seed among those not yet done. Practice trials, where asked for, come
// first, outside the procedure.
#include "ChoiceEvents.h"
#include "ChoiceRecord.h"
#include "Design.h"
#include "Procedure.h"
#include "RecordFile.h"
#include "RefusedRows.h"
#include "SessionOptions.h"

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace session {

class ChoiceSession : public ChoiceEvents {
  public:
    // `file` is options.RecordPath opened with ChoiceRecordHeader(options);
    // the rows it refuses go to `refused`. `design` is empty or the
    // conditions of options.DesignPath.
    ChoiceSession(SessionOptions options, RecordFile file, RefusedRows refused, std::string version,
                  std::vector<Condition> design = {});

    ChoiceTiming Timing() const override;
    const stimulus::FigureDescription& NextFigure() override;
    ChoiceStart ChoiceStarted(const TrialStart& start) override;
    // Appends the answer's row; a row that cannot be written is kept
    // elsewhere (RefusedRows), and the error says where.
    TrialEnd Answered(stimulus::Side larger, std::optional<std::int64_t> shownMs) override;

    // What the program prints on stdout when it ends.
    std::string EndSummary() const;
    // Whether every answer is a row of the record file.
    bool EveryRowRecorded() const { return recorded_ == answered_; }

  private:
    struct Arm {
        const Condition* Design = nullptr; // none in a session without a design
        ProcedureKind Kind = ProcedureKind::Constant;
        std::uint32_t Seed = 0;
        std::unique_ptr<session::Procedure> Made; // at its first trial
        std::int32_t BaseRadius = 0;
        bool Done() const { return Made && Made->Finished(); }
    };

    bool Finished() const;
    std::int32_t PracticeOffset(const Arm& arm) const;

    SessionOptions options_;
    RecordFile file_;
    RefusedRows refused_;
    std::string version_;
    std::vector<Condition> design_;
    std::uint32_t seed_ = 0;
    std::mt19937 engine_;
    std::vector<Arm> arms_;
    std::size_t arm_ = 0; // the coming or current trial's
    ChoiceRecord current_;
    std::chrono::steady_clock::time_point startedAt_;
    int answered_ = 0;
    int judgedAdjustable_ = 0;
    int recorded_ = 0;
};

// The header line of the record of a forced-choice session `options` ask for.
std::string ChoiceRecordHeader(const SessionOptions& options);

} // namespace session
