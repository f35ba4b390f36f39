#pragma once

#include <QDialog>

class QTextBrowser;

namespace shell {

// The manual ("Anleitung"): the user part of the README in the user's language, shipped with the
// program as a resource and shown in a simple browser window.
class ManualViewer : public QDialog {
    Q_OBJECT
public:
    explicit ManualViewer(QWidget* parent = nullptr);

    // The resource the manual is read from; its translation names the manual of another language.
    static QString source();
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

} // namespace shell
