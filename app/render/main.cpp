// ptalvik-render: the scene a PTalvik trial starts with, as an exact PNG
// image or as its numbers in JSON, for slides, papers and methods sections.
#include "LayoutJson.h"
#include "LayoutList.h"
#include "PngFile.h"
#include "RenderOptions.h"
#include "SceneImage.h"
#include "forms/Application.h"
#include "platform/Platform.h"
#include "startup/OffscreenScreens.h"

#include <QFile>

#include <cstdio>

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
        return Fail(QStringLiteral("cannot write the layout to standard output"), 1);
    return 0;
}

// The whole list is read and checked before the first layout is printed.
int PrintLayoutList(const QString& path) {
    QFile file(path);
    const bool opened = path == QStringLiteral("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                    : file.open(QIODevice::ReadOnly);
    const QByteArray text = opened ? file.readAll() : QByteArray();
    if (!opened || file.error() != QFileDevice::NoError)
        return Fail(QStringLiteral("cannot read %1: %2").arg(Quoted(path), file.errorString()), 2);
    const auto queries = ParseLayoutList(text);
    if (const auto* error = std::get_if<UsageError>(&queries))
        return Fail(error->Message, 2);
    return Print(LayoutLines(std::get<std::vector<LayoutQuery>>(queries)));
}

} // namespace

int main(int argc, char* argv[]) {
    platform::UseConsole();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const RenderCommand command = ParseRenderArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&command))
        return Fail(error->Message + QStringLiteral(" (see --help)"), 2);
    if (std::holds_alternative<HelpRequest>(command)) {
        std::fputs(RenderUsage, stdout);
        return 0;
    }
    if (std::holds_alternative<VersionRequest>(command)) {
        std::fputs("ptalvik-render " PTALVIK_VERSION "\n", stdout);
        return 0;
    }
    if (const auto* list = std::get_if<LayoutListRequest>(&command))
        return PrintLayoutList(list->Path);
    const RenderRequest& request = std::get<RenderRequest>(command);

    if (request.ImagePath.isEmpty())
        return Print(LayoutJson(request.Client, request.RadiusOffset).toUtf8());

    // A command-line tool: it needs no display, and the window's own
    // options must not be taken from its command line. The screen it
    // pretends to draw for has the resolution asked for, which sizes the
    // window's text and buttons and so where the instruction line stands.
    if (!UseOffscreenScreens({QSize(800, 600)}, request.PixelsPerInch))
        return Fail(QStringLiteral("cannot write a temporary file"), 1);
    qInstallMessageHandler(KeepQtQuiet);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    TApplication application(toolkitArgc, toolkitArgv);
    Application->Initialize();
    const QImage scene = RenderTrialScene(request.Client, request.RadiusOffset);
    if (scene.isNull())
        return Fail(QStringLiteral("--size %1x%2 is too large to allocate")
                        .arg(request.Client.width())
                        .arg(request.Client.height()),
                    1);
    if (const QString error = WritePngAtomically(scene, request.ImagePath); !error.isEmpty())
        return Fail(error, 1);
    return 0;
}
