#pragma once
// Starts ptalvik-render. In a cross build the tests run under an emulator,
// which cannot start a program of the target's processor by itself: the
// renderer is then started under the same emulator, without the library the
// tests have preloaded (for the target's processor, not the emulator's).
#include <QProcess>
#include <QStringList>

inline void StartRenderer(QProcess& process, const QStringList& arguments) {
#ifdef PTALVIK_EMULATOR
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PTALVIK_EMULATOR),
                  QStringList{QStringLiteral(PTALVIK_RENDER)} + arguments);
#else
    process.start(QStringLiteral(PTALVIK_RENDER), arguments);
#endif
}
