#pragma once
// A session's end, when it was set up in the dialog: the summary ptalvik
// also prints, in a window of its own, and a way on to the class's results
// in the folder the record went to.
#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class SummaryWindow;
}

namespace lab {

class SummaryWindow : public QDialog {
    Q_OBJECT

  public:
    // `programs`: where ptalvik-results is looked for, the folder of this
    // program's own executable unless a test says otherwise.
    SummaryWindow(const QString& summary, const QString& folder, const QString& programs,
                  QWidget* parent = nullptr);
    ~SummaryWindow() override;

  private slots:
    void OpenResults();

  private:
    void FitText(const QString& summary);

    std::unique_ptr<Ui::SummaryWindow> ui_;
    QString folder_;
    QString results_; // empty: not there
};

} // namespace lab
