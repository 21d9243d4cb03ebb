#pragma once
// ptalvik --session-dialog: who takes part, which session, where the record
// goes and how the trials run, each field checked as the command line checks
// it while it is typed. Start opens the record file the answers name and
// leaves the session to run as `ptalvik --record ...` runs it.
#include "session/Design.h"
#include "session/RecordFile.h"
#include "session/SessionOptions.h"

#include <QDateTime>
#include <QDialog>
#include <QSettings>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QLabel;

namespace Ui {
class SessionDialog;
}

namespace lab {

class SessionDialog : public QDialog {
    Q_OBJECT

  public:
    using Clock = std::function<QDateTime()>;

    // The options of `request` fill their fields and fix them; the others
    // start as `settings` remember them from the last Start.
    SessionDialog(const session::DialogRequest& request, QSettings& settings,
                  Clock clock = &QDateTime::currentDateTime, QWidget* parent = nullptr);
    ~SessionDialog() override;

    // What Start opened: the options the command line would have given, the
    // record file, the design's conditions.
    struct Started {
        session::SessionOptions Options;
        session::RecordFile File;
        std::vector<session::Condition> Design;
    };
    // Once, after Start.
    std::optional<Started> TakeStarted();

  private slots:
    bool Check();
    void Start();
    void BrowseFolder();
    void BrowseDesign();

  private:
    void Fill(const session::DialogRequest& request);
    void Remember();
    QString RecordPath() const;
    std::vector<std::string> Arguments() const;
    bool CheckDesign();
    session::ProcedureKind Procedure() const;
    void EnableFields(session::ProcedureKind kind, bool designed);
    bool CheckChoices(session::ProcedureKind kind, bool designed);
    static QString DesignProblemText(const session::DesignProblem& problem);
    // The fields remembered and filled from options, by option name.
    std::vector<std::pair<const char*, QLineEdit*>> Edits() const;

    std::unique_ptr<Ui::SessionDialog> ui_;
    QSettings& settings_;
    Clock clock_;
    std::map<QObject*, bool> fixed_;
    QString fixedFile_; // --record FILE.csv: that file, whatever the answers
    std::vector<std::string> passed_;
    QString loadedDesign_;
    std::variant<std::vector<session::Condition>, std::string> design_;
    std::optional<Started> started_;
    session::ProcedureKind shownKind_ = session::ProcedureKind::Adjustment;
};

} // namespace lab
