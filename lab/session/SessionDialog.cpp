#include "SessionDialog.h"

#include "RecordName.h"
#include "lab/help/HelpEntries.h"
#include "session/ChoiceSession.h"
#include "session/OptionChecks.h"
#include "session/RecordedSession.h"
#include "ui_SessionDialog.h"

#include <algorithm>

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

// Shows `checked`'s error under its field; true when there is none.
template <class T> bool Said(QLabel* message, const session::Checked<T>& checked) {
    Show(message, QString::fromStdString(checked.Error));
    return checked.Value.has_value();
}

bool Clear(QLabel* message) {
    Show(message, QString());
    return true;
}

bool IsFolder(const QString& record) {
    return QFileInfo(record).isDir() ||
           !record.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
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
    const std::pair<QLineEdit*, const char*> remembered[] = {
        {ui_->sessionEdit, "session"},
        {ui_->trialsEdit, "trials"},
        {ui_->practiceEdit, "practice"},
        {ui_->seedEdit, "seed"},
        {ui_->designEdit, "design"},
        {ui_->repeatEdit, "repeat"},
        {ui_->distanceEdit, "viewing-distance-cm"},
        {ui_->widthEdit, "screen-width-mm"}};
    for (const auto& [edit, key] : remembered)
        edit->setText(settings_.value(QLatin1String(key)).toString());
    ui_->randomCheck->setChecked(settings_.value(QStringLiteral("random")).toBool());
    settings_.endGroup();
    Fill(request);

    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &SessionDialog::Check);
    connect(ui_->randomCheck, &QCheckBox::toggled, this, &SessionDialog::Check);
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
    const std::pair<const char*, QLineEdit*> edits[] = {{"participant", ui_->participantEdit},
                                                        {"session", ui_->sessionEdit},
                                                        {"record", ui_->folderEdit},
                                                        {"trials", ui_->trialsEdit},
                                                        {"practice", ui_->practiceEdit},
                                                        {"seed", ui_->seedEdit},
                                                        {"design", ui_->designEdit},
                                                        {"repeat", ui_->repeatEdit},
                                                        {"viewing-distance-cm", ui_->distanceEdit},
                                                        {"screen-width-mm", ui_->widthEdit}};
    // Options the dialog has no field for (a procedure's) go to the session
    // as given.
    for (const auto& [option, value] : request.Fixed) {
        const bool field = option == "start" ||
                           std::any_of(std::begin(edits), std::end(edits),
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
    ui_->trialsEdit->setEnabled(!designed);
    ui_->randomCheck->setEnabled(!designed && !fixed_.count(ui_->randomCheck));
    const bool seeded = designed || ui_->randomCheck->isChecked();
    ui_->seedEdit->setEnabled(seeded);
    ui_->repeatEdit->setEnabled(designed);

    // Nothing typed yet is not a mistake: Start waits for it.
    const std::string participant = Typed(ui_->participantEdit);
    bool ok = participant.empty()
                  ? !Clear(ui_->participantMessage)
                  : Said(ui_->participantMessage, session::ReadLabel("participant", participant));
    const std::string sessionLabel = Typed(ui_->sessionEdit);
    ok &= sessionLabel.empty()
              ? Clear(ui_->sessionMessage)
              : Said(ui_->sessionMessage, session::ReadLabel("session", sessionLabel));
    int trials = 0;
    const std::string trialsText = Typed(ui_->trialsEdit);
    if (designed || trialsText.empty()) {
        Clear(ui_->trialsMessage);
    } else {
        const auto read = session::ReadCount("trials", trialsText);
        ok &= Said(ui_->trialsMessage, read);
        trials = read.Value.value_or(0);
    }
    const std::string practice = Typed(ui_->practiceEdit);
    ok &= practice.empty()
              ? Clear(ui_->practiceMessage)
              : Said(ui_->practiceMessage, session::ReadPractice(practice, trials, designed));
    const std::string seed = Typed(ui_->seedEdit);
    ok &= !seeded || seed.empty() ? Clear(ui_->seedMessage)
                                  : Said(ui_->seedMessage, session::ReadSeed(seed));
    ok &= CheckDesign();
    const std::string repeat = Typed(ui_->repeatEdit);
    ok &= !designed || repeat.empty() ? Clear(ui_->repeatMessage)
                                      : Said(ui_->repeatMessage, session::ReadRepeat(repeat));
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
    const int needed = layout()->totalHeightForWidth(width());
    if (isVisible() && needed > height())
        resize(width(), needed);
    return ok;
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
    const auto add = [&](const char* option, const QLineEdit* edit) {
        if (edit->isEnabled() && !Typed(edit).empty())
            arguments.insert(arguments.end(), {std::string("--") + option, Typed(edit)});
    };
    add("session", ui_->sessionEdit);
    add("trials", ui_->trialsEdit);
    add("practice", ui_->practiceEdit);
    if (ui_->randomCheck->isEnabled() && ui_->randomCheck->isChecked())
        arguments.insert(arguments.end(), {"--start", "random"});
    add("seed", ui_->seedEdit);
    add("design", ui_->designEdit);
    add("repeat", ui_->repeatEdit);
    add("viewing-distance-cm", ui_->distanceEdit);
    add("screen-width-mm", ui_->widthEdit);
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
    const std::pair<QLineEdit*, const char*> texts[] = {{ui_->trialsEdit, "trials"},
                                                        {ui_->practiceEdit, "practice"},
                                                        {ui_->seedEdit, "seed"},
                                                        {ui_->designEdit, "design"},
                                                        {ui_->repeatEdit, "repeat"},
                                                        {ui_->distanceEdit, "viewing-distance-cm"},
                                                        {ui_->widthEdit, "screen-width-mm"}};
    for (const auto& [edit, key] : texts)
        keep(key, edit, edit->text().trimmed());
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

std::optional<SessionDialog::Started> SessionDialog::TakeStarted() {
    std::optional<Started> taken;
    if (started_)
        taken.emplace(std::move(*started_));
    started_.reset();
    return taken;
}

} // namespace lab
