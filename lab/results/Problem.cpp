/*
 * Turns the report's input errors into a path, a line and a bare reason. An error with a Reason of
 * its own is used directly; otherwise the parts are cut out of its message.
 */
#include "Problem.h"

namespace results {

namespace {

// "PATH:LINE: reason" or "PATH: reason" as a line and a reason.
Problem Split(const QString& path, const std::string& message) {
    Problem problem{path, 0, QString::fromStdString(message)};
    const QString prefix = path + QLatin1Char(':');
    if (path.isEmpty() || !problem.Reason.startsWith(prefix))
        return problem;
    QString rest = problem.Reason.mid(prefix.size());
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    bool number = false;
    const int line = colon > 0 ? rest.left(colon).toInt(&number) : 0;
    if (number) {
        problem.Line = line;
        rest = rest.mid(colon + 1);
    }
    problem.Reason = rest.trimmed();
    return problem;
}

} // namespace

Problem ProblemOf(const QString& path, const report::InputError& error) {
    if (!error.Reason.empty())
        return {path, error.Line, QString::fromStdString(error.Reason)};
    Problem problem = Split(path, error.Message);
    if (problem.Line == 0)
        problem.Line = error.Line;
    return problem;
}

Problem ProblemAmong(const std::vector<std::string>& paths, const report::InputError& error) {
    // The longest path the message starts with: one folder's name may begin
    // another's.
    std::string named;
    for (const std::string& path : paths)
        if (path.size() > named.size() &&
            error.Message.compare(0, path.size() + 1, path + ':') == 0)
            named = path;
    // With no match the path is empty, and Split then keeps the message whole.
    return ProblemOf(QString::fromStdString(named), error);
}

} // namespace results
