/*
 * Builds the e-mail service as a value whose closure carries the program's path, and offers it
 * only where xdg-email is found. Performing it starts that program and reports through one of the
 * two callbacks before returning.
 */
#include "Windows/SharingService.hpp"

#include "Platform/Foundation/Error.hpp"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <utility>

namespace velk {

SharingService::Cancelled::Cancelled() : Error("The share was cancelled.") {}

std::vector<SharingService> SharingService::ofThisDesktop() {
    // The search yields a full path, or an empty string when nothing is found; the list of
    // services is then empty too.
    const QString program = QStandardPaths::findExecutable("xdg-email");
    if (program.isEmpty()) {
        return {};
    }
    return {email(program.toStdString())};
}

SharingService SharingService::email(std::string program) {
    return {
        .title = QCoreApplication::translate("SharingService", "Email").toStdString(),
        .symbol = "envelope",
        .perform = [program = std::move(program)](const std::filesystem::path& file, std::function<void()> shared,
                                                  std::function<void(const std::exception&)> failed) {
            // An argument list, never a command line: no shell reads the file's name.
            if (QProcess::startDetached(QString::fromStdString(program),
                                        {"--attach", QString::fromStdString(file.string())})) {
                // A started program counts as success: it runs detached, so its exit code is not
                // seen here.
                shared();
            } else {
                failed(Error(QCoreApplication::translate("SharingService", "The e-mail program could not be started.")
                                 .toStdString()));
            }
        }};
}

}  // namespace velk
