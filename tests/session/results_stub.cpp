// Stands in for ptalvik-results: writes the arguments it was given, one a
// line in UTF-8, into the file PTALVIK_STUB_OUT names. Qt's arguments are
// the system's own, wide on Windows, where a plain argv is in the ANSI code
// page and would lose a Japanese folder's name.
#include <QCoreApplication>
#include <QFile>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QFile out(qEnvironmentVariable("PTALVIK_STUB_OUT"));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        out.write(argument.toUtf8() + '\n');
    return out.flush() ? 0 : 1;
}
