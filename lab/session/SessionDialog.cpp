#include "SessionDialog.h"

#include "RecordName.h"
#include "lab/help/HelpEntries.h"
#include "session/ChoiceSession.h"
#include "session/OptionChecks.h"
#include "session/RecordedSession.h"
#include "ui_SessionDialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace lab {

namespace {

std::string Typed(const QLineEdit* edit) {
    return edit->text().trimmed().toStdString();
}

// A field's message, under it; none takes no room. The label's accessible
// name says whose message it is: a screen reader reads the text itself as
// its description.
void Show(QLabel* message, const QString& text) {
    message->setText(text);
    message->setAccessibleDescription(text);
    message->setVisible(!text.isEmpty());
}

// The record file's line, for a screen reader too (as Show).
void ShowRecord(QLabel* line, const QString& text) {
    line->setText(text);
    line->setAccessibleDescription(text);
}

// Shows why `checked` is refused under its field (the field names it: no
// option's name); true when it holds.
template <class T> bool Said(QLabel* message, const session::Checked<T>& checked) {
    QString reason = QString::fromStdString(checked.Error);
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    Show(message, reason);
    return checked.Value.has_value();
}

// The procedures in the order of the Procedure field's items, as the
// command line names them.
const char* const kProcedures[] = {"adjustment", "constant", "staircase", "psi"};

bool Clear(QLabel* message) {
    Show(message, QString());
    return true;
}

bool IsFolder(const QString& record) {
    return QFileInfo(record).isDir() ||
           !record.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

// A field with its label, shown only where the procedure takes it: the
// dialog then stays short enough for a small screen. (Its message, empty
// while the field is not checked, takes no room.)
void ShowField(QWidget* field, bool shown) {
    field->setVisible(shown);
    const QString label =
        field->objectName().replace(QStringLiteral("Edit"), QStringLiteral("Label"));
    field->window()->findChild<QWidget*>(label)->setVisible(shown);
}

} // namespace

SessionDialog::SessionDialog(const session::DialogRequest& request, QSettings& settings,
                             Clock clock, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SessionDialog>()), settings_(settings),
      clock_(std::move(clock)), design_(std::vector<session::Condition>{}) {
    ui_->setupUi(this);
    AddHelpButtons(*ui_->buttons, this);
    for (QLabel* message : findChildren<QLabel*>(QRegularExpression(QStringLiteral("Message$"))))
        message->setStyleSheet(QStringLiteral("color: #a00000"));
    settings_.beginGroup(QStringLiteral("SessionDialog"));
    ui_->folderEdit->setText(
        settings_
            .value(QStringLiteral("folder"),
                   QDir::toNativeSeparators(
                       QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                           .filePath(QStringLiteral("PTalvik"))))
            .toString());
    for (const auto& [key, edit] : Edits()) {
        if (edit != ui_->participantEdit && edit != ui_->folderEdit)
            edit->setText(settings_.value(QLatin1String(key)).toString());
    }
    const int procedure =
        int(std::find(std::begin(kProcedures), std::end(kProcedures),
                      settings_.value(QStringLiteral("procedure")).toString().toStdString()) -
            std::begin(kProcedures));
    ui_->procedureCombo->setCurrentIndex(procedure < 4 ? procedure : 0);
    ui_->randomCheck->setChecked(settings_.value(QStringLiteral("random")).toBool());
    settings_.endGroup();
    Fill(request);

    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &SessionDialog::Check);
    connect(ui_->randomCheck, &QCheckBox::toggled, this, &SessionDialog::Check);
    connect(ui_->procedureCombo, &QComboBox::currentIndexChanged, this, &SessionDialog::Check);
    connect(ui_->startButton, &QPushButton::clicked, this, &SessionDialog::Start);
    connect(ui_->folderBrowse, &QPushButton::clicked, this, &SessionDialog::BrowseFolder);
    connect(ui_->designBrowse, &QPushButton::clicked, this, &SessionDialog::BrowseDesign);
    Check();
    for (QWidget* first : std::initializer_list<QWidget*>{ui_->participantEdit, ui_->sessionEdit}) {
        if (!fixed_.count(first)) {
            first->setFocus();
            break;
        }
    }
}

SessionDialog::~SessionDialog() = default;

// Each option given beside --session-dialog, in its field, fixed there.
void SessionDialog::Fill(const session::DialogRequest& request) {
    const auto edits = Edits();
    // Options the dialog has no field for go to the session as given.
    for (const auto& [option, value] : request.Fixed) {
        const bool field = option == "start" || option == "procedure" ||
                           std::any_of(edits.begin(), edits.end(),
                                       [&](const auto& edit) { return option == edit.first; });
        if (!field)
            passed_.insert(passed_.end(), {"--" + option, value});
    }
    for (const auto& [option, edit] : edits) {
        const auto given = request.Fixed.find(option);
        if (given == request.Fixed.end())
            continue;
        edit->setText(QString::fromStdString(given->second));
        edit->setReadOnly(true);
        fixed_[edit] = true;
    }
    if (const auto given = request.Fixed.find("procedure"); given != request.Fixed.end()) {
        // The command line has read it: one of the four.
        const auto* found =
            std::find(std::begin(kProcedures), std::end(kProcedures), given->second);
        ui_->procedureCombo->setCurrentIndex(int(found - std::begin(kProcedures)));
        ui_->procedureCombo->setEnabled(false);
        fixed_[ui_->procedureCombo] = true;
    }
    if (fixed_.count(ui_->folderEdit)) {
        ui_->folderBrowse->setEnabled(false);
        const QString record = ui_->folderEdit->text();
        if (!IsFolder(record)) {
            fixedFile_ = record;
            ui_->folderEdit->setText(QFileInfo(record).absolutePath());
        }
    }
    if (fixed_.count(ui_->designEdit))
        ui_->designBrowse->setEnabled(false);
    if (request.Fixed.count("start")) {
        ui_->randomCheck->setChecked(true);
        fixed_[ui_->randomCheck] = true;
    }
}

bool SessionDialog::CheckDesign() {
    const QString path = ui_->designEdit->text().trimmed();
    if (path.isEmpty()) {
        design_ = std::vector<session::Condition>{};
        return Clear(ui_->designMessage);
    }
    if (path != loadedDesign_) {
        design_ = session::LoadDesign(path.toStdString());
        loadedDesign_ = path;
    }
    const auto* error = std::get_if<std::string>(&design_);
    Show(ui_->designMessage, error ? QString::fromStdString(*error) : QString());
    return !error;
}

// Every field, as the command line would check it; Start only when all hold.
bool SessionDialog::Check() {
    const bool designed = !ui_->designEdit->text().trimmed().isEmpty();
    const session::ProcedureKind kind = Procedure();
    EnableFields(kind, designed);
    const bool seeded = ui_->seedEdit->isEnabled();

    // Nothing typed yet is not a mistake: Start waits for it.
    const std::string participant = Typed(ui_->participantEdit);
    bool ok = participant.empty() ? !Clear(ui_->participantMessage)
                                  : Said(ui_->participantMessage, session::ReadLabel(participant));
    const std::string sessionLabel = Typed(ui_->sessionEdit);
    ok &= sessionLabel.empty() ? Clear(ui_->sessionMessage)
                               : Said(ui_->sessionMessage, session::ReadLabel(sessionLabel));
    int trials = 0;
    const std::string trialsText = Typed(ui_->trialsEdit);
    if (!ui_->trialsEdit->isEnabled() || trialsText.empty()) {
        // psi runs as many trials as it is given: none is no session.
        ok &= Clear(ui_->trialsMessage) &&
              !(ui_->trialsEdit->isEnabled() && kind == session::ProcedureKind::Psi);
    } else if (kind != session::ProcedureKind::Adjustment) {
        const auto [lowest, highest] = session::CountLimits("trials");
        ok &= Said(ui_->trialsMessage, session::ReadWholeNumber(trialsText, lowest, highest));
    } else {
        const auto read = session::ReadCount(trialsText);
        ok &= Said(ui_->trialsMessage, read);
        trials = read.Value.value_or(0);
    }
    const std::string practice = Typed(ui_->practiceEdit);
    ok &= !ui_->practiceEdit->isEnabled() || practice.empty()
              ? Clear(ui_->practiceMessage)
              : Said(ui_->practiceMessage, session::ReadPractice(practice, trials, designed));
    const std::string seed = Typed(ui_->seedEdit);
    ok &= !seeded || seed.empty() ? Clear(ui_->seedMessage)
                                  : Said(ui_->seedMessage, session::ReadSeed(seed));
    ok &= CheckDesign();
    const std::string repeat = Typed(ui_->repeatEdit);
    ok &= !ui_->repeatEdit->isEnabled() || repeat.empty()
              ? Clear(ui_->repeatMessage)
              : Said(ui_->repeatMessage, session::ReadRepeat(repeat));
    ok &= CheckChoices(kind, designed);
    const std::string distance = Typed(ui_->distanceEdit);
    ok &= distance.empty() ? Clear(ui_->distanceMessage)
                           : Said(ui_->distanceMessage, session::ReadViewingDistance(distance));
    const std::string screenWidth = Typed(ui_->widthEdit);
    ok &= screenWidth.empty() ? Clear(ui_->widthMessage)
                              : Said(ui_->widthMessage, session::ReadScreenWidth(screenWidth));
    const bool folder = !ui_->folderEdit->text().trimmed().isEmpty();
    Show(ui_->folderMessage, folder ? QString() : tr("Choose the folder the records go in."));
    ok &= folder;

    if (ok) {
        const QString path = RecordPath();
        ShowRecord(ui_->fileName, QFileInfo::exists(path)
                                      ? tr("%1 (there already: the new rows are added to it)")
                                            .arg(QDir::toNativeSeparators(path))
                                      : tr("%1 (new)").arg(QDir::toNativeSeparators(path)));
    } else {
        ShowRecord(ui_->fileName, QString());
    }
    ui_->startButton->setEnabled(ok);
    // A window's height does not follow its wrapped lines by itself.
    // Nor does it shrink by itself when a procedure's fields go.
    ui_->choiceFields->activate(); // the fields just shown or hidden counted
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    if (isVisible() && (needed > height() || kind != shownKind_))
        resize(width(), needed);
    shownKind_ = kind;
    return ok;
}

session::ProcedureKind SessionDialog::Procedure() const {
    return static_cast<session::ProcedureKind>(ui_->procedureCombo->currentIndex());
}

// Only the fields the procedure takes are shown, and only those that go
// with the rest of the answers open: the others are neither checked nor
// given.
void SessionDialog::EnableFields(session::ProcedureKind kind, bool designed) {
    using session::ProcedureKind;
    const bool choices = kind != ProcedureKind::Adjustment;
    // A design's conditions may name any procedure: all their options go.
    const bool staircase = kind == ProcedureKind::Staircase || (choices && designed);
    // psi's trials, also for a design's psi conditions; a design sets an
    // adjustment's.
    const bool counted =
        kind == ProcedureKind::Adjustment || kind == ProcedureKind::Psi || (choices && designed);
    ShowField(ui_->trialsEdit, counted);
    ui_->trialsEdit->setEnabled(counted && !(designed && !choices));
    ShowField(ui_->practiceEdit, !choices);
    ui_->practiceEdit->setEnabled(!choices);
    ui_->randomCheck->setVisible(!choices);
    ui_->randomCheck->setEnabled(!designed && !choices && !fixed_.count(ui_->randomCheck));
    ui_->seedEdit->setEnabled(designed || choices || ui_->randomCheck->isChecked());
    ShowField(ui_->repeatEdit,
              kind == ProcedureKind::Adjustment || kind == ProcedureKind::Constant || designed);
    ui_->repeatEdit->setEnabled(designed || kind == ProcedureKind::Constant);
    ui_->choiceGroup->setVisible(choices);
    ui_->levelsEdit->setEnabled(choices);
    for (QLineEdit* edit : {ui_->stepsEdit, ui_->reversalsEdit, ui_->maxTrialsEdit}) {
        ShowField(edit, staircase);
        edit->setEnabled(staircase);
    }
    for (QLineEdit* edit : {ui_->blankEdit, ui_->breakEdit, ui_->exposureEdit})
        edit->setEnabled(choices);
    // The placeholders say what an empty field means for this procedure
    // (the .ui's for an adjustment).
    ui_->trialsEdit->setPlaceholderText(
        kind == ProcedureKind::Psi
            ? tr("needed: psi's number of trials")
            : QCoreApplication::translate("SessionDialog", "as many as the participant runs"));
    ui_->repeatEdit->setPlaceholderText(
        kind == ProcedureKind::Constant && !designed
            ? tr("1: each level once")
            : QCoreApplication::translate("SessionDialog", "1: each condition once"));
}

// The forced-choice fields, as ReadChoiceOptions reads them. Levels, and a
// staircase's steps, are needed: Start waits for them.
bool SessionDialog::CheckChoices(session::ProcedureKind kind, bool designed) {
    if (kind == session::ProcedureKind::Adjustment)
        return true;
    const std::string levels = Typed(ui_->levelsEdit);
    bool ok = levels.empty()
                  ? !Clear(ui_->levelsMessage)
                  : Said(ui_->levelsMessage, session::ReadLevels(levels, kind, designed));
    const std::string steps = Typed(ui_->stepsEdit);
    const bool needsSteps = kind == session::ProcedureKind::Staircase && !designed;
    ok &= !ui_->stepsEdit->isEnabled() || steps.empty()
              ? Clear(ui_->stepsMessage) && !needsSteps
              : Said(ui_->stepsMessage, session::ReadSteps(steps));
    const std::pair<const char*, QLineEdit*> counts[] = {{"reversals", ui_->reversalsEdit},
                                                         {"max-trials", ui_->maxTrialsEdit},
                                                         {"blank-ms", ui_->blankEdit},
                                                         {"break-every", ui_->breakEdit},
                                                         {"exposure-ms", ui_->exposureEdit}};
    for (const auto& [option, edit] : counts) {
        QLabel* message = findChild<QLabel*>(
            edit->objectName().replace(QStringLiteral("Edit"), QStringLiteral("Message")));
        const std::string typed = Typed(edit);
        const auto [lowest, highest] = session::CountLimits(option);
        ok &= !edit->isEnabled() || typed.empty()
                  ? Clear(message)
                  : Said(message, session::ReadWholeNumber(typed, lowest, highest));
    }
    return ok;
}

std::vector<std::pair<const char*, QLineEdit*>> SessionDialog::Edits() const {
    return {{"participant", ui_->participantEdit}, {"session", ui_->sessionEdit},
            {"record", ui_->folderEdit},           {"trials", ui_->trialsEdit},
            {"practice", ui_->practiceEdit},       {"seed", ui_->seedEdit},
            {"design", ui_->designEdit},           {"repeat", ui_->repeatEdit},
            {"levels", ui_->levelsEdit},           {"steps", ui_->stepsEdit},
            {"reversals", ui_->reversalsEdit},     {"max-trials", ui_->maxTrialsEdit},
            {"blank-ms", ui_->blankEdit},          {"break-every", ui_->breakEdit},
            {"exposure-ms", ui_->exposureEdit},    {"viewing-distance-cm", ui_->distanceEdit},
            {"screen-width-mm", ui_->widthEdit}};
}

QString SessionDialog::RecordPath() const {
    if (!fixedFile_.isEmpty())
        return fixedFile_;
    // In the system's own form: the summary and the messages name it so.
    return QDir::toNativeSeparators(RecordFileFor(ui_->folderEdit->text().trimmed(),
                                                  ui_->participantEdit->text().trimmed(),
                                                  ui_->sessionEdit->text().trimmed(), clock_()));
}

// The fields as the command line would give them.
std::vector<std::string> SessionDialog::Arguments() const {
    std::vector<std::string> arguments = {"--record", RecordPath().toStdString(), "--participant",
                                          Typed(ui_->participantEdit)};
    if (Procedure() != session::ProcedureKind::Adjustment)
        arguments.insert(arguments.end(),
                         {"--procedure", kProcedures[ui_->procedureCombo->currentIndex()]});
    if (ui_->randomCheck->isEnabled() && ui_->randomCheck->isChecked())
        arguments.insert(arguments.end(), {"--start", "random"});
    for (const auto& [option, edit] : Edits()) {
        if (edit != ui_->participantEdit && edit != ui_->folderEdit && edit->isEnabled() &&
            !Typed(edit).empty())
            arguments.insert(arguments.end(), {std::string("--") + option, Typed(edit)});
    }
    arguments.insert(arguments.end(), passed_.begin(), passed_.end());
    return arguments;
}

void SessionDialog::Start() {
    if (!Check())
        return;
    const session::Command command = session::ParseArguments(Arguments());
    if (const auto* error = std::get_if<session::UsageError>(&command)) {
        ShowRecord(ui_->fileName, QString::fromStdString(error->Message));
        return;
    }
    const auto& options = std::get<session::SessionOptions>(command);
    // The procedures a design's conditions name need their options (as
    // ptalvik --record checks before it opens the record).
    const auto& design = std::get<std::vector<session::Condition>>(design_);
    if (const auto problem = session::FindDesignProblem(options.Choice, design)) {
        Show(ui_->designMessage, DesignProblemText(*problem));
        return;
    }
    const QString folder = QFileInfo(QString::fromStdString(options.RecordPath)).absolutePath();
    if (!QDir().mkpath(folder)) {
        Show(ui_->folderMessage, tr("The folder %1 cannot be made here: choose another.")
                                     .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // A forced-choice procedure (given beside --session-dialog) keeps a
    // record of its own kind.
    const bool choices = options.Choice.Kind != session::ProcedureKind::Adjustment;
    auto opened =
        session::RecordFile::Open(options.RecordPath, choices ? session::ChoiceRecordHeader(options)
                                                              : session::RecordHeader(options));
    if (const auto* error = std::get_if<std::string>(&opened)) {
        Show(ui_->folderMessage, QString::fromStdString(*error));
        return;
    }
    Remember();
    started_.emplace(Started{options, std::move(std::get<session::RecordFile>(opened)),
                             std::get<std::vector<session::Condition>>(design_)});
    accept();
}

// Every field but the participant, for the next Start; the session label
// counted up. Fixed fields were not the user's answers: left as they were.
void SessionDialog::Remember() {
    settings_.beginGroup(QStringLiteral("SessionDialog"));
    const auto keep = [&](const char* key, QWidget* field, const QVariant& value) {
        if (!fixed_.count(field))
            settings_.setValue(QLatin1String(key), value);
    };
    keep("session", ui_->sessionEdit, NextSessionLabel(ui_->sessionEdit->text().trimmed()));
    keep("folder", ui_->folderEdit, ui_->folderEdit->text().trimmed());
    for (const auto& [key, edit] : Edits()) {
        if (edit != ui_->participantEdit && edit != ui_->sessionEdit && edit != ui_->folderEdit)
            keep(key, edit, edit->text().trimmed());
    }
    keep("procedure", ui_->procedureCombo,
         QLatin1String(kProcedures[ui_->procedureCombo->currentIndex()]));
    keep("random", ui_->randomCheck, ui_->randomCheck->isChecked());
    settings_.endGroup();
    settings_.sync();
}

void SessionDialog::BrowseFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("The results folder"), ui_->folderEdit->text());
    if (!folder.isEmpty())
        ui_->folderEdit->setText(QDir::toNativeSeparators(folder));
}

void SessionDialog::BrowseDesign() {
    const QString file = QFileDialog::getOpenFileName(
        this, tr("A design file"), QFileInfo(ui_->designEdit->text()).absolutePath(),
        tr("Design files (*.csv);;All files (*)"));
    if (!file.isEmpty())
        ui_->designEdit->setText(QDir::toNativeSeparators(file));
}

// What a design's condition lacks, in the dialog's words: its fields, not
// the command line's options.
QString SessionDialog::DesignProblemText(const session::DesignProblem& problem) {
    const QString condition = QString::fromStdString(problem.Condition);
    switch (problem.What) {
    case session::DesignProblem::NamesAProcedure:
        return tr("The design gives condition %1 the procedure %2: choose a "
                  "forced choice under Measured by.")
            .arg(condition, QString::fromStdString(problem.Procedure));
    case session::DesignProblem::NeedsSteps:
        return tr("Condition %1 is a staircase: give its step sizes.").arg(condition);
    case session::DesignProblem::NeedsTrials:
        return tr("Condition %1 is psi: give its number of trials.").arg(condition);
    case session::DesignProblem::NeedsTwoLevels:
        break;
    }
    return tr("Condition %1 needs at least two levels: its lowest and highest.").arg(condition);
}

std::optional<SessionDialog::Started> SessionDialog::TakeStarted() {
    std::optional<Started> taken;
    if (started_)
        taken.emplace(std::move(*started_));
    started_.reset();
    return taken;
}

} // namespace lab
