/*
 * Runs the results window around one state of a class, shown_. Open and Add sort paths into
 * folders and files, and Watch hands both lists to the reader. The reader's Updated signal brings
 * a new state to Show, which fills the table and the problems at once and leaves the plot to
 * DrawPlot, run from the event loop. The save methods write from that same state and return a
 * reason, empty on success, which AskSave shows to the user.
 */
#include "ResultsWindow.h"

#include "PlotScreen.h"
#include "ProblemsModel.h"
#include "ResultsModel.h"
#include "app/common/SavedFiles.h"
#include "lab/help/HelpEntries.h"
#include "report/ChoicePlot.h"
#include "report/MergedRecord.h"
#include "ui_ResultsWindow.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTime>
#include <QTimer>

namespace results {

namespace {

QSettings Settings() {
    return QSettings(QStringLiteral("PTalvik"), QStringLiteral("ptalvik-results"));
}

const QString kFolderKey = QStringLiteral("folder");

// The bytes are captured by value, so the writer does not depend on the caller's array. A short
// write counts as a failure and gives the device's own error text; an empty string means all was
// written.
PendingFile Pending(const QString& path, const QByteArray& bytes) {
    return {path, [bytes](QIODevice& device) {
                return device.write(bytes) == bytes.size() ? QString() : device.errorString();
            }};
}

// "png", "pdf" and the others this build writes.
QStringList PlotSuffixes() {
    QStringList suffixes;
    for (const report::PlotFormat format : report::PlotFormats())
        suffixes << QString::fromLatin1(report::PlotSuffix(format));
    return suffixes;
}

QString Save(const QString& path, const std::string& text) {
    return SaveFiles({Pending(path, QByteArray::fromStdString(text))});
}

} // namespace

ResultsWindow::ResultsWindow(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::ResultsWindow>()),
      table_(new ResultsModel(this)), problems_(new ProblemsModel(this)) {
    ui_->setupUi(this);
    lab::AddHelpMenu(*menuBar(), this);
    // The table and the plot by a key, as "Not shown" takes its list.
    const std::pair<const char*, QWidget*> keys[] = {{"Alt+R", ui_->table}, {"Alt+P", ui_->plot}};
    for (const auto& [key, widget] : keys)
        connect(new QShortcut(QKeySequence(QLatin1String(key)), this), &QShortcut::activated,
                widget, [widget] { widget->setFocus(Qt::ShortcutFocusReason); });
    ui_->table->setModel(table_);
    ui_->problems->setModel(problems_);
    ui_->problems->horizontalHeader()->setStretchLastSection(true);
    ui_->problems->verticalHeader()->hide();
    // The table would take all the width it could use; the plot needs half
    // to be read, and the problems panel little while it is empty.
    ui_->table->verticalHeader()->hide();
    // One and a half text lines per row: a line spacing of 16 pixels gives rows of 24.
    ui_->table->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() * 3 / 2);
    ui_->tableAndPlot->setSizes({520, 480});
    ui_->tableAndPlot->setStretchFactor(0, 1);
    ui_->tableAndPlot->setStretchFactor(1, 1);
    ui_->tableAndProblems->setSizes({480, 100});
    ui_->tableAndProblems->setStretchFactor(0, 1);
    setAcceptDrops(true);
    // Designed at 1000 x 640; on a smaller screen (800 x 600, a projector's)
    // within it, frame and all.
    resize(size().boundedTo(screen()->availableGeometry().size() * 9 / 10));

    connect(ui_->actionOpenFolder, &QAction::triggered, this, &ResultsWindow::AskFolder);
    connect(ui_->actionOpenFiles, &QAction::triggered, this, &ResultsWindow::AskFiles);
    connect(ui_->actionSaveTable, &QAction::triggered, this, [this] {
        AskSave(&ResultsWindow::SaveTable, tr("Save Table"), tr("CSV files (*.csv)"));
    });
    connect(ui_->actionSaveMerged, &QAction::triggered, this, [this] {
        AskSave(&ResultsWindow::SaveMerged, tr("Save Merged Class File"),
                tr("Record files (*.csv)"));
    });
    connect(ui_->actionSavePlot, &QAction::triggered, this, [this] {
        // Each filter keeps the form "PNG files (*.png)", since AskSave cuts the ending for a bare
        // name out of it.
        QStringList filters;
        for (const QString& suffix : PlotSuffixes())
            filters << tr("%1 files (*.%2)").arg(suffix.toUpper(), suffix);
        AskSave(&ResultsWindow::SavePlot, tr("Save Plot"), filters.join(QStringLiteral(";;")));
    });
    connect(ui_->actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(ui_->actionCopy, &QAction::triggered, this, &ResultsWindow::CopyTable);
    connect(ui_->actionFullScreen, &QAction::triggered, this, &ResultsWindow::ShowPlotFullScreen);
    connect(&reader_, &ClassReader::Updated, this, &ResultsWindow::Show);
    statusBar()->showMessage(tr("Choose a class's folder with File, Open Folder."));
}

ResultsWindow::~ResultsWindow() {
    // The full-screen plot is made without a parent, so Qt does not delete it with this window.
    // The QPointer is null if it was never made or is already gone, and deleting null does
    // nothing.
    delete fullScreen_;
}

// Both lists are emptied first, so the class shown is replaced; Add alone extends it.
void ResultsWindow::Open(const QStringList& paths) {
    folders_.clear();
    files_.clear();
    Add(paths);
}

void ResultsWindow::Add(const QStringList& paths) {
    for (const QString& path : paths) {
        // Absolute paths let Watch recognise a file given twice, once by a relative path. Whatever
        // is not an existing folder goes to the files, a missing path too.
        const QFileInfo info(path);
        (info.isDir() ? folders_ : files_) << info.absoluteFilePath();
    }
    // Only a lone folder is remembered for OpenLast and as the dialogs' starting place. Single
    // files, or a second folder, leave the setting as it was.
    if (folders_.size() == 1 && files_.isEmpty())
        Settings().setValue(kFolderKey, folders_.front());
    Watch();
}

void ResultsWindow::OpenLast() {
    const QString folder = Settings().value(kFolderKey).toString();
    // The remembered folder may have been moved or deleted since; then the window stays as it is.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        Open({folder});
}

void ResultsWindow::Watch() {
    // Duplicates go before the title is made and the reader is told, so that both get the same
    // lists.
    folders_.removeDuplicates();
    files_.removeDuplicates();
    QStringList names;
    for (const QString& path : folders_ + files_)
        names << QDir::toNativeSeparators(path);
    setWindowTitle(tr("PTalvik Results: %1").arg(names.join(QStringLiteral(", "))));
    reader_.Watch(folders_, files_);
}

void ResultsWindow::Show(const ResultsPointer& results) {
    // Kept beyond this call: the delayed drawing, a full-screen plot opened later and the save
    // methods all read it.
    shown_ = results;
    table_->SetTable(results->Table);
    ui_->table->resizeColumnsToContents();
    problems_->SetProblems(results->Problems);
    ui_->problems->resizeColumnToContents(0);
    ui_->problems->resizeColumnToContents(1);
    ui_->problemsLabel->setText(tr("&Not shown (%1)").arg(results->Problems.size()));
    const report::ClassRecords& records = results->Figures->Records;
    const QString read = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    statusBar()->showMessage(
        records.Choices.empty()
            ? tr("%1 record files, %2 trials; read at %3")
                  .arg(results->Files)
                  .arg(records.Trials.size())
                  .arg(read)
            : tr("%1 record files, %2 trials, %3 forced-choice answers; read at %4")
                  .arg(results->Files)
                  .arg(records.Trials.size())
                  .arg(records.Choices.size())
                  .arg(read));
    emit Shown();
    // The plot of a large class takes Qt Charts a while (an item per dot):
    // drawn once the table is on the screen, and once for a burst of changes.
    if (!plotDue_) {
        // The flag lets one timer at a time wait. Three updates before it fires fill the table
        // three times but draw one plot, of the third state, because DrawPlot reads shown_ when it
        // runs.
        plotDue_ = true;
        QTimer::singleShot(0, this, &ResultsWindow::DrawPlot);
    }
}

void ResultsWindow::DrawPlot() {
    // Cleared before the drawing and the signal, so that an update arriving from here on can queue
    // another draw.
    plotDue_ = false;
    ui_->plot->Draw(shown_);
    // Null until the full-screen plot is first asked for.
    if (fullScreen_)
        fullScreen_->Draw(shown_);
    emit PlotDrawn();
}

QString ResultsWindow::SaveTable(const QString& path) const {
    // Written from the class's summary, not from the model's cells, so the titles in the user's
    // language stay out of the file.
    return Save(path, report::CsvTable(shown_->Figures->Summary));
}

QString ResultsWindow::SaveMerged(const QString& path) const {
    const report::ClassRecords& records = shown_->Figures->Records;
    if (records.Paths.empty())
        return tr("no record file to merge");
    // The result is an index into Paths: the message names that file beside the first one. Rows
    // under differing headers could not share one file, so nothing is written then.
    if (const auto other = report::OtherColumns(records))
        return tr("%1 has other columns than %2, and a record file has one header")
            .arg(QString::fromStdString(records.Paths[*other]),
                 QString::fromStdString(records.Paths.front()));
    return Save(path, report::MergedRecord(records));
}

QString ResultsWindow::SavePlot(const QString& path) const {
    const std::vector<report::PlotFormat> built = report::PlotFormats();
    const std::optional<report::PlotFormat> format = report::PlotFormatOfName(path);
    // The ending must name a format, and one that this build can write; the order of the tests
    // keeps an empty optional from being read.
    if (!format || std::find(built.begin(), built.end(), *format) == built.end())
        return tr("a plot is saved as %1, not %2")
            .arg(PlotSuffixes().join(QStringLiteral(", ")), QDir::toNativeSeparators(path));
    const report::ClassFigures& figures = *shown_->Figures;
    // Either kind of data is enough for a plot. The summary is passed on only where Adjusted is
    // set; with Choice alone a null pointer takes its place.
    if (!shown_->Adjusted && !shown_->Choice)
        return tr("no trials to plot yet");
    return SaveFiles({Pending(
        path, report::PlotOfClass(figures.Groups, shown_->Adjusted ? &figures.Summary : nullptr,
                                  shown_->Choice, *format))});
}

const PlotView& ResultsWindow::Plot() const {
    return *ui_->plot;
}

void ResultsWindow::CopyTable() const {
    QGuiApplication::clipboard()->setText(table_->TabSeparated());
}

void ResultsWindow::ShowPlotFullScreen() {
    if (!fullScreen_) {
        // Made at the first use and kept for the next. It is drawn here because DrawPlot reaches
        // it only at later updates.
        fullScreen_ = new PlotScreen;
        fullScreen_->Draw(shown_);
    }
    fullScreen_->showFullScreen();
    fullScreen_->activateWindow();
}

void ResultsWindow::AskFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open a Class's Folder"), Settings().value(kFolderKey).toString());
    // Cancel gives an empty string, and the class shown stays.
    if (!folder.isEmpty())
        Open({folder});
}

void ResultsWindow::AskFiles() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Open Record Files"), Settings().value(kFolderKey).toString(),
        tr("Record files (*.csv);;All files (*)"));
    if (!files.isEmpty())
        Open(files);
}

// The shared course of the three save actions: ask for a name, complete it, call the given save
// method and report. Cancel ends it with nothing written.
void ResultsWindow::AskSave(QString (ResultsWindow::*save)(const QString&) const,
                            const QString& title, const QString& filters) {
    QString chosen;
    QString path = QFileDialog::getSaveFileName(
        this, title, Settings().value(kFolderKey).toString(), filters, &chosen);
    if (path.isEmpty())
        return;
    // The filter chosen gives the name its ending where the user typed none.
    if (QFileInfo(path).suffix().isEmpty()) {
        // From "PNG files (*.png)" the star is at 11 and the bracket at 16, so four characters
        // from 12 on, ".png", are added: "plot" becomes "plot.png".
        const qsizetype star = chosen.indexOf(QLatin1String("*."));
        if (star >= 0)
            path += chosen.mid(star + 1, chosen.indexOf(QLatin1Char(')'), star) - star - 1);
    }
    const QString error = (this->*save)(path);
    if (!error.isEmpty())
        QMessageBox::warning(this, title, error);
    else
        statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

void ResultsWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Any URL lets the drag in; whether one of them is a local file is settled at the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ResultsWindow::dropEvent(QDropEvent* event) {
    // A drop adds to the class shown, while the Open dialogs replace it. It is accepted only if it
    // held a local path.
    if (AddDropped(*event->mimeData()))
        event->acceptProposedAction();
}

bool ResultsWindow::AddDropped(const QMimeData& dropped) {
    QStringList paths;
    for (const QUrl& url : dropped.urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (!paths.isEmpty())
        Add(paths);
    return !paths.isEmpty();
}

} // namespace results
