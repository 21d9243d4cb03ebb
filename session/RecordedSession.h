#pragma once
// A recorded session: each trial the window runs becomes a row of the
// record file at Show, starting where the protocol says, until the number
// of trials asked for is reached. A session of a design shows each trial
// the figure of its condition, in the order the seed makes.
#include "Design.h"
#include "RecordFile.h"
#include "RefusedRows.h"
#include "SessionOptions.h"
#include "StartSequence.h"
#include "TrialEvents.h"
#include "TrialOrder.h"
#include "TrialRecord.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace session {

class RecordedSession : public TrialEvents {
  public:
    // `options` name a file to record in, opened as `file` with the header
    // of RecordHeader(options); the rows it refuses go to `refused`.
    // `design` is empty or the conditions of options.DesignPath.
    RecordedSession(SessionOptions options, RecordFile file, RefusedRows refused,
                    std::string version, std::vector<Condition> design = {});

    const stimulus::FigureDescription& NextFigure() override;
    std::int32_t TrialStarted(const TrialStart& start) override;
    void Pressed(Press press) override;
    // Appends the trial's row; a row that cannot be written is kept
    // elsewhere (RefusedRows), and the error says where.
    TrialEnd TrialShown(std::int32_t finalOffset) override;

    // What the program prints on stdout when it ends.
    std::string EndSummary() const;
    // Whether every trial that ended is a row of the record file.
    bool EveryRowRecorded() const { return recorded_ == static_cast<int>(ended_.size()); }

  private:
    SessionOptions options_;
    RecordFile file_;
    RefusedRows refused_;
    std::string version_;
    std::vector<Condition> design_;
    std::optional<StartSequence> starts_;
    std::optional<TrialOrder> order_;
    TrialRecord current_;
    std::int32_t baseRadius_ = 0;
    std::chrono::steady_clock::time_point startedAt_;
    std::vector<TrialRecord> ended_;
    int recorded_ = 0;
};

// The header line of a record of the session `options` ask for.
std::string RecordHeader(const SessionOptions& options);

} // namespace session
