#include "DialogSession.h"

#include "SessionDialog.h"

#include <QSettings>

namespace lab {

DialogSession::DialogSession(session::DialogRequest request, std::string version)
    : request_(std::move(request)), version_(std::move(version)) {}

bool DialogSession::Ask() {
    // Per user: the registry on Windows, ~/.config/PTalvik/ptalvik.conf on Linux.
    QSettings settings(QSettings::UserScope, QStringLiteral("PTalvik"), QStringLiteral("ptalvik"));
    SessionDialog dialog(request_, settings);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    auto started = dialog.TakeStarted();
    recorded_.emplace(std::move(started->Options), std::move(started->File), version_,
                      std::move(started->Design));
    return true;
}

session::RecordedSession& DialogSession::Recorded() {
    return *recorded_;
}

} // namespace lab
