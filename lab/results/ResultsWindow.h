#pragma once
// The results window: a class's table and plot from its record files, kept
// up to date as rows are written, and what could not be read beside them.
#include "ClassReader.h"
#include "PlotScreen.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QMimeData;

namespace Ui {
class ResultsWindow;
}

namespace results {

class ProblemsModel;
class ResultsModel;

class ResultsWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit ResultsWindow(QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // From now on the class of these, each a folder (its *.csv) or a file.
    void Open(const QStringList& paths);
    // The same with `paths` added to what is shown.
    void Add(const QStringList& paths);
    // The folder opened last, if there is one.
    void OpenLast();
    // Adds the local files and folders of what was dropped on the window;
    // returns whether there were any.
    bool AddDropped(const QMimeData& dropped);

    // Each returns why the file could not be written, or an empty string.
    QString SaveTable(const QString& path) const;
    QString SaveMerged(const QString& path) const;
    QString SavePlot(const QString& path) const; // PNG, PDF or SVG by the name
    void CopyTable() const;
    void ShowPlotFullScreen();

    const ResultsModel& Table() const { return *table_; }
    const ProblemsModel& Problems() const { return *problems_; }
    const PlotView& Plot() const;
    PlotScreen* FullScreenPlot() const { return fullScreen_; }

  signals:
    // Once a new state of the class is shown in the table, and in the plot.
    void Shown();
    void PlotDrawn();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void Show(const ResultsPointer& results);
    void DrawPlot();
    void Watch();
    void AskFolder();
    void AskFiles();
    void AskSave(QString (ResultsWindow::*save)(const QString&) const, const QString& title,
                 const QString& filters);

    std::unique_ptr<Ui::ResultsWindow> ui_;
    ResultsModel* table_;
    ProblemsModel* problems_;
    ClassReader reader_;
    QStringList folders_, files_;
    ResultsPointer shown_;
    QPointer<PlotScreen> fullScreen_;
    bool plotDue_ = false;
};

} // namespace results
