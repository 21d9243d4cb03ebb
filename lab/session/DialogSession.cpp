#include "DialogSession.h"

#include "SessionDialog.h"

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
    auto started = dialog.TakeStarted();
    session::RefusedRows refused(keptFolder_, started->Options.RecordPath,
                                 session::RecordHeader(started->Options));
    recorded_.emplace(std::move(started->Options), std::move(started->File), std::move(refused),
                      version_, std::move(started->Design));
    return true;
}

session::RecordedSession& DialogSession::Recorded() {
    return *recorded_;
}

} // namespace lab
