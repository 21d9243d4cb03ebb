// ptalvik-render: the scene a PTalvik trial starts with, as an exact PNG
// image or as its numbers in JSON, for slides, papers and methods sections.
#include "LayoutJson.h"
#include "LayoutList.h"
#include "PngFile.h"
#include "RenderOptions.h"
#include "SceneImage.h"
#include "forms/Application.h"
#include "platform/Platform.h"
#include "session/Design.h"
#include "session/Manuals.h"
#include "startup/OffscreenScreens.h"
#include "translations/Language.h"
#include "translations/Translate.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Qt's own notes (a missing runtime directory and the like) would break the
// promise of one line per error; only what stops it gets through.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "ptalvik-render: %s\n", qPrintable(message));
}

int Fail(const QString& message, int status) {
    std::fprintf(stderr, "ptalvik-render: %s\n", qPrintable(message));
    return status;
}

int Print(const QByteArray& text) {
    if (std::fwrite(text.constData(), 1, text.size(), stdout) != std::size_t(text.size()) ||
        std::fflush(stdout) != 0)
        return Fail(
            qtext::translate("ptalvik-render", "cannot write the layout to standard output"), 1);
    return 0;
}

// All of standard input. (QFile over stdin's FILE* fails on a Windows pipe.)
bool ReadStandardInput(QByteArray& text, QString& why) {
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        text.append(buffer, static_cast<qsizetype>(count));
    if (std::ferror(stdin))
        why = QString::fromLocal8Bit(std::strerror(errno));
    return why.isEmpty();
}

bool ReadFile(const QString& path, QByteArray& text, QString& why) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        why = file.errorString();
    return why.isEmpty();
}

// The whole list is read and checked before the first layout is printed.
int PrintLayoutList(const QString& path) {
    QByteArray text;
    QString why;
    if (!(path == QStringLiteral("-") ? ReadStandardInput(text, why) : ReadFile(path, text, why)))
        return Fail(qtext::translate("ptalvik-render", "cannot read %1: %2").arg(Quoted(path), why),
                    2);
    const auto queries = ParseLayoutList(text);
    if (const auto* error = std::get_if<UsageError>(&queries))
        return Fail(error->Message, 2);
    return Print(LayoutLines(std::get<std::vector<LayoutQuery>>(queries)));
}

// The figure the request names: the default, or a condition of its design.
std::variant<stimulus::FigureDescription, QString> FigureOf(const RenderRequest& request) {
    if (request.DesignPath.isEmpty())
        return stimulus::DefaultFigure();
    const auto design = session::LoadDesign(request.DesignPath.toStdString());
    if (const auto* error = std::get_if<std::string>(&design))
        return QString::fromStdString(*error);
    QStringList names;
    for (const session::Condition& condition : std::get<std::vector<session::Condition>>(design)) {
        if (QString::fromStdString(condition.Name) == request.Condition)
            return condition.Figure;
        names << QString::fromStdString(condition.Name);
    }
    return QStringLiteral("%1 has no condition %2; its conditions are %3")
        .arg(request.DesignPath, Quoted(request.Condition), names.join(QStringLiteral(", ")));
}

} // namespace

int main(int argc, char* argv[]) {
    platform::UseConsole();
    const auto arguments = ArgumentsInLanguage(argc, argv);
    const QString seeHelp = QString::fromStdString(text::translate("ptalvik", " (see --help)"));
    if (const auto* error = std::get_if<QString>(&arguments))
        return Fail(*error + seeHelp, 2);
    const RenderCommand command = ParseRenderArguments(std::get<QStringList>(arguments));
    if (const auto* error = std::get_if<UsageError>(&command))
        return Fail(error->Message + seeHelp, 2);
    if (std::holds_alternative<HelpRequest>(command)) {
        std::fputs(
            session::ManualsOfThisSystem(text::translate("ptalvik-render", RenderUsage)).c_str(),
            stdout);
        return 0;
    }
    if (std::holds_alternative<VersionRequest>(command)) {
        std::fputs("ptalvik-render " PTALVIK_VERSION "\n", stdout);
        return 0;
    }
    if (const auto* list = std::get_if<LayoutListRequest>(&command))
        return PrintLayoutList(list->Path);
    const RenderRequest& request = std::get<RenderRequest>(command);
    const auto figure = FigureOf(request);
    if (const auto* error = std::get_if<QString>(&figure))
        return Fail(*error, 2);
    const auto& described = std::get<stimulus::FigureDescription>(figure);

    if (request.ImagePath.isEmpty())
        return Print(LayoutJson(described, request.Client, request.RadiusOffset).toUtf8());

    // A command-line tool: it needs no display, and the window's own
    // options must not be taken from its command line. The screen it
    // pretends to draw for has the resolution asked for, which sizes the
    // window's text and buttons and so where the instruction line stands.
    if (!UseOffscreenScreens({QSize(800, 600)}, request.PixelsPerInch))
        return Fail(qtext::translate("ptalvik-render", "cannot write a temporary file"), 1);
    qInstallMessageHandler(KeepQtQuiet);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    TApplication application(toolkitArgc, toolkitArgv);
    Application->Initialize();
    const QImage scene =
        RenderTrialScene(described, request.Client, request.RadiusOffset, request.Choice);
    if (scene.isNull())
        return Fail(qtext::translate("ptalvik-render", "--size %1x%2 is too large to allocate")
                        .arg(request.Client.width())
                        .arg(request.Client.height()),
                    1);
    if (const QString error = WritePngAtomically(scene, request.ImagePath); !error.isEmpty())
        return Fail(error, 1);
    return 0;
}
