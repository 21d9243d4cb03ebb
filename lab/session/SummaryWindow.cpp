#include "SummaryWindow.h"

#include "translations/Language.h"
#include "ui_SummaryWindow.h"

#include <QDir>
#include <QFontDatabase>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace lab {

SummaryWindow::SummaryWindow(const QString& summary, const QString& folder, const QString& programs,
                             QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SummaryWindow>()), folder_(folder) {
    ui_->setupUi(this);
    ui_->summaryText->setPlainText(summary);
    // The figures line up as they do in a terminal.
    ui_->summaryText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FitText(summary);
    // Finds ptalvik-results.exe on Windows as well.
    results_ = QStandardPaths::findExecutable(QStringLiteral("ptalvik-results"), {programs});
    if (results_.isEmpty()) {
        ui_->resultsButton->setEnabled(false);
        ui_->resultsMessage->setText(
            tr("The results window (ptalvik-results) is not in %1, so it cannot be opened from "
               "here. The record is in %2.")
                .arg(QDir::toNativeSeparators(programs), QDir::toNativeSeparators(folder)));
    } else {
        ui_->resultsMessage->setText(
            tr("The record is in %1.").arg(QDir::toNativeSeparators(folder)));
    }
    connect(ui_->resultsButton, &QPushButton::clicked, this, &SummaryWindow::OpenResults);
    ui_->closeButton->setFocus();
}

SummaryWindow::~SummaryWindow() = default;

// Room for every line unwrapped, within the screen: on a small one the lines
// wrap and the text scrolls.
void SummaryWindow::FitText(const QString& summary) {
    const QFontMetrics metrics(ui_->summaryText->font());
    const QStringList lines = summary.split(u'\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margins = 4 * ui_->summaryText->frameWidth() +
                        2 * int(ui_->summaryText->document()->documentMargin()) +
                        4 * metrics.averageCharWidth(); // a file name's fallback glyphs are wider
    const QRect screen = ui_->summaryText->screen()->availableGeometry();
    ui_->summaryText->setMinimumSize(
        std::min(widest + margins, screen.width() * 8 / 10),
        std::min(int(lines.size() + 1) * metrics.lineSpacing() + margins, screen.height() / 2));
}

void SummaryWindow::OpenResults() {
    // An argument list, not a command line: the folder's name is never
    // read by a shell. The results speak the language the session spoke.
    if (!QProcess::startDetached(results_,
                                 {QStringLiteral("--language"), ChosenLanguage(), folder_}))
        ui_->resultsMessage->setText(tr("The results window (%1) could not be started.")
                                         .arg(QDir::toNativeSeparators(results_)));
}

} // namespace lab
