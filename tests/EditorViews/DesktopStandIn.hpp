// Takes every address the desktop would open while a test runs, so that nothing reaches a real browser:
// a text browser whose page follows each address handed to it.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QTextBrowser>
#include <QUrl>

#include <string>
#include <vector>

namespace velk::testing {

class DesktopStandIn {
public:
    DesktopStandIn() {
        QObject::connect(&browser, &QTextBrowser::sourceChanged,
                         [this](const QUrl& url) { opened.push_back(url.toString().toStdString()); });
        for (const char* scheme : schemes) {
            QDesktopServices::setUrlHandler(scheme, &browser, "setSource");
        }
    }
    ~DesktopStandIn() {
        for (const char* scheme : schemes) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    DesktopStandIn(const DesktopStandIn&) = delete;
    DesktopStandIn& operator=(const DesktopStandIn&) = delete;

    std::vector<std::string> opened;

private:
    static constexpr const char* schemes[] = {"http", "https", "file", "ftp", "javascript", "mailto", "data"};
    QTextBrowser browser;
};

}  // namespace velk::testing
