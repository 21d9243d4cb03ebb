#pragma once
// Starts ptalvik-render. In a cross build the tests run under an emulator,
// which cannot start a program of the target's processor by itself: the
// renderer is then started under the same emulator.
#include <QProcess>
#include <QStringList>

inline void StartRenderer(QProcess& process, const QStringList& arguments) {
#ifdef PTALVIK_EMULATOR
    process.start(QStringLiteral(PTALVIK_EMULATOR),
                  QStringList{QStringLiteral(PTALVIK_RENDER)} + arguments);
#else
    process.start(QStringLiteral(PTALVIK_RENDER), arguments);
#endif
}
