// libFuzzer target: any text as the main window's definition. It either
// builds the whole window, every control in its field, or stops with an
// EReadError that names a line of the text. Any other way out (a crash, a
// sanitizer report, another exception, a window without its controls) is a
// finding.
#include "forms/Application.h"
#include "forms/definition/FormReader.h"
#include "window/UTalvik.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Finding(const char* what, const QString& detail) {
    std::fprintf(stderr, "definition_fuzz: %s: %s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends: Qt cannot be torn down among the
    // static destructors that run after the fuzzer's last input.
    (new TApplication(*argc, *argv))->Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int lines = static_cast<int>(text.count(u'\n')) + 1;
    TForm1 form;
    try {
        ReadForm(form, QStringLiteral("TFORM1"), text);
    } catch (const EReadError& error) {
        const QString message = QString::fromUtf8(error.what());
        if (error.Line() < 1 || error.Line() > lines ||
            !message.startsWith(
                QStringLiteral("Error reading TFORM1, line %1: ").arg(error.Line())))
            Finding("unclear error", message);
        return 0;
    }
    if (!form.MsgLabel || !form.GOButton || !form.ExitButton || !form.ShowButton)
        Finding("half-built window", text.left(200));
    return 0;
}
