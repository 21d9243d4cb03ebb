/*
 * Stops errors at the edge of an event handler and turns them into a message box titled after the
 * executable.
 */
#include "Exceptions.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

// EAbort is caught first because it is a std::exception too and would otherwise open the box;
// types outside std::exception pass through.
void CallHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void ShowException(const std::exception& error) {
    String message = String::fromUtf8(error.what());
    if (!message.isEmpty() && message.back() > u'.')
        message += u'.';
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

String TitleFromFileName(const String& fileName) {
    // "MYAPP.EXE" gives "Myapp"; the first letter keeps its case.
    const String name = fileName.section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

String ApplicationTitle() {
    return TitleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}
