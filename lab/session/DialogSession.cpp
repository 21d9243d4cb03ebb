/*
 * Takes a session from the dialog's answers to its closing summary. Ask runs the dialog and passes
 * what it started to Begin, which builds one of two sessions, by the procedure chosen. The
 * accessors and the end-of-session methods then go by which of the two optionals is filled.
 */
#include "DialogSession.h"

#include "SessionDialog.h"
#include "SummaryWindow.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QSettings>

namespace lab {

DialogSession::DialogSession(session::DialogRequest request, std::string version,
                             std::string keptFolder)
    : request_(std::move(request)), version_(std::move(version)),
      keptFolder_(std::move(keptFolder)) {}

bool DialogSession::Ask() {
    // Per user: the registry on Windows, ~/.config/PTalvik/ptalvik.conf on Linux.
    QSettings settings(QSettings::UserScope, QStringLiteral("PTalvik"), QStringLiteral("ptalvik"));
    SessionDialog dialog(request_, settings);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog's Start fills this value just before it accepts, so it is there to be moved out.
    Begin(std::move(*dialog.TakeStarted()));
    return true;
}

void DialogSession::Begin(SessionDialog::Started started) {
    // The folder, the kind and the header are read first, because the branches below move the
    // options away.
    folder_ = QFileInfo(QString::fromStdString(started.Options.RecordPath)).absolutePath();
    const bool choices = started.Options.Choice.Kind != session::ProcedureKind::Adjustment;
    session::RefusedRows refused(keptFolder_, started.Options.RecordPath,
                                 choices ? session::ChoiceRecordHeader(started.Options)
                                         : session::RecordHeader(started.Options));
    if (choices)
        choices_.emplace(std::move(started.Options), std::move(started.File), std::move(refused),
                         version_, std::move(started.Design));
    else
        recorded_.emplace(std::move(started.Options), std::move(started.File), std::move(refused),
                          version_, std::move(started.Design));
}

session::RecordedSession* DialogSession::Recorded() {
    // Null when a forced-choice session was begun, or none; Choices mirrors this.
    return recorded_ ? &*recorded_ : nullptr;
}

session::ChoiceSession* DialogSession::Choices() {
    return choices_ ? &*choices_ : nullptr;
}

std::string DialogSession::EndSummary() const {
    return recorded_ ? recorded_->EndSummary() : choices_->EndSummary();
}

bool DialogSession::EveryRowRecorded() const {
    // With neither session there is no row to lose, so the answer is true.
    return recorded_ ? recorded_->EveryRowRecorded() : !choices_ || choices_->EveryRowRecorded();
}

void DialogSession::ShowSummary() {
    SummaryWindow window(QString::fromStdString(EndSummary()), folder_,
                         QCoreApplication::applicationDirPath());
    window.exec();
}

} // namespace lab
